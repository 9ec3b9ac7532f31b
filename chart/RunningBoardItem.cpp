/*
 * Implements the widgets that travel on the quote board: a base that tracks a drag over the item
 * and marks enter, leave, context-menu and drag events unaccepted, a logo item that passes a home
 * page URL to the system browser helper on a left press, and a 120 x 32 quote item. The quote
 * item's slotActualize blocks on the quotes service and keeps a caption and a change. paintEvent
 * turns these into coloured text, an arrow and a percent figure. Both subclasses repaint on enter
 * and leave, since their look depends on isHovered().
 */
#include "chart/RunningBoardItem.h"

#include "chart/ChartResources.h"

#include "data/BoardQuote.h"
#include "data/Informator.h"

#include "widgets/App.h"
#include "widgets/Fonts.h"
#include "widgets/SystemBrowser.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace QVBexorView {

namespace {

// Side of the square close box in the top right corner; painting and the press hit test both use
// it, so the drawn box and the clickable area match.
const int closeBoxSize = 16;

// The back of every quote item and of the board's filler.
QBrush quoteBackground()
{
    ChartResources::registerResources();
    return QBrush(QPixmap(QStringLiteral(":/pix/quote_back.png")));
}

} // namespace

// RunningBoardItem -----------------------------------------------------------

RunningBoardItem::RunningBoardItem(QWidget *parent)
    : QWidget(parent)
{
    QFont font = QVWidgets::Fonts::font(QStringLiteral("Arial"), 11, QFont::Normal);
    setFont(font);
    setAcceptDrops(true);
    setAutoFillBackground(true);
}

void RunningBoardItem::slotActualize()
{
}

bool RunningBoardItem::isHovered() const
{
    return underMouse() && !m_bDragOver;
}

void RunningBoardItem::enterEvent(QEvent *event)
{
    event->ignore();
    QWidget::enterEvent(event);
}

void RunningBoardItem::leaveEvent(QEvent *event)
{
    // Leaving clears the drag flag too, so a drag that ends outside the item does not keep its
    // hover look off.
    m_bDragOver = false;
    event->ignore();
    QWidget::leaveEvent(event);
}

void RunningBoardItem::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
    QWidget::contextMenuEvent(event);
}

void RunningBoardItem::dragEnterEvent(QDragEnterEvent *event)
{
    m_bDragOver = true;
    event->ignore();
    QWidget::dragEnterEvent(event);
}

void RunningBoardItem::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_bDragOver = false;
    event->ignore();
    QWidget::dragLeaveEvent(event);
    // Repaints so the hover look returns once the drag has left.
    update();
}

void RunningBoardItem::dropEvent(QDropEvent *event)
{
    event->ignore();
    QWidget::dropEvent(event);
}

// VelmoraBoardItem -----------------------------------------------------------

VelmoraBoardItem::VelmoraBoardItem(QWidget *parent)
    : RunningBoardItem(parent)
{
    ChartResources::registerResources();
    m_logo = QPixmap(QStringLiteral(":/pix/velmora.png"));
    // The width follows the loaded logo; a logo that fails to load has width 0.
    setFixedWidth(m_logo.width());
    setFixedHeight(32);
}

QString VelmoraBoardItem::homePageUrl(const QString &language)
{
    // Example: "en_US" gives the root plus "/"; "de" gives the root plus "/de/".
    const QString path = language.contains(QLatin1String("en"), Qt::CaseInsensitive)
                             ? QString()
                             : language + QLatin1Char('/');
    return QVBexorData::Informator::makerSiteUrl() + QLatin1Char('/') + path;
}

void VelmoraBoardItem::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        auto *app = QVWidgets::App::theApp();
        QVWidgets::SystemBrowser::open(homePageUrl(app ? app->currentLanguage() : QString()));
    }
    // Left unaccepted, the press also propagates to the parent widget.
    event->ignore();
}

void VelmoraBoardItem::enterEvent(QEvent *event)
{
    repaint();
    RunningBoardItem::enterEvent(event);
}

void VelmoraBoardItem::leaveEvent(QEvent *event)
{
    // The base call runs first, so the drag flag is cleared before the repaint reads isHovered().
    RunningBoardItem::leaveEvent(event);
    repaint();
}

void VelmoraBoardItem::paintEvent(QPaintEvent *)
{
    // The logo is reloaded on each paint, picking the hover image when due, and drawn as a brush
    // filling the item's rectangle.
    m_logo = QPixmap(isHovered() ? QStringLiteral(":/pix/velmora_hvr.png")
                                 : QStringLiteral(":/pix/velmora.png"));
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_logo));
    painter.drawRect(rect());
}

// QuoteBoardItem -------------------------------------------------------------

QuoteBoardItem::QuoteBoardItem(const QString &symbol, QWidget *parent)
    : RunningBoardItem(parent)
    , m_strSymbol(symbol)
{
    ChartResources::registerResources();
    setFixedSize(120, 32);
    // Each arrow is scaled to a sixth of the width and a third of the height: 120 / 6 = 20 by 32 /
    // 3 = 10 pixels.
    const QSize arrow(width() / 6, height() / 3);
    m_upArrow = QPixmap(QStringLiteral(":/pix/UT.png"))
                    .scaled(arrow, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_downArrow = QPixmap(QStringLiteral(":/pix/DT.png"))
                      .scaled(arrow, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void QuoteBoardItem::slotActualize()
{
    // The query waits in a nested event loop, in which the user may remove
    // this item and the board destroy it: look again before touching it.
    QPointer<QuoteBoardItem> self(this);
    const QString reply = QVBexorData::Informator().getSymbolData(m_strSymbol, QStringLiteral("ncl1"));
    if (!self)
        return;
    const QVBexorData::BoardQuote quote = QVBexorData::BoardQuote::fromReply(reply);
    if (quote.usable) {
        m_strCaption = quote.caption;
        m_fChange = quote.change;
    }
    update();
}

void QuoteBoardItem::mousePressEvent(QMouseEvent *event)
{
    // The event is left unaccepted before any branch, so every press, handled or not, also
    // propagates to the parent.
    event->ignore();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->pos();
    // With the 120 pixel width, a press at (110, 5) hits the close box; one at (104, 5) emits
    // clicked.
    if (at.x() > width() - closeBoxSize && at.y() < closeBoxSize) {
        hide();
        emit removeMe();
    } else {
        emit clicked(m_strSymbol);
    }
}

void QuoteBoardItem::enterEvent(QEvent *event)
{
    repaint();
    RunningBoardItem::enterEvent(event);
}

void QuoteBoardItem::leaveEvent(QEvent *event)
{
    RunningBoardItem::leaveEvent(event);
    repaint();
}

void QuoteBoardItem::showCloseButton(QPainter *painter)
{
    // The opacity is not restored, so the text paintEvent draws after the close box is also at
    // 0.8.
    painter->setOpacity(0.8);
    painter->drawImage(QRect(width() - closeBoxSize, 0, closeBoxSize, closeBoxSize),
                       ChartResources::closeButton());
}

void QuoteBoardItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::NoPen);
    painter.setBrush(quoteBackground());
    painter.drawRect(rect());

    if (isHovered()) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(133, 133, 135));
        gradient.setColorAt(0.5, QColor(31, 31, 33));
        gradient.setColorAt(1, QColor(0, 0, 150));
        painter.setBrush(gradient);
        painter.drawRect(rect());
        showCloseButton(&painter);
    }

    const int w = width();
    const int h = height();
    painter.setPen(Qt::gray);
    // The symbol goes in the top left quarter: the rectangle (2, 2, 60, 16) for a 120 x 32 item.
    painter.drawText(QRect(2, 2, w / 2, h / 2), m_strSymbol, QTextOption());

    // The change is truncated to hundredths for the zero test: 0.004 gives 0, drawn gray with no
    // arrow; -0.5 gives -50, red text and the down arrow.
    const int hundredths = int(m_fChange * 100.0f);
    if (hundredths != 0)
        painter.drawPixmap(w / 2, 4, m_fChange > 0 ? m_upArrow : m_downArrow);

    const QColor changeColour = hundredths == 0 ? QColor(Qt::gray)
                                : m_fChange > 0 ? QColor(0, 191, 255)
                                                : QColor(Qt::red);
    painter.setPen(changeColour);
    // The percent text starts right after the arrow, at x = 60 + 20 = 80.
    painter.drawText(QRect(w / 2 + m_upArrow.width(), 2, w / 2, h / 2),
                     QString::number(double(m_fChange), 'g', 6) + QLatin1Char('%'), QTextOption());

    painter.setPen(QColor(0, 191, 255));
    painter.drawText(QRect(2, h / 2, w, h / 2), Qt::AlignCenter, m_strCaption);
}

} // namespace QVBexorView
