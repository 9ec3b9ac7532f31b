// Running quit_session, the program's window in a process of its own, as
// the quit tests do: in a home of the test's own on the offscreen platform,
// each run a process of its own, since a quit that never ends would leave
// it running.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace TestSupport {

// The environment of a session whose home, and XDG folders within it, is
// `home`.
inline QProcessEnvironment quitSessionEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// What `session` says on its standard output until it says it is ready,
// ends, or `patience` ms have gone.
inline QByteArray readUntilReady(QProcess &session, int patience)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (!said.contains("ready\n") && session.state() == QProcess::Running && clock.elapsed() < patience) {
        session.waitForReadyRead(500);
        said += session.readAllStandardOutput();
    }
    return said;
}

} // namespace TestSupport
