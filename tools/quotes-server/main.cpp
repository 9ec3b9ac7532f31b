// quotes-server: Orvanta's loopback quotes service and maker's web site.
//
//   quotes-server [--port N] [--data DIR]
//
// Listens on 127.0.0.1 only (port 8642 by default; 0 picks a free one) and
// serves the data folder DIR (the bundled sample data by default). The
// first line on standard output names the address; then one line per
// request: the request line as received, "->", the status and the body size.
// SIGTERM and SIGINT end it through its event loop, like a return from main,
// so that a sanitized build checks it for leaks when a test stops it.

#include "HttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Control characters of a request line are shown as \xNN, so that a
// client cannot write into the terminal that shows the log.
QByteArray printable(const QByteArray &text)
{
    QByteArray out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// The handler only writes a byte; the event loop reads it and quits.
void quitOnSignal(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quotes-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orvanta's loopback quotes service and maker's web site."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("8642"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Data folder to serve."),
                                        QStringLiteral("dir"),
                                        QStringLiteral(QUOTES_SERVER_SAMPLE_DATA));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "quotes-server: not a port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    const QString data = QFileInfo(parser.value(dataOption)).absoluteFilePath();
    if (!QFileInfo(data).isDir()) {
        std::fprintf(stderr, "quotes-server: no data folder: %s\n", qPrintable(data));
        return 2;
    }

    HttpServer server(data);
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "quotes-server: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &HttpServer::requestServed,
                     [](const QByteArray &line, int status, qint64 size) {
                         printLine(printable(line) + " -> " + QByteArray::number(status) + ' '
                                   + QByteArray::number(size));
                     });
    printLine("quotes-server: listening on http://127.0.0.1:" + QByteArray::number(server.port())
              + " (data: " + QDir::toNativeSeparators(data).toLocal8Bit() + ')');
    quitOnSignal(app);
    return app.exec();
}
