// The window move filter; see MoveFilter.h.

#include "chart/MoveFilter.h"

#include <QEvent>

namespace QVBexorView {

MoveFilter::MoveFilter(QObject *parent)
    : QObject(parent)
{
}

bool MoveFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::Move)
        emit positionChanged();
    return false;
}

} // namespace QVBexorView
