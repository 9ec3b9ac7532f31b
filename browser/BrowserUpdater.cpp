#include "browser/BrowserUpdater.h"

#include "browser/StorageBrowser.h"
#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "widgets/Common.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace QVBexorBrowser {

namespace {

// Set once the program quits; see abortAll().
bool sAborted = false;

// Every series a run reads in whole, and freed again, leaves its pages with
// glibc's allocator, which keeps most of them: after a few runs over a large
// store the program holds hundreds of megabytes it no longer uses.
void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

// The reasons the window names in its summary's tooltip, for a developer who
// turns the category on ("orvanta.browser.updater.debug=true").
Q_LOGGING_CATEGORY(lcBrowserUpdater, "orvanta.browser.updater", QtWarningMsg)

BrowserUpdater::BrowserUpdater(QWidget *parent)
    : QDialog(parent)
{
    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
    setWindowTitle(QCoreApplication::applicationName() + tr(" Updater"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);

    m_pDataUpdater = new QVBexorData::DataUpdater(this);
    connect(m_pDataUpdater, &QVBexorData::DataUpdater::failed, this,
            [this](const QString &symbol, const QString &reason) {
                // A history update that Stop ended failed for that reason
                // alone; the summary says the run was stopped.
                if (m_bRunning && !m_bHistoryStopped && !m_bStopping)
                    noteFailure(symbol, reason);
            });

    m_pProgress = new QProgressBar;
    m_pStatus = new QLabel;
    m_pStatus->setFrameShape(QFrame::WinPanel);
    m_pStatus->setFrameShadow(QFrame::Sunken);
    m_pStatus->setLineWidth(1);
    m_pStatus->setMinimumHeight(50);
    m_pStatus->setTextFormat(Qt::RichText);
    // The summary names every symbol left behind: it wraps inside the panel
    // instead of running past its frame.
    m_pStatus->setWordWrap(true);
    // A summary that names hundreds of symbols scrolls inside the window,
    // which would otherwise outgrow the screen and push its buttons off it.
    m_pStatusArea = new QScrollArea;
    m_pStatusArea->setFrameShape(QFrame::NoFrame);
    m_pStatusArea->setWidgetResizable(true);
    m_pStatusArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStatusArea->setWidget(m_pStatus);

    m_pUpdate = new QPushButton(tr("&Update"));
    m_pUpdate->setCheckable(true);
    m_pHide = new QPushButton(tr("&Hide"));
    m_pClose = new QPushButton(tr("&Close"));
    m_pClose->setVisible(false);
    for (QPushButton *button : {m_pUpdate, m_pHide, m_pClose})
        QVWidgets::Common::applyPushButtonDetails(button);

    connect(m_pHide, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pUpdate, &QPushButton::clicked, this, &BrowserUpdater::slotUpdate);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pUpdate);
    buttons->addWidget(m_pHide);
    buttons->addWidget(m_pClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pStatusArea);
    layout->addWidget(m_pProgress);
    layout->addLayout(buttons);
}

void BrowserUpdater::doUpdate()
{
    m_pUpdate->setChecked(true);
    slotUpdate();
}

bool BrowserUpdater::isDone() const
{
    return !m_pUpdate->isChecked();
}

void BrowserUpdater::enableGUI(bool enable)
{
    m_pUpdate->setEnabled(enable);
    m_pClose->setEnabled(enable);
}

QStringList BrowserUpdater::symbolsToUpdate() const
{
    QStringList symbols;
    if (m_bUpdateAll) {
        const QStringList files = QDir(m_pDataUpdater->storagePath())
                                      .entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Unsorted);
        for (const QString &file : files)
            symbols << file.left(file.lastIndexOf(QLatin1Char('.')));
    } else if (auto *browser = qobject_cast<StorageBrowser *>(parentWidget())) {
        symbols = browser->symbols();
    } else {
        qDebug() << "Can't find the StorageBrowser";
    }
    const QString imported = QVBexorData::DataUpdater::importExtension();
    QStringList kept;
    for (const QString &symbol : qAsConst(symbols)) {
        if (!symbol.endsWith(imported))
            kept << symbol;
    }
    return kept;
}

void BrowserUpdater::abortAll()
{
    sAborted = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *updater = qobject_cast<BrowserUpdater *>(window))
            updater->abort();
    }
}

void BrowserUpdater::abort()
{
    if (!m_bRunning)
        return;
    // As Stop, but the symbol under way is not finished: once the event
    // loops have ended, its next download would fail at once anyway.
    m_bStopping = true;
    if (m_pDataUpdater->cancel())
        m_bHistoryStopped = true;
    if (m_pWork)
        m_pWork->cancel();
    m_pUpdate->setChecked(false);
}

void BrowserUpdater::slotUpdate()
{
    if (m_pUpdate->isChecked() && sAborted) {
        // A start asked for once the program quits (queued behind a wait,
        // or from a window that is going away) does not happen.
        m_pUpdate->setChecked(false);
        if (!m_bRunning)
            showIdle();
        return;
    }
    if (!m_pUpdate->isChecked()) {
        // Stop: a history download under way ends now; otherwise the run
        // finishes its symbol. Until it is over, the button cannot start
        // another.
        showIdle();
        if (m_bRunning && !m_bStopping) {
            m_bStopping = true;
            m_pUpdate->setEnabled(false);
            m_pStatus->setText(tr("<CENTER>Stopping ...</CENTER>"));
            if (m_pDataUpdater->cancel())
                m_bHistoryStopped = true;
            // A record fetch of the run waits as long as a history would.
            if (m_pWork && m_pWork->runningFetches() > 0)
                m_pWork->cancel();
        } else if (m_bRunning) {
            m_pUpdate->setEnabled(false);
        }
        return;
    }
    if (m_bRunning) {
        m_pUpdate->setChecked(false);
        return;
    }
    // Pressed during another action's wait, the run would hold that one's
    // result back until it was over: it starts once the wait has returned.
    if (QVRequest::Downloader::runningCount() > 0) {
        m_pUpdate->setChecked(false);
        m_pStatus->setText(tr("<CENTER>Starts once the running wait has ended</CENTER>"));
        // Not again when a run was started some other way meanwhile.
        const int runs = m_nRuns;
        const QString what = m_bUpdateAll ? tr("Update All Data") : tr("Update Visible Items Only");
        QVRequest::AfterWaits::runOrPost(this, what, [this, runs] {
            if (isDone() && m_nRuns == runs)
                doUpdate();
        });
        return;
    }
    enableGUI(false);
    m_pUpdate->setEnabled(true);
    m_pUpdate->setText(tr("&Stop"));
    run(symbolsToUpdate());
}

void BrowserUpdater::run(const QStringList &symbols)
{
    QPointer<BrowserUpdater> self(this);
    QVRequest::FetchWork work;
    m_pWork = &work;
    ++m_nRuns;
    m_bRunning = true;
    m_bStopping = false;
    m_bHistoryStopped = false;
    m_failed.clear();
    m_reasons.clear();
    const int total = symbols.size();
    int worked = 0;
    int updated = 0;
    for (const QString &symbol : symbols) {
        // Unchecked from code (a second start asked for meanwhile) is a stop too.
        if (m_bStopping || !m_pUpdate->isChecked()) {
            m_bStopping = true;
            break;
        }
        m_pDataUpdater->updateChartData(symbol, -1);
        if (!self)
            return;
        if (m_bHistoryStopped || sAborted)
            break;
        const QString failure = refreshFundamentals(symbol);
        if (!self)
            return;
        // Stop ended the record's download: the symbol is not finished.
        if (work.isCancelled() || sAborted)
            break;
        if (!failure.isEmpty())
            noteFailure(symbol, failure);
        ++worked;
        if (!m_failed.contains(symbol))
            ++updated;
        m_pStatus->setText(tr("<CENTER>Updated %1 of %2<BR>Current: %3</CENTER>")
                               .arg(updated)
                               .arg(total)
                               .arg(symbol.toHtmlEscaped()));
        m_pProgress->setValue(worked * 100 / total);
    }
    m_bRunning = false;
    m_pWork = nullptr;
    const bool stopped = m_bStopping;
    m_bStopping = false;
    m_bHistoryStopped = false;
    if (worked > 0 || stopped) {
        // The run is over: no symbol is current any more, and the count is
        // of the symbols brought up to date, the others named beneath it.
        QString summary;
        if (stopped)
            summary = tr("<CENTER>Stopped after %1 of %2</CENTER>").arg(worked).arg(total);
        summary += tr("<CENTER>Updated %1 of %2</CENTER>").arg(updated).arg(total);
        if (!m_failed.isEmpty()) {
            QStringList names;
            for (const QString &symbol : qAsConst(m_failed))
                names << symbol.toHtmlEscaped();
            summary += tr("<CENTER>Not brought up to date: %1</CENTER>")
                           .arg(names.join(QStringLiteral(", ")));
        }
        m_pStatus->setText(summary);
        m_pStatus->setToolTip(m_reasons.join(QLatin1Char('\n')));
        fitStatus();
    }
    m_pUpdate->setChecked(false);
    showIdle();
    releaseFreedMemory();
}

QString BrowserUpdater::refreshFundamentals(const QString &symbol)
{
    // Both steps may wait for the quotes service, and whatever runs
    // meanwhile may close this window or make another symbol the current
    // record (a row opened, a series shown). The accessor is this call's
    // own, nothing more is asked for once the window is gone, and the
    // refresh is of the record of `symbol` alone.
    const QPointer<BrowserUpdater> self(this);
    QVBexorData::MetaData metaData;
    // A symbol without a record is fetched first; when that fails there is
    // nothing to refresh, and its reason is the one to tell.
    const bool current = metaData.makeCurrent(symbol);
    if (!self)
        return QString();
    if (!metaData.errorString().isEmpty())
        return metaData.errorString();
    if (!current)
        return tr("The fundamentals of %1 were not updated: its record could not be read.").arg(symbol);
    if (!metaData.updateData())
        return metaData.errorString();
    return QString();
}

void BrowserUpdater::noteFailure(const QString &symbol, const QString &reason)
{
    if (!m_failed.contains(symbol))
        m_failed << symbol;
    if (!reason.isEmpty()) {
        qCDebug(lcBrowserUpdater) << "Not brought up to date:" << symbol << reason;
        m_reasons << reason;
    }
}

void BrowserUpdater::fitStatus()
{
    // A shown window grows to hold the wrapped summary whole, as far as the
    // screen it is on lets it, and moves up when its bottom would leave the
    // screen; what is still longer scrolls. A hidden one is laid out afresh
    // when it is shown.
    if (!isVisible())
        return;
    layout()->activate();
    const QWidget *viewport = m_pStatusArea->viewport();
    const int needed = m_pStatus->heightForWidth(viewport->width()) - viewport->height();
    if (needed <= 0)
        return;
    const QRect room = screen()->availableGeometry();
    // What the window manager adds around the window counts too.
    const int decoration = frameGeometry().height() - height();
    const int fitting = qMin(height() + needed, room.height() - decoration);
    if (fitting > height())
        resize(width(), fitting);
    const QRect frame = frameGeometry();
    if (frame.bottom() > room.bottom())
        move(x(), qMax(room.top(), room.bottom() + 1 - frame.height()));
}

void BrowserUpdater::showIdle()
{
    m_pUpdate->setText(tr("&Update"));
    enableGUI(true);
}

} // namespace QVBexorBrowser
