// QVBexorBrowser::Scanner: a tool window that looks for symbols the quotes
// service knows.
//
// Candidates come one after another from a SymbolGenerator, each dressed
// with a prefix, an optional fill to the padding width and a postfix
// (".de" at first); the window's own DataUpdater fetches each candidate's
// history, and every candidate that leaves a usable stored series is
// reported with found(). The series stays in the storage folder.
//
// Requests go strictly one at a time and in order. The next one starts from
// the event loop once the previous has returned, so a scan of millions of
// candidates never deepens the call stack. A scan that is stopped while its
// request waits still reports that request's answer, but neither counts it
// nor draws on; a scan started again meanwhile begins once that request has
// returned, never as a second chain beside it.
//
// An alphabet of fewer than two characters or a padding whose count of
// candidates leaves a 64-bit integer is not taken: the status panel says so
// and "&Scan" stays disabled until the fields hold something usable.
#pragma once

#include "browser/SymbolGenerator.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace QVBexorData {
class DataUpdater;
}

namespace QVBexorBrowser {

class Scanner : public QDialog
{
    Q_OBJECT

public:
    explicit Scanner(QWidget *parent = nullptr);

    // The candidate for the generator's current value, which moves on.
    QString drawCandidate();

    const SymbolGenerator &generator() const { return m_generator; }
    QVBexorData::DataUpdater *dataUpdater() const { return m_pDataUpdater; }
    QLineEdit *postfixField() const { return m_pPostfix; }
    QLineEdit *prefixField() const { return m_pPrefix; }
    QLineEdit *symbolsField() const { return m_pSymbols; }
    QLineEdit *fillField() const { return m_pFillOut; }
    QSpinBox *paddingBox() const { return m_pPadding; }
    QSpinBox *startValueBox() const { return m_pStartValue; }
    QPushButton *scanButton() const { return m_pScan; }
    QLabel *status() const { return m_pStatus; }
    QProgressBar *progress() const { return m_pProgress; }
    int foundCount() const { return m_nFound; }
    bool isRequesting() const { return m_bRequesting; }

signals:
    void found(const QString &symbol);

public slots:
    void slotDone(const QString &symbol);
    void slotScan();
    void slotSymbolsChanged(const QString &text);
    void slotPaddingChanged(int value);

private:
    void enableGUI(bool enable);
    // Sends the pending candidate when no request is under way.
    void sendPending();
    // The generator takes the alphabet and padding fields together, or
    // neither; "&Scan" is enabled exactly when it took them.
    void applySettings();
    QString drawText();

    QLineEdit *m_pPostfix = nullptr;
    QLineEdit *m_pSymbols = nullptr;
    QLineEdit *m_pFillOut = nullptr;
    QSpinBox *m_pPadding = nullptr;
    QLineEdit *m_pPrefix = nullptr;
    QLabel *m_pStatus = nullptr;
    QPushButton *m_pScan = nullptr;
    QPushButton *m_pHide = nullptr;
    QPushButton *m_pClose = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QVBexorData::DataUpdater *m_pDataUpdater = nullptr;
    SymbolGenerator m_generator;
    QString m_strPostfix;
    QString m_strPrefix;
    int m_nFound = 0;
    QSpinBox *m_pStartValue = nullptr;
    QLabel *m_pStartValueLabel = nullptr;

    // One number per started scan; a request carries the number of the
    // scan that sent it, and only the current scan's answers draw on.
    quint64 m_nScan = 0;
    quint64 m_nRequestScan = 0;
    bool m_bRequesting = false;
    QString m_strPending;
};

} // namespace QVBexorBrowser
