// QuitOnSignal: the program's way out, on SIGTERM, SIGINT or SIGHUP and
// when its last window closes (the menu's Quit and Ctrl+Q close them all).
//
// A desktop session that logs out, a terminal's Ctrl+C and a test that is
// done with the program all send a signal; quitting through the event loop
// lets the program save its window state and settings as on any other quit.
// The handler only writes a byte to a socket pair; the event loop reads it.
//
// A quit first ends every script run (ScriptRun::abortAll()), one the
// script debugger holds at a statement or one that loops for ever included,
// and every bulk update of the browser (BrowserUpdater::abortAll()): the
// main loop only gets control back once they are over. It then ends
// every event loop at once, nested ones included (a box's, a download's,
// the debugger's), and none starts any more. The toolkit's own quit on the
// last window is a posted event instead, which any nested loop that starts
// before its delivery throws away: the windows are gone, and the program
// would run on, idle, and save nothing.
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
    void slotLastWindowClosed();
    void quit();

    QSocketNotifier *m_pNotifier = nullptr;
    bool m_bMainLoop = false;
    bool m_bPending = false;
};
