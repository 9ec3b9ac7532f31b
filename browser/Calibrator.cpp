/*
 * Runs the RSI calibration over a list of symbols, one symbol at a time. Calibrator stacks the
 * list's lines on "&Calibrate". Before starting CalibratorThread it hands the thread the popped
 * symbol, the period and the current network settings. The thread's process() loads the series and
 * calibrates on the worker thread, reporting percentages through progress() and trouble through
 * failed(). run() always ends with done(), whose slot updates the overall bar, waits the thread
 * out and starts the next symbol while the button stays checked. The setters and getters share one
 * mutex, and the setters refuse while the thread runs.
 */
#include "browser/Calibrator.h"

#include "data/MetaData.h"
#include "data/Reader.h"
#include "indicators/RSI.h"
#include "widgets/App.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace QVBexorBrowser {

// ---------------------------------------------------------------------------
// The worker.

CalibratorThread::CalibratorThread(QObject *)
    : QThread(nullptr)
    , m_networkSettings(QVRequest::RequestPolicy::Settings::current())
{
}

bool CalibratorThread::setSymbol(const QString &symbol)
{
    // Checked before the lock is taken, so startNext() may only call this after slotDone() has
    // waited the thread out.
    if (isRunning())
        return false;
    QMutexLocker lock(&m_lock);
    m_strSymbol = symbol;
    return true;
}

bool CalibratorThread::setPeriod(int period)
{
    if (isRunning())
        return false;
    QMutexLocker lock(&m_lock);
    m_nPeriod = period;
    return true;
}

bool CalibratorThread::setNetworkSettings(const QVRequest::RequestPolicy::Settings &settings)
{
    if (isRunning())
        return false;
    QMutexLocker lock(&m_lock);
    m_networkSettings = settings;
    return true;
}

QString CalibratorThread::symbol() const
{
    QMutexLocker lock(&m_lock);
    return m_strSymbol;
}

int CalibratorThread::period() const
{
    QMutexLocker lock(&m_lock);
    return m_nPeriod;
}

bool CalibratorThread::process()
{
    // Each value is read once under the lock, and the local copy serves the whole calibration.
    const QString symbol = this->symbol();
    const int period = this->period();
    QVRequest::RequestPolicy::Settings settings;
    {
        QMutexLocker lock(&m_lock);
        settings = m_networkSettings;
    }
    // The update below fetches from the quotes service; it reads the
    // address and time-out it was handed, never the GUI thread's store.
    const QVRequest::RequestPolicy::SettingsScope handed(settings);

    // Everything of one calibration lives on this thread: the fundamentals
    // database through this thread's own connection, the reader, its
    // updater with its network wait, and the indicator.
    QVBexorData::MetaData::createConnection();
    auto rsi = std::make_unique<QVBexorView::RSI>();
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    // This object belongs to the thread that created it, not the worker thread, so the indicator's
    // reports reach the window's bar as queued calls.
    connect(rsi.get(), &QVBexorView::RSI::progress, this, &CalibratorThread::progress);

    reader->fetchChartData(symbol);
    // A period below 1 is refused as well as a short history. With 40 bars stored and a period of
    // 65, the failure reads "Bars stored: 40, fewer than the period of 65."
    if (reader->numberOfQuotes() < period || period < 1) {
        emit failed(symbol, tr("Bars stored: %1, fewer than the period of %2.")
                                .arg(reader->numberOfQuotes())
                                .arg(period));
        return false;
    }
    rsi->setReader(reader);
    rsi->init();
    rsi->calibrate(period, 0);
    // A calibration error is reported but still returns true; only the bar check above yields
    // false.
    if (!rsi->calibrationError().isEmpty())
        emit failed(symbol, rsi->calibrationError());
    return true;
}

void CalibratorThread::run()
{
    // The result is ignored: done() follows every symbol, calibrated or not, so the window always
    // moves on.
    process();
    emit done(symbol());
}

// ---------------------------------------------------------------------------
// The window.

Calibrator::Calibrator(QWidget *parent)
    : QDialog(parent)
{
    resize(300, 250);
    QVWidgets::App *app = QVWidgets::App::theApp();
    setWindowTitle((app ? QCoreApplication::applicationName() : QString()) + tr(" Calibrator"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pIndicators = new QGroupBox(tr("&Indicators"));
    m_pOverall = new QProgressBar;
    m_pSymbolProgress = new QProgressBar;
    m_pSymbols = new QTextEdit;
    m_pStart = new QPushButton(tr("&Calibrate"));
    m_pHide = new QPushButton(tr("&Hide"));
    m_pClose = new QPushButton(tr("&Close"));
    m_pClose->hide();
    for (QPushButton *button : {m_pStart, m_pHide, m_pClose})
        button->setFlat(true);
    m_pSymbolProgress->setValue(0);
    m_pSymbolProgress->setRange(0, 100);
    m_pFailures = new QLabel;
    m_pFailures->setTextFormat(Qt::PlainText);
    m_pFailures->setWordWrap(true);
    m_pFailures->hide();
    m_pStart->setCheckable(true);

    // Created without a parent, so the destructor deletes it, after stopAndWait(), because a
    // running QThread must not be destroyed.
    m_pWorker = new CalibratorThread(nullptr);
    connect(m_pWorker, &CalibratorThread::done, this, &Calibrator::slotDone);
    connect(m_pWorker, &CalibratorThread::progress, m_pSymbolProgress, &QProgressBar::setValue);
    connect(m_pWorker, &CalibratorThread::failed, this, &Calibrator::slotFailed);
    connect(m_pHide, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pStart, &QPushButton::clicked, this, &Calibrator::slotCalibrate);
    // On quit the run is stopped and the running symbol waited for.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Calibrator::stopAndWait);

    auto *rsi = new QCheckBox(QStringLiteral("RSI"));
    rsi->setChecked(true);

    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 1000);
    m_pPeriod->setSuffix(tr(" Quotes"));
    m_pPeriod->setValue(65);
    auto *periodLabel = new QLabel(tr("Period:"));

    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(m_pPeriod);
    periodRow->addStretch(1);
    auto *group = new QVBoxLayout;
    group->addWidget(rsi);
    group->addStretch(1);
    m_pIndicators->setLayout(group);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pStart);
    buttons->addWidget(m_pHide);
    buttons->addWidget(m_pClose);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_pSymbols);
    middle->addWidget(m_pIndicators);
    auto *layout = new QVBoxLayout;
    layout->addLayout(periodRow);
    layout->addLayout(middle);
    layout->addWidget(m_pOverall);
    layout->addWidget(m_pSymbolProgress);
    layout->addWidget(m_pFailures);
    layout->addLayout(buttons);
    setLayout(layout);
}

Calibrator::~Calibrator()
{
    stopAndWait();
    delete m_pWorker;
}

void Calibrator::stopAndWait()
{
    // Emptying the queue first makes slotDone() treat the running symbol as the last, so nothing
    // further starts.
    m_stkQueue.clear();
    m_pStart->setChecked(false);
    m_pWorker->wait();
    // The worker's last report may still wait in the queue; with the queue
    // empty it only returns the window to idle.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    enableGUI(true);
}

void Calibrator::enableGUI(bool enable)
{
    // The text follows the checked state, not `enable`: a checked button reads "&Stop" even while
    // disabled.
    m_pStart->setText(m_pStart->isChecked() ? tr("&Stop") : tr("&Calibrate"));
    m_pStart->setEnabled(enable);
    m_pClose->setEnabled(enable);
}

void Calibrator::slotAddSymbol(const QString &symbol)
{
    m_pSymbols->append(symbol);
}

void Calibrator::slotCalibrate()
{
    const QString text = m_pSymbols->toPlainText();
    // An empty list never starts a run; the click's toggle is undone.
    if (text.isEmpty()) {
        m_pStart->setChecked(false);
        return;
    }
    const bool start = m_pStart->isChecked();
    if (start) {
        // Every line is queued, empty ones included. For "AAA\nBBB" the run length is 2, and since
        // the stack pops its last push first, BBB is calibrated before AAA.
        const QStringList lines = text.split(QLatin1Char('\n'));
        m_nRunLength = lines.size();
        m_stkQueue.clear();
        for (const QString &line : lines)
            m_stkQueue.push(line);
        m_pFailures->clear();
        m_pFailures->hide();
    }
    enableGUI(!start);
    // "&Stop" can be pressed during a run. After a stop, the symbol under
    // way is let finish first: the button waits for its report.
    m_pStart->setEnabled(start || !m_pWorker->isRunning());
    if (start)
        startNext();
}

void Calibrator::slotFailed(const QString &symbol, const QString &reason)
{
    // An empty line of the list is no symbol the user asked for.
    if (symbol.trimmed().isEmpty())
        return;
    const QString line = tr("Not calibrated: \"%1\": %2").arg(symbol, reason);
    m_pFailures->setText(m_pFailures->text().isEmpty() ? line : m_pFailures->text() + QLatin1Char('\n') + line);
    m_pFailures->show();
}

void Calibrator::startNext()
{
    const QString symbol = m_stkQueue.pop();
    qDebug() << "Symbol:" << symbol;
    m_pWorker->setSymbol(symbol);
    m_pWorker->setPeriod(m_pPeriod->value());
    // The settings are read afresh for each symbol, so a change counts from the next symbol on.
    m_pWorker->setNetworkSettings(QVRequest::RequestPolicy::Settings::current());
    m_pWorker->start(QThread::InheritPriority);
}

void Calibrator::slotDone(const QString &symbol)
{
    if (m_nRunLength > 0)
        m_pOverall->setValue(100 - (m_stkQueue.size() * 100) / m_nRunLength);
    qDebug() << "Done:" << symbol;
    m_pWorker->quit();
    // done() is the worker's last act, so this wait is short; the worker
    // must have finished before it is started again.
    m_pWorker->wait();

    // An empty queue ends the run, whether the list ran out or stopAndWait() cleared it; both bars
    // return to 0.
    if (m_stkQueue.isEmpty()) {
        m_pStart->setChecked(false);
        enableGUI(true);
        m_pOverall->setValue(0);
        m_pSymbolProgress->setValue(0);
    } else if (m_pStart->isChecked()) {
        startNext();
    } else {
        // A stop ended the run: the button may start the next one now.
        enableGUI(true);
    }
}

} // namespace QVBexorBrowser
