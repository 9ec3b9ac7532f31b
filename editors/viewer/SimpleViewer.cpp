/*
 * Stores a path and, on every paint, reads that file at the widget's size and stretches it over a
 * dark grey fill; a resize forces that paint at once.
 */
#include "editors/viewer/SimpleViewer.h"

#include "editors/viewer/ImageFile.h"

#include <QPainter>

namespace QVViewer {

SimpleViewer::SimpleViewer(QWidget *parent)
    : QWidget(parent)
{
}

void SimpleViewer::slotSetItem(const QString &path)
{
    m_strItemPath = path;
}

void SimpleViewer::paintEvent(QPaintEvent *)
{
    // An empty path skips the read, and a read that fails gives a null image, which leaves only
    // the grey.
    const QImage image = m_strItemPath.isEmpty() ? QImage() : ImageFile::read(m_strItemPath, size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    painter.drawRect(0, 0, width(), height());
    if (!image.isNull())
        painter.drawImage(QPoint(0, 0), image.scaled(width(), height(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
}

void SimpleViewer::resizeEvent(QResizeEvent *event)
{
    repaint();
    QWidget::resizeEvent(event);
}

} // namespace QVViewer
