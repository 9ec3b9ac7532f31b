/*
 * Paints a background picture scaled into the area inside the margin, brightened while the pointer
 * is over it, with a caption on top. Enter and leave events track the hover state, and every
 * setter and every hover change repaints synchronously.
 */
#include "editors/widgets/AdvancedLabel.h"

#include "VGraphX/ImageProcess.h"
#include "widgets/Fonts.h"

#include <QPainter>

namespace QVWidgets {

namespace {
const int hoverBrightness = 30;
} // namespace

AdvancedLabel::AdvancedLabel(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(16, 16);
}

void AdvancedLabel::setText(const QString &text)
{
    m_strText = text;
    repaint();
}

void AdvancedLabel::setBackgroundPixmap(const QPixmap &pixmap)
{
    m_pixBackground = pixmap;
    repaint();
}

void AdvancedLabel::setMargin(int margin)
{
    m_nMargin = margin;
    repaint();
}

QImage AdvancedLabel::brightened(const QImage &image)
{
    VGraphX::ImageProcess buffer(image, nullptr);
    buffer.brightness(hoverBrightness, nullptr);
    // RGB32 carries no alpha, so the copy is opaque whatever the source was.
    QImage result(buffer.width(), buffer.height(), QImage::Format_RGB32);
    for (int x = 0; x < buffer.width(); ++x) {
        for (int y = 0; y < buffer.height(); ++y)
            result.setPixel(x, y, uint(buffer.getPixel(x, y)));
    }
    return result;
}

void AdvancedLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect whole(0, 0, width(), height());
    if (!m_pixBackground.isNull()) {
        // Example: a 16 by 16 label with margin 8 gives an empty 0 by 0 target, so no picture is
        // drawn; a negative margin makes the target larger than the widget.
        const QSize target(width() - 2 * m_nMargin, height() - 2 * m_nMargin);
        if (!target.isEmpty()) {
            QImage image = m_pixBackground.toImage().scaled(target, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
            if (m_bHover)
                image = brightened(image);
            painter.drawImage(QPoint(m_nMargin, m_nMargin), image);
        }
    }
    if (!m_strText.isEmpty()) {
        painter.setFont(QVWidgets::Fonts::font(QStringLiteral("Courier"), 9, QFont::Bold));
        // Laid out over the whole widget with the margin ignored, and placed at the top edge
        // because no vertical alignment is given.
        painter.drawText(whole, Qt::AlignHCenter | Qt::TextWordWrap, m_strText);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void AdvancedLabel::enterEvent(QEvent *event)
{
    m_bHover = true;
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
    // Repainted after the flag changes, so the brightened picture shows at once.
    repaint();
}

void AdvancedLabel::leaveEvent(QEvent *event)
{
    m_bHover = false;
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
    repaint();
}

void AdvancedLabel::mousePressEvent(QMouseEvent *event)
{
    emit clicked();
    // Unaccepted: the press travels on to the parent as well.
    QWidget::mousePressEvent(event);
}

} // namespace QVWidgets
