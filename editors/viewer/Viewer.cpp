/*
 * Keeps a list and a position in it, and steps through the list with wrap-around on keys and timer
 * ticks. Any user input stops the timer before the input is handled.
 */
#include "editors/viewer/Viewer.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace QVViewer {

namespace {
const int slideMilliseconds = 5000;
} // namespace

Viewer::Viewer(QWidget *parent)
    : PreviewArea(parent)
    , m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &Viewer::slotTimeOut);
    // Drops the area's own entries, so Edit and the operations are no longer offered.
    menu()->clear();
    menu()->addAction(QStringLiteral("&Slide show"), this, &Viewer::slotSlideShow);
}

bool Viewer::isSlideShowRunning() const
{
    return m_pTimer->isActive();
}

void Viewer::slotSetItems(const QList<QString> &items)
{
    m_listItems = items;
    const int shown = m_listItems.indexOf(itemPath());
    // Example: a 3-entry list that lacks the shown file gives 3; a forward step then goes to 0,
    // and a backward step goes to 2.
    m_nPosition = shown < 0 ? m_listItems.size() : shown;
}

void Viewer::slotSlideShow()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    else
        m_pTimer->start(slideMilliseconds);
}

void Viewer::slotShowNext()
{
    if (m_listItems.isEmpty())
        return;
    m_nPosition = m_nPosition + 1 < m_listItems.size() ? m_nPosition + 1 : 0;
    displayItem(m_listItems.at(m_nPosition));
}

void Viewer::slotShowPrevious()
{
    if (m_listItems.isEmpty())
        return;
    m_nPosition = m_nPosition > 0 ? m_nPosition - 1 : m_listItems.size() - 1;
    displayItem(m_listItems.at(m_nPosition));
}

void Viewer::slotTimeOut()
{
    // Each tick steps backward, the same way Space does.
    slotShowPrevious();
}

void Viewer::stopSlideShow()
{
    m_pTimer->stop();
}

void Viewer::mousePressEvent(QMouseEvent *event)
{
    stopSlideShow();
    // Passed on after the stop, so the area's own press handling still runs.
    PreviewArea::mousePressEvent(event);
}

void Viewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    stopSlideShow();
    // hideMe goes out before the area's own handling, which may then emit showItem for the shown
    // file.
    emit hideMe();
    PreviewArea::mouseDoubleClickEvent(event);
}

void Viewer::keyPressEvent(QKeyEvent *event)
{
    stopSlideShow();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        slotShowPrevious();
        break;
    case Qt::Key_PageUp:
        slotShowNext();
        break;
    case Qt::Key_Escape:
        emit hideMe();
        break;
    default:
        break;
    }
    // Unaccepted, so the parent sees every key too.
    QWidget::keyPressEvent(event);
}

} // namespace QVViewer
