// QuitOnSignal: ends the event loop cleanly on SIGTERM, SIGINT or SIGHUP.
//
// A desktop session that logs out, a terminal's Ctrl+C and a test that is
// done with the program all send a signal; quitting through the event loop
// lets the program save its window state and settings as on any other quit.
// The handler only writes a byte to a socket pair; the event loop reads it.
//
// A signal that comes during start-up, before the main loop runs, is kept
// until exec() starts the loop: a quit then would be forgotten, because the
// main loop begins afresh, and the program would not end.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

    // Runs the application's main loop (QCoreApplication::exec()); it ends
    // at once when a signal came before.
    int exec();

private:
    void slotSignalled();

    QSocketNotifier *m_pNotifier = nullptr;
    bool m_bMainLoop = false;
    bool m_bPending = false;
};
