#include "browser/InfoDialog.h"

#include "browser/DialogSupport.h"

#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/SymbolCheck.h"
#include "widgets/Common.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace QVBexorBrowser {

namespace {

// The rows of the table: label and the record's field, in the order shown.
struct InfoRow
{
    const char *label;
    QString (QVBexorData::MetaData::*value)() const;
};

const InfoRow infoRows[] = {
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Stock exchange"), &QVBexorData::MetaData::exchange},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Currency"), &QVBexorData::MetaData::currency},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "EPS Estimated Current Year"),
     &QVBexorData::MetaData::epsEstimateCurrentYear},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "EPS Estimated Next Year"),
     &QVBexorData::MetaData::epsEstimateNextYear},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "EPS Estimated Next Quarter"),
     &QVBexorData::MetaData::epsEstimateCurrentQuarter},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Market Capitalization"),
     &QVBexorData::MetaData::marketKapitalization},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "EBITDA"), &QVBexorData::MetaData::ebitda},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "P/E Ratio"), &QVBexorData::MetaData::pe},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "PEG Ratio"), &QVBexorData::MetaData::peg},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Dividend Yield"), &QVBexorData::MetaData::dividendYield},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Book Value"), &QVBexorData::MetaData::bookValue},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Dividen/Share"), &QVBexorData::MetaData::dividendShare},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Earning/Share"), &QVBexorData::MetaData::earningsShare},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Price/Sales"), &QVBexorData::MetaData::priceSales},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Price/Book"), &QVBexorData::MetaData::priceBook},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Ex-Dividend Day"), &QVBexorData::MetaData::exDividendDate},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Dividend Day"), &QVBexorData::MetaData::dividendPayDay},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Price/EPS Estimate Current Year"),
     &QVBexorData::MetaData::priceEPSEstimateCurrentYear},
    {QT_TRANSLATE_NOOP("QVBexorBrowser::InfoDialog", "Short Ratio"), &QVBexorData::MetaData::shortRatio},
};

// Sizes a row for its texts wrapped within their cells. The tree view asks
// its delegate for a row's height without saying how wide the cells are, and
// the style then measures the text as one line; the cell of the tree's own
// column is narrower by the indentation of the row's depth.
class WrappedRowDelegate : public QStyledItemDelegate
{
public:
    explicit WrappedRowDelegate(QTreeView *view)
        : QStyledItemDelegate(view)
        , m_pView(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int width = m_pView->columnWidth(index.column());
        const int treeColumn =
            m_pView->treePosition() < 0 ? m_pView->header()->logicalIndex(0) : m_pView->treePosition();
        if (index.column() == treeColumn) {
            int depth = m_pView->rootIsDecorated() ? 1 : 0;
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                ++depth;
            width -= depth * m_pView->indentation();
        }
        QStyleOptionViewItem cell(option);
        cell.rect.setSize(QSize(qMax(width, 1), qMax(cell.rect.height(), 1)));
        return QStyledItemDelegate::sizeHint(cell, index);
    }

private:
    QTreeView *m_pView;
};

} // namespace

InfoWait::InfoWait(const QString &symbol, QWidget *parent)
    : QDialog(parent)
    , m_strSymbol(symbol)
{
    setObjectName(QStringLiteral("InfoDialogWait"));
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Info"));
    setWindowModality(Qt::ApplicationModal);
    m_pText = new QLabel;
    m_pText->setTextFormat(Qt::PlainText);
    m_pStop = new QPushButton(QVBexorBrowser::InfoDialog::tr("&Stop"));
    // Return or a blank typed during the wait would press a button that has
    // the focus: the button is only for the mouse.
    m_pStop->setFocusPolicy(Qt::NoFocus);
    m_pStop->setAutoDefault(false);
    QVWidgets::Common::applyPushButtonDetails(m_pStop);
    connect(m_pStop, &QPushButton::clicked, this, &InfoWait::stop);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_pText, 1);
    layout->addWidget(m_pStop);
    m_pText->setText(fetchText());
}

InfoWait::~InfoWait()
{
    // The fetch would go on with no window to stop it.
    if (m_pWork)
        m_pWork->cancel();
}

void InfoWait::showQueued()
{
    m_pText->setText(QVBexorBrowser::InfoDialog::tr("Info on %1 is queued until the running wait has ended...").arg(m_strSymbol));
}

QString InfoWait::fetchText() const
{
    return QVBexorBrowser::InfoDialog::tr("Fetching the fundamentals of %1 from the quotes service...").arg(m_strSymbol);
}

void InfoWait::beginFetch()
{
    m_pText->setText(fetchText());
    m_pWork.reset(new QVRequest::FetchWork);
    if (m_bStopped)
        m_pWork->cancel();
}

void InfoWait::endFetch()
{
    m_pWork.reset();
}

void InfoWait::reject()
{
    stop();
    QDialog::reject();
}

void InfoWait::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        stop();
    } else if (event->key() == Qt::Key_Q && event->modifiers() == Qt::ControlModifier) {
        // Quit answers here too: the wait ends, then every window closes as
        // the menu's Quit closes them.
        stop();
        QMetaObject::invokeMethod(qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
    }
    event->accept();
}

void InfoWait::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void InfoWait::stop()
{
    if (m_bStopped)
        return;
    m_bStopped = true;
    // Gone at once, though the fetch returns from its wait only on the
    // next turn of the event loop.
    hide();
    // Only the fetch this wait stands for; a wait it runs inside goes on.
    if (m_pWork)
        m_pWork->cancel();
    emit stopped();
}

InfoDialog::InfoDialog(const QString &symbol, QWidget *parent, InfoWait *shownWait)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Info"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pOk = new QPushButton(tr("&Ok"));
    m_pTable = new QTreeWidget;
    QVWidgets::Common::applyPushButtonDetails(m_pOk);

    m_pTable->setMinimumWidth(450);
    m_pTable->setMinimumHeight(300);
    m_pTable->setHeaderLabels({tr("Properties"), tr("Value")});
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setColumnWidth(0, 250);
    m_pTable->setColumnWidth(1, 100);
    // Some translated names are longer than their column, and those of the
    // three estimates differ only at their end: they wrap, and their row
    // grows, rather than being cut.
    m_pTable->setWordWrap(true);
    m_pTable->setItemDelegate(new WrappedRowDelegate(m_pTable));
    connect(m_pTable->header(), &QHeaderView::sectionResized, m_pTable, &QTreeView::doItemsLayout);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    // The record lives on in MetaData after this accessor is gone.
    QVBexorData::MetaData metaData;
    const QPointer<InfoWait> wait = shownWait;
    QString reason;
    if (!QVBexorData::SymbolCheck::isValid(symbol, &reason)) {
        m_strError = reason;
    } else {
        QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
        // A record that could be neither read nor fetched is forgotten by
        // MetaData: then no record is current, and the fields below are
        // empty.
        const bool download = QVBexorData::MetaData::needsDownload(symbol);
        std::unique_ptr<InfoWait> ownWait;
        if (!shownWait && download) {
            ownWait.reset(new InfoWait(symbol));
            ownWait->show();
            ownWait->activateWindow();
        }
        // A wait deleted meanwhile (its list closed) stopped its fetch.
        const auto stopped = [&wait, shownWait, &ownWait] {
            return shownWait ? !wait || wait->isStopped() : ownWait && ownWait->isStopped();
        };
        m_bStopped = stopped();
        if (!m_bStopped) {
            InfoWait *shown = shownWait ? wait.data() : ownWait.get();
            if (shown && download)
                shown->beginFetch();
            const bool current = metaData.makeCurrent(symbol);
            m_bStopped = stopped();
            if (!m_bStopped && !current)
                m_strError = tr("No fundamentals of %1 are stored, and none could be fetched.").arg(symbol);
        }
        if (m_bStopped)
            m_strError = tr("The fetch of the fundamentals of %1 was stopped.").arg(symbol);
    }
    // The dialog takes the wait's place.
    if (wait) {
        wait->endFetch();
        wait->hide();
    }
    const bool hasRecord = m_strError.isEmpty();
    auto field = [&](QString (QVBexorData::MetaData::*value)() const) {
        return hasRecord ? (metaData.*value)() : QString();
    };

    // The symbol as the caller wrote it; name and date are the service's
    // text and are escaped before they enter the markup.
    const QString headerText =
        QStringLiteral("<H3><CENTER>") + symbol.toHtmlEscaped() + QStringLiteral(" (")
        + field(&QVBexorData::MetaData::name).toHtmlEscaped() + QStringLiteral(")</CENTER></H3>")
        + QStringLiteral("<H4><CENTER>") + tr("Last Update: ").toHtmlEscaped()
        + field(&QVBexorData::MetaData::lastUpdate).toHtmlEscaped() + QStringLiteral("</CENTER></H4>");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pOk);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout;
    m_pHeader = new QLabel(headerText);
    m_pHeader->setTextFormat(Qt::RichText);
    layout->addWidget(m_pHeader);
    layout->addWidget(m_pTable);
    if (!hasRecord) {
        auto *status = new QLabel(m_strError);
        status->setTextFormat(Qt::PlainText);
        status->setWordWrap(true);
        layout->addWidget(status);
    }
    layout->addLayout(buttons);
    setLayout(layout);

    for (const InfoRow &row : infoRows) {
        auto *item = new QTreeWidgetItem(m_pTable);
        item->setText(0, tr(row.label));
        item->setText(1, field(row.value));
    }
}

int InfoDialog::exec()
{
    // The user stopped the wait: nothing to show.
    if (m_bStopped)
        return QDialog::Rejected;
    return DialogSupport::exec(this, nullptr, [this]() { return QDialog::exec(); });
}

} // namespace QVBexorBrowser
