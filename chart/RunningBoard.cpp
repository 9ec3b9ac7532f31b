/*
 * Runs the quote ticker: items wait in m_waiting, move right one pixel per timer step while in
 * m_running, and rejoin the end of the queue once past the right edge. enterNext moves the head of
 * the queue into the running list after refreshing its quote. A step admits the next item when
 * nothing runs or the last running item has moved in. Refreshes, chart downloads and updates wait
 * in nested event loops, so the methods that start them hold a QPointer to the board and mark the
 * work under way in flags. m_bChanged marks a changed set, which the next step stores.
 */
#include "chart/RunningBoard.h"

#include "chart/RunningBoardItem.h"

#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/SymbolCheck.h"

#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/Common.h"
#include "widgets/Fonts.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace QVBexorView {

namespace {

Q_LOGGING_CATEGORY(lcBoard, "orvanta.board")

const char settingsKey[] = "RunningBoardItems";
// Returned only when the setting is absent; any stored string, even one with no symbols, is read
// as a list instead, so a board emptied by the user stays empty on the next start.
const char noEntries[] = "NoEntries";
// An item w pixels wide starts at x = -w and leaves once x exceeds the board's width, so on a
// board 600 wide an item 100 wide takes 701 steps, about 42 seconds.
const int stepMilliseconds = 60;
// The column of the stock browser's list that holds the symbol.
const int symbolColumn = 2;

QVariant setting(const QString &key, const QVariant &defaultValue)
{
    return QVWidgets::App::theApp()->settingsValue(key, defaultValue);
}

} // namespace

RunningBoard::RunningBoard(QWidget *parent)
    : QWidget(parent)
{
    setFont(QVWidgets::Fonts::font(QStringLiteral("Arial"), 10, QFont::Normal));
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pMenu = new QMenu(this);
    m_pMenu->addAction(tr("Remove All Items"), this, &RunningBoard::slotRemoveAllQuoteItems);
    m_pMenu->addAction(tr("Reset Default Items"), this, &RunningBoard::slotSetDefaultItems);

    // The updater's done closes the busy indicator, whatever symbol it carries, besides reaching
    // slotUpdateOnDemandDone.
    m_pUpdater = std::make_unique<QVBexorData::DataUpdater>();
    m_pIndicator = new QVWidgets::UpdateIndicationDialog(this);
    connect(m_pUpdater.get(), &QVBexorData::DataUpdater::failed, this, &RunningBoard::updateFailed);
    connect(m_pUpdater.get(), &QVBexorData::DataUpdater::done, this,
            &RunningBoard::slotUpdateOnDemandDone);
    connect(m_pUpdater.get(), &QVBexorData::DataUpdater::done, m_pIndicator, &QDialog::accept);

    const QString stored = setting(QLatin1String(settingsKey), QLatin1String(noEntries)).toString();
    if (stored == QLatin1String(noEntries)) {
        setDefaultItems();
    } else {
        // "A;;B " splits into "A", "", "B "; the empty part is skipped and addSymbol trims the
        // rest.
        for (const QString &symbol : stored.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
            if (!symbol.trimmed().isEmpty())
                addSymbol(symbol);
        }
    }

    // Created stopped: showEvent and leaveEvent start it, enterEvent and hideEvent stop it.
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(stepMilliseconds);
    connect(m_pTimer, &QTimer::timeout, this, &RunningBoard::slotMoveOneStep);
}

RunningBoard::~RunningBoard() = default;

void RunningBoard::setDefaultItems()
{
    for (const QString &symbol : QVBexorData::Informator::defaultSymbols())
        addSymbol(symbol);
}

bool RunningBoard::addSymbol(const QString &symbol)
{
    const QString trimmed = symbol.trimmed();
    QString reason;
    if (!QVBexorData::SymbolCheck::isValid(trimmed, &reason)) {
        qCWarning(lcBoard).noquote() << "running board: symbol left out:" << reason;
        return false;
    }
    addItemBack(new QuoteBoardItem(trimmed, this));
    return true;
}

void RunningBoard::connectItem(RunningBoardItem *item)
{
    // slotRemoveItem finds the item through sender(), so this connection must stay direct from the
    // item itself.
    connect(item, &RunningBoardItem::removeMe, this, &RunningBoard::slotRemoveItem);
    // Queued: the click's update waits in a nested event loop, and it must
    // not wait inside the item's own mouse handler, since the item may be
    // removed meanwhile.
    connect(item, &RunningBoardItem::clicked, this, &RunningBoard::slotItemClicked,
            Qt::QueuedConnection);
}

void RunningBoard::setUp(RunningBoardItem *item)
{
    // Parked wholly left of the view; one step later its first column shows at x = 0. Marking the
    // set changed has the next step store it.
    item->move(-item->width(), 0);
    item->setVisible(true);
    m_bChanged = true;
}

void RunningBoard::addItemBack(RunningBoardItem *item)
{
    m_waiting.append(item);
    connectItem(item);
    setUp(item);
}

void RunningBoard::addItemFront(RunningBoardItem *item)
{
    // Prepended, so this item enters before any already waiting.
    m_waiting.prepend(item);
    connectItem(item);
    setUp(item);
}

// Connected and shown but in neither list, so it never moves and symbols() never stores it.
void RunningBoard::addItem(RunningBoardItem *item)
{
    connectItem(item);
    setUp(item);
}

QStringList RunningBoard::symbols() const
{
    QStringList result;
    // Running items first, then waiting ones, which is the order they will enter again; items that
    // are not QuoteBoardItem are left out.
    for (const QList<RunningBoardItem *> *list : {&m_running, &m_waiting}) {
        for (RunningBoardItem *item : *list) {
            if (auto *quote = qobject_cast<QuoteBoardItem *>(item))
                result << quote->symbol();
        }
    }
    return result;
}

void RunningBoard::storeSettings()
{
    // Cleared first, so changes made later in the same step are written on the next one.
    m_bChanged = false;
    QVWidgets::App::theApp()->setSettingsValue(QLatin1String(settingsKey),
                                               symbols().join(QLatin1Char(';')));
}

bool RunningBoard::isScrolling() const
{
    return m_pTimer->isActive();
}

void RunningBoard::enterNext()
{
    // Callers check that m_waiting is not empty, which takeFirst requires.
    RunningBoardItem *item = m_waiting.takeFirst();
    // While the refresh waits the item is in neither list; slotRemoveItem then only flags it
    // instead of disposing it under the wait.
    m_pEntering = item;
    m_bEnteringRemoved = false;
    QPointer<RunningBoard> self(this);
    // The refresh waits for the service in a nested event loop: started
    // inside another road's wait, it would hold that one's result back until
    // it was over, so then the item enters with the quote it has and is
    // refreshed on a later round. The wait is the board's own: an action the
    // user asks for meanwhile ends it.
    if (!QVRequest::AfterWaits::waiting()) {
        QVRequest::FetchWork refresh;
        refresh.setBackground(true);
        item->slotActualize();
    }
    // The board may have been destroyed during the wait; then no member may be touched.
    if (!self)
        return;
    m_pEntering = nullptr;
    if (m_bEnteringRemoved) {
        m_bEnteringRemoved = false;
        dispose(item);
        return;
    }
    // Starts at the parked position setUp gave it, just left of the view.
    m_running.append(item);
}

void RunningBoard::slotMoveOneStep()
{
    // A step that waits for an item's refresh is still under way: this one
    // is skipped rather than run inside it.
    if (m_bInStep)
        return;
    // Cleared only at the end; a step whose board is destroyed during a wait returns without it.
    m_bInStep = true;
    QPointer<RunningBoard> self(this);

    // With nothing running, the first waiting item enters at once rather than waiting for a gap.
    if (m_running.isEmpty() && !m_waiting.isEmpty())
        enterNext();
    if (!self)
        return;

    // Iterates a copy, since items that leave are taken out of m_running in the loop.
    const QList<RunningBoardItem *> running = m_running;
    for (RunningBoardItem *item : running) {
        item->move(item->x() + 1, 0);
        // On a board 600 wide, an item leaves when its left edge reaches x = 601.
        if (item->x() > width()) {
            m_running.removeOne(item);
            m_waiting.append(item);
            setUp(item);
        }
    }

    // With the last item at x = 2 the new one sits at -w..-1, leaving columns 0 and 1 as a
    // two-pixel gap between them.
    if (!m_running.isEmpty() && m_running.last()->x() >= 2 && !m_waiting.isEmpty())
        enterNext();
    if (!self)
        return;

    if (m_bChanged)
        storeSettings();
    m_bInStep = false;
}

void RunningBoard::dispose(RunningBoardItem *item)
{
    // Deleted later, since removal is reached from the item's own removeMe signal and the item
    // must outlive its emit.
    item->hide();
    item->setParent(nullptr);
    item->deleteLater();
}

void RunningBoard::slotRemoveItem()
{
    auto *item = qobject_cast<RunningBoardItem *>(sender());
    if (item) {
        // The entering item is disposed by enterNext once its refresh returns.
        if (item == m_pEntering) {
            m_bEnteringRemoved = true;
        } else if (m_running.removeOne(item) || m_waiting.removeOne(item)) {
            dispose(item);
        }
    }
    // Set even when the item was in no list, which only costs a store.
    m_bChanged = true;
}

void RunningBoard::slotRemoveAllQuoteItems()
{
    // The entering item is in neither list; flagging it makes enterNext dispose it when its
    // refresh returns.
    for (RunningBoardItem *item : m_running + m_waiting)
        dispose(item);
    m_running.clear();
    m_waiting.clear();
    if (m_pEntering)
        m_bEnteringRemoved = true;
    // One item of another kind keeps the board from being empty; symbols() leaves it out, so an
    // empty symbol list is stored.
    addItemBack(new VelmoraBoardItem(this));
    m_bChanged = true;
}

void RunningBoard::slotSetDefaultItems()
{
    // Clearing first leaves that extra item at the head, before the defaults.
    slotRemoveAllQuoteItems();
    setDefaultItems();
}

void RunningBoard::emitWithBars(const QVBexorData::ReaderH &reader)
{
    if (!reader.isNull() && reader->numberOfQuotes() > 0)
        emit chartItemSeletected(reader);
}

void RunningBoard::slotItemClicked(QString symbol)
{
    if (!QVBexorData::SymbolCheck::isValid(symbol))
        return;
    QPointer<RunningBoard> self(this);
    // m_reader is set before the download, so a click during its wait replaces it and the check
    // below drops this one.
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    m_reader = reader;
    reader->fetchChartData(symbol);
    // Another item clicked during the download is the one to show.
    if (!self || &*m_reader != &*reader)
        return;
    // Nothing is emitted for a symbol without bars; the user gets a reason instead.
    if (reader->numberOfQuotes() == 0) {
        emit updateFailed(symbol, tr("No quotes of \"%1\" are stored, and none could be downloaded.")
                                      .arg(symbol));
        return;
    }
    emitWithBars(reader);

    // One on-demand update at a time: a click during another's update gets
    // the stored series only.
    if (m_bUpdating || !reader->needsUpdate(symbol) || !QVWidgets::App::theApp()->isChartAutoUpdateOn())
        return;
    m_pIndicator->setText(QStringLiteral("<H2>") + tr("Please, wait. Updating of the \"")
                          + symbol.toHtmlEscaped() + tr("\" is in progress.")
                          + QStringLiteral("</H2>"));
    m_pIndicator->show();
    m_bUpdating = true;
    m_pUpdater->updateChartData(symbol, -1);
    // The update waits inside this call; clearing the flag afterwards lets the next click start
    // another update.
    if (self)
        m_bUpdating = false;
}

void RunningBoard::slotUpdateOnDemandDone(QString symbol)
{
    // The updater has already said why it failed (updateFailed); an empty
    // series would only blank the chart.
    if (symbol.isEmpty())
        return;
    // Another item clicked during the update was shown then, and stays.
    if (m_reader.isNull() || m_reader->symbol().compare(symbol, Qt::CaseInsensitive) != 0)
        return;
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    // When the stored series cannot be loaded, the series shown from the click stays.
    if (!reader->load(symbol))
        return;
    m_reader = reader;
    emitWithBars(reader);
}

void RunningBoard::enterEvent(QEvent *event)
{
    m_pTimer->stop();
    QWidget::enterEvent(event);
}

void RunningBoard::leaveEvent(QEvent *event)
{
    // A drag that leaves the widget may not send dragLeaveEvent after a drop elsewhere; the
    // highlight is cleared here too.
    m_bDropHighlight = false;
    m_pTimer->start();
    QWidget::leaveEvent(event);
}

void RunningBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    if (m_bDropHighlight) {
        // A vertical black-to-white gradient marks a drag the board will take.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, Qt::white);
        painter.setBrush(gradient);
    } else {
        painter.setBrush(Qt::black);
    }
    painter.drawRect(0, 0, width(), height());

    const QString text = tr("Running Board");
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    painter.setFont(font());
    painter.setPen(QColor(0, 191, 255));
    // Right-aligned with a 5-pixel margin and centred vertically: height 30 and a text 16 high put
    // its top at row 7.
    painter.drawText(QRect(width() - textWidth - 5, (height() - metrics.height()) / 2, textWidth,
                           metrics.height()),
                     Qt::TextDontClip, text);
}

void RunningBoard::resizeEvent(QResizeEvent *event)
{
    // Only running items are resized; waiting ones keep their height until they enter.
    for (RunningBoardItem *item : qAsConst(m_running))
        item->setFixedSize(item->width(), height());
    QWidget::resizeEvent(event);
}

void RunningBoard::contextMenuEvent(QContextMenuEvent *event)
{
    QVWidgets::Common::setMenuOpacity(m_pMenu);
    m_pMenu->exec(event->globalPos());
    QWidget::contextMenuEvent(event);
}

bool RunningBoard::acceptsDrag(const QMimeData *data, const QObject *source)
{
    return data && source
           && data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"))
           && QString::fromLatin1(source->metaObject()->className()).contains(QLatin1String("StockList"));
}

void RunningBoard::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrag(event->mimeData(), event->source())) {
        m_bDropHighlight = true;
        event->acceptProposedAction();
    }
    // Repainted whether or not accepted, so a refused drag shows no stale highlight.
    update();
}

void RunningBoard::dragLeaveEvent(QDragLeaveEvent *)
{
    m_bDropHighlight = false;
    update();
}

void RunningBoard::dropEvent(QDropEvent *event)
{
    m_bDropHighlight = false;
    // The symbols come from the source tree's current selection, not from the dropped MIME data.
    auto *tree = qobject_cast<QTreeWidget *>(event->source());
    if (!tree)
        return;
    addDroppedRows(tree);
    update();
}

void RunningBoard::addDroppedRows(const QTreeWidget *tree)
{
    for (const QTreeWidgetItem *row : tree->selectedItems()) {
        const QString symbol = row->text(symbolColumn).trimmed();
        QString reason;
        if (!QVBexorData::SymbolCheck::isValid(symbol, &reason)) {
            qCWarning(lcBoard).noquote() << "running board: dropped symbol left out:" << reason;
            continue;
        }
        // Each row is prepended in turn, so selected rows A, B, C wait as C, B, A.
        addItemFront(new QuoteBoardItem(symbol, this));
    }
}

void RunningBoard::showEvent(QShowEvent *event)
{
    m_pTimer->start();
    QWidget::showEvent(event);
}

void RunningBoard::hideEvent(QHideEvent *event)
{
    m_pTimer->stop();
    QWidget::hideEvent(event);
}

} // namespace QVBexorView
