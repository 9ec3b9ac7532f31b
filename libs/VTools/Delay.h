// Waiting without freezing: VTools::delay() and VTools::Delay block their
// caller for a number of milliseconds while the event loop goes on delivering
// every kind of event (painting, input, network replies, timers).
//
// Both run a nested event loop on the calling thread, which must have an
// event dispatcher; code that calls them must allow re-entry.
#pragma once

#include <QEventLoop>
#include <QObject>

namespace VTools {

// Returns after `ms` milliseconds; delay(0) returns once the loop has gone
// through the events already pending. A negative time counts as 0.
void delay(int ms);

// A waiting object with its own event loop; it can wait again after each
// wait() returns. Callers build it on the stack without a parent.
class Delay : public QObject
{
    Q_OBJECT

public:
    explicit Delay(QObject *parent = nullptr);

    // Returns after `ms` milliseconds (a negative time counts as 0).
    void wait(int ms);

public slots:
    // Ends the object's event loop with the code 0.
    void slotUnblock();

private:
    QEventLoop m_loop;
};

} // namespace VTools
