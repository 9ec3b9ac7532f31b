#include "app/StartUp.h"

#include "app/ExternalLinks.h"
#include "app/OrvantaCreator.h"

#include "widgets/App.h"
#include "widgets/TranslationsManager.h"
#include "widgets/Updater.h"

#include <QCoreApplication>
#include <QLocale>
#include <QElapsedTimer>
#include <QFile>
#include <QSplashScreen>
#include <QTimer>

namespace Shell {

QString languageCode(const QString &value)
{
    for (const char *code : {"de", "ru", "es", "zh_CN"})
        if (value.contains(QLatin1String(code)))
            return QLatin1String(code);
    return QStringLiteral("en");
}

QString applyStoredLanguage()
{
    const QString code = languageCode(
        QVWidgets::App::theApp()->settingsValue(QStringLiteral("Language"), QLocale::system().name()).toString());
    QVWidgets::TranslationsManager::instance()->setTranslation(code);
    return code;
}

QString styleSheetFrom(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    QString text = QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
    text.replace(QLatin1String("../OVStyle/"), QLatin1String(":/OVStyle/"));
    return text;
}

QString styleSheet()
{
    QFile file(QStringLiteral(":/OVStyle/simple.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return styleSheetFrom(file.readAll());
}

QString loadingMessage(int count)
{
    return QStringLiteral("<FONT COLOR=white><H1>Loading modules: %1%</H1></FONT>").arg(count);
}

void loadModules(QSplashScreen *splash, int stepMs)
{
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    for (;;) {
        // One step per turn at most, so the count never skips a value.
        if (timer.elapsed() >= stepMs) {
            timer.restart();
            ++count;
        }
        splash->showMessage(loadingMessage(count), Qt::AlignTop | Qt::AlignHCenter, Qt::white);
        QCoreApplication::processEvents();
        if (count >= 100)
            return;
    }
}

QStringList introductionSlides(const QString &code)
{
    const bool own = code == QLatin1String("en") || code == QLatin1String("de")
                     || code == QLatin1String("ru");
    return QVWidgets::App::defaultIntroductionSlides(own ? code : QStringLiteral("en"));
}

namespace {
QString productPage()
{
    return makerPage(QStringLiteral("/apps/orvanta2.html"));
}
} // namespace

QString faceBookShareLink()
{
    return sitePage(QStringLiteral("SocialSiteUrl"), QStringLiteral("/sharer/sharer.php?s=100&p[url]="))
           + productPage() + QStringLiteral("&p[images][0]=") + makerPage(QStringLiteral("/apps/orvanta2-172.png"))
           + QStringLiteral("&p[title]=Orvanta2 &p[summary]=Orvanta2 - Stock exchanges analysis tool");
}

QString twitterShareLink()
{
    return sitePage(QStringLiteral("TwitterSiteUrl"),
                    QStringLiteral("/home?status=Orvanta2 - Stock exchanges analysis tool%20Download:%20"))
           + productPage();
}

std::unique_ptr<OrvantaCreator> openWindow(QSplashScreen *splash)
{
    splash->showMessage(QObject::tr("Please, Wait ..."), Qt::AlignTop | Qt::AlignHCenter, Qt::white);
    splash->show();

    auto creator = std::make_unique<OrvantaCreator>(nullptr);
    // The main widget lies inside the top-level window; the splash waits
    // for the window that carries it (a child has no window of its own).
    splash->finish(creator->window()->window());

    QVWidgets::App *app = QVWidgets::App::theApp();
    app->setIntroductionSlides(introductionSlides(app->currentLanguage()));
    app->setFaceBookShareLink(faceBookShareLink());
    app->setTwitterShareLink(twitterShareLink());
    app->setRemiderDelay(60000);
    app->callReminder(4, QVWidgets::App::TellReminder);
    return creator;
}

void startUpdateCheck(QVWidgets::Updater *updater)
{
    if (QVWidgets::App::theApp()->settingsValue(QStringLiteral("checkupdates"), true).toBool())
        QTimer::singleShot(0, updater, &QVWidgets::Updater::slotUpdate);
}

} // namespace Shell
