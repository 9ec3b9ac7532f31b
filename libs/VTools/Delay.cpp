/*
 * Blocks the caller in a nested event loop until a single-shot timer ends it.
 */
#include "VTools/Delay.h"

#include <QTimer>

#include <algorithm>

namespace VTools {

void delay(int ms)
{
    QEventLoop loop;
    // The timer is bound to this loop, so only this loop quits.
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

Delay::Delay(QObject *parent)
    : QObject(parent)
{
}

void Delay::wait(int ms)
{
    QTimer::singleShot(std::max(ms, 0), this, &Delay::slotUnblock);
    m_loop.exec();
}

void Delay::slotUnblock()
{
    m_loop.exit(0);
}

} // namespace VTools
