// Orvanta: technical analysis of end-of-day stock prices.

#include "app/QuitOnSignal.h"
#include "widgets/App.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    QVWidgets::App app(argc, argv, QStringLiteral("Velmora"), QStringLiteral("Orvanta2"));
    app.setApplicationVersion(QStringLiteral("2.0"));
    QuitOnSignal quitOnSignal;

    QMainWindow window;
    window.setObjectName(QStringLiteral("Orvanta"));
    window.setWindowTitle(QStringLiteral("Orvanta"));
    window.resize(1024, 700);
    window.show();

    return app.exec();
}
