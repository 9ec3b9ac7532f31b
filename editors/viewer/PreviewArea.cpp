#include "editors/viewer/PreviewArea.h"

#include "editors/viewer/ImageFile.h"

#include <QDebug>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace QVViewer {

PreviewArea::PreviewArea(QWidget *parent)
    : QFrame(parent)
{
    // Opaque: every paint covers the whole area. (Painting on screen, as a
    // frame of this kind once did, leaves a Qt 5 widget without a paint
    // engine and so blank.)
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(30, 30);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);

    m_pixPicture = Thumbnail(width(), height());
    if (!m_pixPicture.isNull())
        m_pixPicture.fill(Qt::darkGray);

    // The menu's texts are the operations' names that reach the host, so
    // they are not translated.
    m_pMenu = new QMenu(this);
    m_pMenu->addAction(QStringLiteral("&Edit"), this, &PreviewArea::slotEditItem);
    QMenu *operations = m_pMenu->addMenu(QStringLiteral("&Operations"));
    for (const char *operation : {"&Rotate", "&Negate", "&Contrast/Brightnes/Intensity"})
        operations->addAction(QLatin1String(operation), this, &PreviewArea::slotOperateItem);
    operations->setWindowOpacity(0.6);
    m_pMenu->addAction(QStringLiteral("&Empty2"));
    m_pMenu->setWindowOpacity(0.6);
}

void PreviewArea::refresh()
{
    displayItem(m_strItemPath);
}

void PreviewArea::displayItem(const QString &path)
{
    const QImage image = ImageFile::read(path);
    if (image.isNull()) {
        qDebug().noquote() << tr("Cannot load %1.").arg(path);
        return;
    }
    m_strItemPath = path;
    m_pixPicture = Thumbnail(image.width(), image.height(), image);
    m_pixFitted = Thumbnail(width(), height(), m_pixPicture);
    update();
}

void PreviewArea::displayPixmap(const QPixmap &pixmap)
{
    m_pixPicture = Thumbnail(pixmap.width(), pixmap.height(), pixmap);
    update();
}

void PreviewArea::slotEditItem()
{
    if (!m_strItemPath.isEmpty())
        emit editItem(m_strItemPath);
}

void PreviewArea::slotOperateItem()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action && !m_strItemPath.isEmpty())
        emit operateItem(m_strItemPath, action->text());
}

void PreviewArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_pMenu->exec(event->globalPos());
}

void PreviewArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit showItem(m_strItemPath);
}

void PreviewArea::paintEvent(QPaintEvent *event)
{
    // Fitted anew on every paint, so the picture follows every change of size.
    m_pixFitted = Thumbnail(width(), height(), m_pixPicture);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixFitted);
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace QVViewer
