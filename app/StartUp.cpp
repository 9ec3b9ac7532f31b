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
#include <QPointer>
#include <QSplashScreen>
#include <QTimer>
#include <QWindow>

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

namespace {

// Closes the splash once the window it stands for is on screen, from the
// event loop. QSplashScreen::finish() waits for that in an event loop of its
// own, which runs whatever the window's first show set off (a wait for the
// quotes service among it): the stay-on-top splash, and the rest of
// start-up, would wait for all of it, over a window that already works.
class SplashCloser : public QObject
{
public:
    SplashCloser(QSplashScreen *splash, QWindow *window)
        : QObject(splash)
        , m_pSplash(splash)
        , m_pWindow(window)
    {
        if (!window || window->isExposed()) {
            closeSplash();
            return;
        }
        window->installEventFilter(this);
        // A window system that never tells of the window does not keep the
        // splash up: as long as finish() would have waited.
        QTimer::singleShot(1000, this, &SplashCloser::closeSplash);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == m_pWindow && m_pWindow->isExposed())
            closeSplash();
        return false;
    }

private:
    void closeSplash()
    {
        if (m_bDone)
            return;
        m_bDone = true;
        if (m_pWindow)
            m_pWindow->removeEventFilter(this);
        m_pSplash->close();
        deleteLater();
    }

    QSplashScreen *m_pSplash;
    QPointer<QWindow> m_pWindow;
    bool m_bDone = false;
};

} // namespace

std::unique_ptr<OrvantaCreator> openWindow(QSplashScreen *splash)
{
    splash->showMessage(QObject::tr("Please, Wait ..."), Qt::AlignTop | Qt::AlignHCenter, Qt::white);
    splash->show();

    // Set before the window is built: its first show offers the
    // introduction, which shows these slides.
    QVWidgets::App *app = QVWidgets::App::theApp();
    app->setIntroductionSlides(introductionSlides(app->currentLanguage()));
    app->setFaceBookShareLink(faceBookShareLink());
    app->setTwitterShareLink(twitterShareLink());

    auto creator = std::make_unique<OrvantaCreator>(nullptr);
    // The main widget lies inside the top-level window; the splash waits
    // for the window that carries it (a child has no window of its own).
    QWidget *top = creator->window()->window();
    if (!top->windowHandle())
        top->createWinId();
    new SplashCloser(splash, top->windowHandle());

    app->setRemiderDelay(60000);
    app->callReminder(4, QVWidgets::App::TellReminder);
    return creator;
}

void startUpdateCheck(QVWidgets::Updater *updater)
{
    // What the check finds opens a window of the program's own.
    if (QVWidgets::App::theApp()->settingsValue(QStringLiteral("checkupdates"), true).toBool())
        QTimer::singleShot(0, updater, [updater] {
            QVWidgets::App::openOwnWindow(updater, [updater] { updater->slotUpdate(); });
        });
}

} // namespace Shell
