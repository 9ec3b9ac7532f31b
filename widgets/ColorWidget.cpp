/*
 * Paints a colour swatch and drops a palette below it for picking a new colour. Pressing the
 * swatch toggles a ColorWidgetPopup, a tool-tip window of six by eight flat 20 by 20 buttons, each
 * showing its colour as its icon. A click on a button reads the colour back from that icon, emits
 * colorChanged and hides the palette. The swatch relays the pick: it stores the colour, repaints
 * and emits its own colorChanged. Moving the pointer out of the palette also hides it.
 */
#include "widgets/ColorWidget.h"

#include "widgets/DropDownSign.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace QVWidgets {

namespace {

// Column 0 is a grey ramp; columns 1..7 run red, orange, yellow, green, cyan,
// blue and magenta from pale to dark. Row 5, column 2 is a dull red, as the
// palette has always had it.
const QRgb paletteValues[ColorWidgetPopup::Rows][ColorWidgetPopup::Columns] = {
    {0xffffff, 0xffc0c0, 0xffe0c0, 0xffffc0, 0xc0ffc0, 0xc0ffff, 0xc0c0ff, 0xffc0ff},
    {0xe0e0e0, 0xff8080, 0xffc080, 0xffff80, 0x80ff80, 0x80ffff, 0x8080ff, 0xff80ff},
    {0xc0c0c0, 0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff},
    {0x808080, 0xc00000, 0xc04000, 0xc0c000, 0x00c000, 0x00c0c0, 0x0000c0, 0xc000c0},
    {0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080},
    {0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040},
};

} // namespace

ColorWidgetPopup::ColorWidgetPopup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("ColorWidgetPopup"));
    setMinimumSize(30, 15);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(2);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            grid->addWidget(createButton(paletteColor(row, column)), row, column);
    setLayout(grid);
}

// A row or column outside the table gives an invalid QColor; for example, (6, 0) is one row past
// the end.
QColor ColorWidgetPopup::paletteColor(int row, int column)
{
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return QColor();
    // The table holds only the red, green and blue bytes; the OR fills the alpha byte with 0xff.
    return QColor::fromRgb(paletteValues[row][column] | 0xff000000u);
}

QPushButton *ColorWidgetPopup::createButton(const QColor &colour)
{
    // The face is filled with one colour throughout, so the pixel slotColorChanged reads at (0, 0)
    // carries the button's colour.
    QPixmap face(20, 20);
    face.fill(colour);
    auto *button = new QPushButton;
    button->setFixedSize(20, 20);
    button->setIcon(QIcon(face));
    button->setFlat(true);
    // Every button shares this one slot, which tells them apart by sender().
    connect(button, &QPushButton::clicked, this, &ColorWidgetPopup::slotColorChanged);
    return button;
}

void ColorWidgetPopup::slotColorChanged()
{
    // The colour travels in the button's own icon: its first pixel.
    if (auto *button = qobject_cast<QPushButton *>(sender())) {
        // The size asked for matches the face built in createButton.
        const QImage face = button->icon().pixmap(20, 20, QIcon::Normal, QIcon::Off).toImage();
        if (!face.isNull())
            emit colorChanged(face.pixelColor(0, 0));
    }
    // The palette hides after any click that reaches this slot, even when no colour could be read.
    m_bInAction = false;
    hide();
}

void ColorWidgetPopup::enterEvent(QEvent *event)
{
    // isInAction reports this flag, which stays true only while the pointer is over the palette.
    m_bInAction = true;
    QWidget::enterEvent(event);
}

void ColorWidgetPopup::leaveEvent(QEvent *event)
{
    m_bInAction = false;
    // A pointer that drifts off the palette closes it without a pick.
    hide();
    QWidget::leaveEvent(event);
}

ColorWidget::ColorWidget(QWidget *parent)
    : QWidget(parent)
    , m_color(Qt::green)
{
    setMouseTracking(true);
    setMinimumWidth(10);
    setMinimumHeight(10);
    // With the ToolTip flag the palette is its own top-level window, so it can reach past the
    // swatch's bounds; being a child, it is deleted with the swatch.
    m_pPopup = new ColorWidgetPopup(this, Qt::ToolTip);
    m_pPopup->hide();
    // setOpacity can lower this later.
    m_pPopup->setWindowOpacity(1.0);
    connect(m_pPopup, &ColorWidgetPopup::colorChanged, this, &ColorWidget::slotColorChanged);
}

void ColorWidget::setColor(const QColor &colour)
{
    m_color = colour;
    // update only schedules a paint, whereas slotColorChanged repaints at once.
    update();
}

void ColorWidget::setOpacity(float opacity)
{
    m_pPopup->setWindowOpacity(opacity);
}

void ColorWidget::slotColorChanged(const QColor &colour)
{
    m_color = colour;
    repaint();
    emit colorChanged(colour);
}

void ColorWidget::mousePressEvent(QMouseEvent *event)
{
    // The swatch's global top-left, moved down by its height, puts the palette's top edge at the
    // swatch's bottom edge. A swatch at (100, 50) that is 20 high places it at (100, 70). The
    // position is worked out on every press, so the palette follows a moved window.
    m_pPopup->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    // The palette is shown if it was hidden and hidden if it was shown.
    m_pPopup->setVisible(m_pPopup->isHidden());
    QWidget::mousePressEvent(event);
}

void ColorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The outline of a rectangle runs a pixel right of and below it: one
    // pixel smaller, the frame shows on all four sides.
    const QRect all(0, 0, width() - 1, height() - 1);
    painter.setBrush(QBrush(m_color));
    painter.drawRect(all);

    // width() / 2 is integer division: a width of 25 gives a radius of 12.
    const qreal radius = width() / 2;
    // The highlight is white at (5, 5) near the top-left corner and turns grey at the radius. At
    // half opacity it lies over the colour filled in above.
    QRadialGradient highlight(QPointF(5, 5), radius, QPointF(5, 5));
    highlight.setColorAt(0, Qt::white);
    highlight.setColorAt(1, Qt::gray);
    painter.setOpacity(0.5);
    painter.setBrush(highlight);
    painter.drawRect(all);

    painter.setOpacity(1.0);
    // The sign is drawn last, at full opacity, so it lies over the highlight.
    drawDropDownSign(painter, size());
}

} // namespace QVWidgets
