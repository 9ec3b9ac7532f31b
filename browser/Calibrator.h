// QVBexorBrowser::Calibrator: searches the RSI's parameters, symbol after
// symbol, on the program's worker thread.
//
// The window holds a list of symbols (one a line; the browser's list adds
// to it) and the number of newest bars to calibrate over. "&Calibrate"
// queues the lines and calibrates them from the last to the first, one
// symbol per run of CalibratorThread; each leaves its report
// "Calibrator/RSI_<symbol>_<bars>.csv". The lower bar follows the RSI
// periods tried for the running symbol, the upper one the share of the list
// done. "&Stop" lets the running symbol finish (its report is written) and
// starts no other; the button stays disabled until that symbol is done, so
// a new run never finds the worker busy. Closing or hiding the window only
// hides it; a run goes on meanwhile. When the application quits, a run is
// stopped and the worker waited for.
//
// The worker loads and updates the series on its own thread, with a
// database connection of its own and under the data layer's lock of the
// symbol's file. The settings store is the GUI thread's alone: the worker
// is handed the network settings (service address, time-out) as they stand
// when its symbol starts, and a change made meanwhile counts from the next
// symbol on. A symbol with fewer bars than asked for (an empty line, an
// unknown symbol, a short history) is not calibrated; it is reported done
// all the same and the run moves on. Such a symbol, and one whose report
// could not be written, is named with the reason under the progress bars
// until the next run starts.
#pragma once

#include "data/RequestPolicy.h"

#include <QDialog>
#include <QMutex>
#include <QStack>
#include <QThread>

class QProgressBar;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QGroupBox;
class QLabel;

namespace QVBexorBrowser {

class CalibratorThread : public QThread
{
    Q_OBJECT

public:
    explicit CalibratorThread(QObject *parent = nullptr);

    // Refused (false) while the worker runs: a run reads them throughout.
    bool setSymbol(const QString &symbol);
    bool setPeriod(int period);
    // The network settings the next run uses; taken from the store on the
    // GUI thread, and refused (false) while the worker runs.
    bool setNetworkSettings(const QVRequest::RequestPolicy::Settings &settings);
    QString symbol() const;
    int period() const;

    // One calibration of the symbol over the period, on the calling thread.
    // False when the symbol had too few bars and was skipped.
    bool process();

signals:
    void done(const QString &symbol);
    void progress(int percent);
    // Sent before done() when the symbol was not calibrated or its report
    // not written, with a sentence for the user.
    void failed(const QString &symbol, const QString &reason);

protected:
    void run() override;

private:
    mutable QMutex m_lock;
    QString m_strSymbol;
    int m_nPeriod = 30;
    QVRequest::RequestPolicy::Settings m_networkSettings;
};

class Calibrator : public QDialog
{
    Q_OBJECT

public:
    explicit Calibrator(QWidget *parent = nullptr);
    ~Calibrator() override;

    void enableGUI(bool enable);
    // Ends a run: no further symbol starts, and the running one is waited for.
    void stopAndWait();

    CalibratorThread *worker() const { return m_pWorker; }
    QPushButton *startButton() const { return m_pStart; }
    QPushButton *hideButton() const { return m_pHide; }
    QProgressBar *overallProgress() const { return m_pOverall; }
    QProgressBar *symbolProgress() const { return m_pSymbolProgress; }
    QTextEdit *symbolList() const { return m_pSymbols; }
    // The symbols of the last run that were not calibrated, with why.
    QLabel *failures() const { return m_pFailures; }
    QSpinBox *periodBox() const { return m_pPeriod; }
    int queued() const { return m_stkQueue.size(); }

public slots:
    void slotCalibrate();
    void slotAddSymbol(const QString &symbol);
    void slotDone(const QString &symbol);
    void slotFailed(const QString &symbol, const QString &reason);

private:
    void startNext();

    CalibratorThread *m_pWorker = nullptr;
    QPushButton *m_pStart = nullptr;
    QPushButton *m_pHide = nullptr;
    QPushButton *m_pClose = nullptr;
    QProgressBar *m_pOverall = nullptr;
    QProgressBar *m_pSymbolProgress = nullptr;
    QTextEdit *m_pSymbols = nullptr;
    QGroupBox *m_pIndicators = nullptr;
    QStack<QString> m_stkQueue;
    int m_nRunLength = 0;
    QSpinBox *m_pPeriod = nullptr;
    QLabel *m_pFailures = nullptr;
};

} // namespace QVBexorBrowser
