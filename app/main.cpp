// Orvanta: technical analysis of end-of-day stock prices.
//
// Start-up runs in a fixed order: the application object with its settings
// and folders, the sample data, the style sheet, the web-view prototype, the
// splash screen with its loading count, the language, then the window, and
// the silent update check once the window is on screen (it waits for the
// maker's site, which must never keep the window away). Quitting (the menu, the last window closed, or
// SIGTERM from a session logout) saves the window state on aboutToQuit.

#include "app/OrvantaCreator.h"
#include "app/QuitOnSignal.h"
#include "app/ShellResources.h"
#include "app/StartUp.h"

#include "chart/ChartResources.h"

#include "data/Informator.h"
#include "data/StorageCleanup.h"

#include "editors/stylesheet/CssEditor.h"

#include "indicators/IndicatorFactory.h"

#include "scripting/Scripting.h"

#include "widgets/App.h"
#include "widgets/LockWaitNotice.h"
#include "widgets/Updater.h"
#include "widgets/WebView.h"

#include <QIcon>
#include <QSplashScreen>

#include <csignal>

int main(int argc, char *argv[])
{
    // A file written past the size limit (ulimit -f) fails with "File too
    // large" and says so, instead of ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QVWidgets::App app(argc, argv, QStringLiteral("Velmora"), QStringLiteral("Orvanta2"));
    // Held for the program's life; the first instance on the storage folder
    // removes what a save cut short left there, before anything is saved.
    const auto storageClaim = QVBexorData::StorageCleanup::claim(QVBexorData::Informator::storagePath());
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velmora.example"));
    QuitOnSignal quitOnSignal;
    Shell::initResources();
    // The chart library holds the predefined templates the main window offers.
    QVBexorView::ChartResources::registerResources();
    QVBexorView::IndicatorFactory::install();
    QVBexorView::Scripting::install();
    QVWidgets::CssEditor::install();
    QVWidgets::LockWaitNotice::install();

    OrvantaCreator::initSupportData();

    app.setStyleSheet(Shell::styleSheet());

    // Every web view of the program is a clone of this one; it is never deleted.
    QVWidgets::WebViewCreator::setWebView(new QVWidgets::NativeWebView);

    QSplashScreen splash(QPixmap(QStringLiteral(":/appsplash.png")));
    splash.setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    splash.showMessage(QObject::tr("Please, Wait ..."), Qt::AlignTop | Qt::AlignHCenter, Qt::white);
    splash.show();
    Shell::loadModules(&splash);
    splash.hide();

    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/app.png"))));

    Shell::applyStoredLanguage();

    QVWidgets::Updater updater(true, nullptr);

    const std::unique_ptr<OrvantaCreator> creator = Shell::openWindow(&splash);
    Shell::startUpdateCheck(&updater);

    const int result = quitOnSignal.exec();
    creator->saveSettings();
    return result;
}
