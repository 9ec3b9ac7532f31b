// QuitOnSignal: ends the event loop cleanly on SIGTERM, SIGINT or SIGHUP.
//
// A desktop session that logs out, a terminal's Ctrl+C and a test that is
// done with the program all send a signal; quitting through the event loop
// lets the program save its window state and settings as on any other quit.
// The handler only writes a byte to a socket pair; the event loop reads it.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

private:
    void slotSignalled();

    QSocketNotifier *m_pNotifier = nullptr;
};
