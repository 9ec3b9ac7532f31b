/*
 * Shows the annotated picture stretched to the widget's size under a half-transparent labelled
 * band and an overlay from resources, and turns a left-button drag into a file drag. A press
 * records its point; a move past the platform's drag distance calls startDrag, which writes the
 * picture through PngFile under the first numbered name of the work directory that takes it and
 * hands that file's local URL to a copy drag. slotSetPixmap replaces the picture and repaints; a
 * null picture starts no drag.
 */
#include "editors/imagenote/NoteEditDragPreview.h"

#include "editors/EditorResources.h"
#include "editors/imagenote/PngFile.h"
#include "widgets/App.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace QVWidgets {

namespace {

// Attempt numbers run from 0 through 31, so 32 names are tried before giving up.
constexpr int LastAttempt = 31;

} // namespace

NoteEditDragPreview::NoteEditDragPreview(QWidget *parent)
    : QWidget(parent)
{
    initEditorResources();
    setMinimumSize(60, 50);
}

void NoteEditDragPreview::slotSetPixmap(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

QString NoteEditDragPreview::dragFileName(const QString &folder, int attempt)
{
    // Attempt 0 adds no number: with folder "/w/", attempt 0 gives "/w/BrantletDrag.png" and
    // attempt 3 gives "/w/BrantletDrag3.png"; the folder is joined with no separator added.
    return folder + QStringLiteral("BrantletDrag") +
           (attempt == 0 ? QString() : QString::number(attempt)) + QStringLiteral(".png");
}

QString NoteEditDragPreview::writeDragFile() const
{
    // An empty file offered to a mail or chat window would arrive as a
    // broken attachment: better no drag at all.
    if (m_picture.isNull())
        return QString();
    const QString folder = App::workDirectory();
    // The first name PngFile::write accepts wins; a name that fails moves the loop on to the next.
    for (int attempt = 0; attempt <= LastAttempt; ++attempt) {
        const QString path = dragFileName(folder, attempt);
        if (PngFile::write(m_picture, path))
            return path;
    }
    qDebug() << "NoteEditDragPreview: no drag file could be written in" << folder;
    return QString();
}

bool NoteEditDragPreview::startDrag()
{
    const QString path = writeDragFile();
    if (path.isEmpty())
        return false;

    auto *data = new QMimeData;
    // The drop target receives only the file's local URL, not the picture's bytes.
    data->setUrls({QUrl::fromLocalFile(path)});
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    drag->exec(Qt::CopyAction);
    // exec has returned once the drop or cancel is over, so the drag object is only released later
    // through the event loop.
    drag->deleteLater();
    return true;
}

void NoteEditDragPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
    QWidget::mousePressEvent(event);
}

void NoteEditDragPreview::mouseMoveEvent(QMouseEvent *event)
{
    // Distance is measured from the last left press: moving 3 right and 2 down gives 5, which
    // starts a drag only when the platform's drag distance is below 5.
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPosition).manhattanLength() > QApplication::startDragDistance())
        startDrag();
    QWidget::mouseMoveEvent(event);
}

void NoteEditDragPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // A QRect built from two corners includes both, so the band spans the full width and rows 0 to
    // 14, 15 pixels tall.
    const QRect band(QPoint(0, 0), QPoint(width() - 1, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 127));
    painter.drawRect(band);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(band, Qt::AlignCenter, tr("Drag"));

    // Drawn last and stretched over the whole widget, this pixmap lies over both the picture and
    // the band.
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/steklo.png")));
}

} // namespace QVWidgets
