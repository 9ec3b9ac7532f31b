#include "app/OV1DropArea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

OV1DropArea::OV1DropArea(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("DropArea"));
    setAcceptDrops(true);
    setAlignment(Qt::AlignTop);
    // The heading wraps within the room the style leaves inside the
    // picture's frame rather than running out of it.
    setWordWrap(true);
    setFixedSize(300, 260);
    setText(QStringLiteral("<BODY BGCOLOR=#000000><FONT COLOR=white><CENTER><H3>Drop the Orvanta1 application "
                           "folder<br>here</H3><CENTER>"));
}

void OV1DropArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void OV1DropArea::dropEvent(QDropEvent *event)
{
    emit urlsDropped(event->mimeData()->urls());
}
