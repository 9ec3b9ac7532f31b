// A second process for the single-instance tests.
//
//   singleapp_helper first <key>
//       prints "running 0" or "running 1", then "message <base64 of UTF-8>"
//       for each message it receives; ends after the message "quit".
//   singleapp_helper send <key> <base64 of UTF-8>
//       prints "running 0|1" and "sent 0|1".
//
// Messages travel in Base64 so that the C locale of the tests cannot touch
// their characters on the command line.

#include "VTools/SingleAppCheck.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    QTextStream out(stdout);
    VTools::SingleAppCheck check(arguments.at(2));
    out << "running " << int(check.isRunning()) << Qt::endl;

    if (arguments.at(1) == "send" && arguments.size() > 3) {
        const QString message = QString::fromUtf8(QByteArray::fromBase64(arguments.at(3).toLatin1()));
        out << "sent " << int(check.sendMessage(message)) << Qt::endl;
        return 0;
    }
    if (arguments.at(1) != "first" || check.isRunning())
        return 1;
    QObject::connect(&check, &VTools::SingleAppCheck::messageAvailable, [&out](const QString &message) {
        out << "message " << message.toUtf8().toBase64() << Qt::endl;
        if (message == "quit")
            QCoreApplication::quit();
    });
    return app.exec();
}
