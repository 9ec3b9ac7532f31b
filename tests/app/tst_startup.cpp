// Start-up steps: the style sheet pointed at the resources, the splash
// screen's loading count, the introduction slides per language, the share
// links, the window's first show over a long stored list whatever the
// quotes service does; and the ways out: signals, the menu, Ctrl+Q, the
// last window.

#include "widgets/App.h"

#include "app/MainWidget.h"
#include "app/Orvanta.h"
#include "app/OrvantaCreator.h"
#include "app/OVHybridWidget.h"
#include "app/QuitOnSignal.h"
#include "app/ShellResources.h"
#include "app/StartUp.h"

#include "browser/StorageBrowser.h"
#include "chart/ChartResources.h"
#include "chart/ChartView.h"
#include "chart/ViewsContainer.h"
#include "data/Informator.h"
#include "indicators/IndicatorFactory.h"
#include "scripting/ScriptRun.h"
#include "scripting/Scripting.h"
#include "scripting/UserExpert.h"
#include "scripting/UserIndicator.h"
#include "widgets/ComboProgress.h"
#include "widgets/HelpDialog.h"

#include "widgets/TranslationsManager.h"
#include "widgets/Updater.h"

#include "QuitSession.h"

#include "support/DialogAnswers.h"
#include "support/PriceWalk.h"
#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWindow>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace {

// Stores `count` series S000, S001, ... of `bars` day bars each, none of them
// known to the fundamentals database, and the browser's last list naming
// them; the series of an earlier call go.
void storeSeries(int count, int bars)
{
    const QString storage = QVBexorData::Informator::storagePath();
    QDir folder(storage);
    for (const QString &file : folder.entryList({QStringLiteral("S*.csv")}, QDir::Files))
        QVERIFY(folder.remove(file));
    const std::unique_ptr<QVBexorData::Reader> walk(TestSupport::priceWalk(bars, 7, QDate(1990, 1, 1)));
    const QString first = storage + QStringLiteral("S000.csv");
    QVERIFY(walk->exportToFile(first));
    QStringList symbols{QStringLiteral("S000")};
    for (int i = 1; i < count; ++i) {
        symbols << QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(QFile::copy(first, storage + symbols.last() + QStringLiteral(".csv")));
    }
    QVERIFY(TestSupport::writeFile(QVBexorBrowser::StorageBrowser::lastKnownSymbolsPath(),
                                   symbols.join(QLatin1Char(';')).toLatin1()));
}

// Runs `action` once on the first visible top-level widget of the class
// `className`, looked at every 10 ms for as long as the returned timer
// lives (so an action that never ran cannot outlive what it refers to).
std::unique_ptr<QTimer> watchForWindow(const char *className, std::function<void(QWidget *)> action)
{
    auto timer = std::make_unique<QTimer>();
    QTimer *raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, className, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits(className)) {
                raw->stop();
                action(widget);
                return;
            }
        }
    });
    timer->start(10);
    return timer;
}

// Watches the first show of the program's top-level window and names every
// object of its widget tree deleted while the window is shown. The window
// goes through copies of its widgets' lists of children as it shows them,
// so an object deleted during the show is read after it was freed.
class ShowWatch : public QObject
{
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    // "child of <parent class> <parent name>" for each object deleted.
    QStringList deleted;
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType()) {
            connect(static_cast<QChildEvent *>(event)->child(), &QObject::destroyed, this,
                    &ShowWatch::slotDestroyed, Qt::UniqueConnection);
        } else if (event->type() == QEvent::Show && watched->isWidgetType() && !shown) {
            QWidget *top = static_cast<QWidget *>(watched)->window();
            if (qobject_cast<OVHybridWidget *>(top)) {
                // Children are shown before their parents: the top-level
                // window's own show event ends its show.
                m_pShowing = top == watched ? nullptr : top;
                shown = top == watched;
            }
        }
        return false;
    }

private:
    void slotDestroyed(QObject *object)
    {
        // The object has become a plain QObject by now; its parent is whole.
        QObject *parent = object->parent();
        if (!m_pShowing || !parent || !parent->isWidgetType()
            || static_cast<QWidget *>(parent)->window() != m_pShowing)
            return;
        deleted << QStringLiteral("child of %1 \"%2\"")
                       .arg(QLatin1String(parent->metaObject()->className()), parent->objectName());
    }

    QWidget *m_pShowing = nullptr;
};

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Shell::initResources();
        // Only addresses are built here; nothing is loaded.
        for (const char *key : {"MakerSiteUrl", "SocialSiteUrl", "TwitterSiteUrl"})
            QVWidgets::App::theApp()->setSettingsValue(key, "http://127.0.0.1:8642");
    }

    void styleSheetText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("references") << QByteArray("a { border-image: url(../OVStyle/x.png); } b { image: url(../OVStyle/y.png); }")
                                    << "a { border-image: url(:/OVStyle/x.png); } b { image: url(:/OVStyle/y.png); }";
        QTest::newRow("case-sensitive") << QByteArray("url(../ovstyle/x.png)") << "url(../ovstyle/x.png)";
        QTest::newRow("up to a NUL byte") << QByteArray("a {}\0b {}", 9) << "a {}";
        QTest::newRow("Latin-1") << QByteArray("/* \xe9 */") << QString::fromUtf8("/* \xc3\xa9 */");
        QTest::newRow("empty") << QByteArray() << "";
    }

    void styleSheetText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Shell::styleSheetFrom(bytes), text);
    }

    void bundledStyleSheetPointsAtExistingPictures()
    {
        const QString sheet = Shell::styleSheet();
        QVERIFY(sheet.contains("QPushButton#MenuPanelSettings"));
        QVERIFY(!sheet.contains("../OVStyle/"));
        QRegularExpression url("url\\((:/OVStyle/[^)]+)\\)");
        int found = 0;
        for (auto match = url.globalMatch(sheet); match.hasNext(); ++found) {
            const QString picture = match.next().captured(1);
            QVERIFY2(QFile::exists(picture), qPrintable(picture));
        }
        QVERIFY(found > 10);
    }

    void shellPicturesExist()
    {
        for (const char *picture : {":/appsplash.png", ":/app.png", ":/OVStyle/Background_15.png",
                                    ":/pix/fen.bmp", ":/pix/fde.bmp", ":/pix/fru.bmp",
                                    ":/pix/feedback.png", ":/pix/recommend.png"})
            QVERIFY2(!QPixmap(QLatin1String(picture)).isNull(), picture);
        QCOMPARE(QPixmap(":/pix/fde.bmp").size(), QSize(24, 18));
    }

    void loadingCountShowsEveryValueUpTo100()
    {
        QSplashScreen splash(QPixmap(":/appsplash.png"));
        QStringList messages;
        connect(&splash, &QSplashScreen::messageChanged, [&messages](const QString &message) {
            if (messages.isEmpty() || messages.last() != message)
                messages << message;
        });
        Shell::loadModules(&splash, 1);
        QCOMPARE(messages.size(), 101);
        for (int i = 0; i <= 100; ++i)
            QCOMPARE(messages.at(i), Shell::loadingMessage(i));
        QCOMPARE(messages.last(), QStringLiteral("<FONT COLOR=white><H1>Loading modules: 100%</H1></FONT>"));
    }

    void introductionSlides_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("en") << "en" << "en";
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("ru") << "ru" << "ru";
        QTest::newRow("es") << "es" << "en";
        QTest::newRow("zh_CN") << "zh_CN" << "en";
        QTest::newRow("de_AT is not exactly de") << "de_AT" << "en";
    }

    void introductionSlides()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        const QStringList slides = Shell::introductionSlides(language);
        QCOMPARE(slides, QVWidgets::App::defaultIntroductionSlides(word));
        QCOMPARE(slides.size(), 12);
        for (const QString &slide : slides)
            QVERIFY2(QFile::exists(slide), qPrintable(slide));
    }

    // Below its title and line each slide shows a sketch of its own subject:
    // every two slides' sketches differ in a good part of the field, and a
    // slide's sketch is the same in every language (it holds no words).
    void eachSlideShowsItsOwnSketch()
    {
        const QRect field(60, 200, 520, 220);
        auto sketch = [&field](const QString &code, int n) {
            return QImage(QStringLiteral(":/slides/%1/slide%2.jpg").arg(code).arg(n, 2, 10, QLatin1Char('0')))
                .copy(field)
                .convertToFormat(QImage::Format_RGB32);
        };
        // The share of pixels in which two pictures differ by more than a
        // tenth of a channel's range, in percent.
        auto differing = [](const QImage &a, const QImage &b) {
            int n = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    if (qAbs(qRed(p) - qRed(q)) > 25 || qAbs(qGreen(p) - qGreen(q)) > 25
                        || qAbs(qBlue(p) - qBlue(q)) > 25)
                        ++n;
                }
            return 100.0 * n / (a.width() * a.height());
        };
        QList<QImage> english;
        for (int n = 1; n <= 12; ++n) {
            english << sketch(QStringLiteral("en"), n);
            QCOMPARE(english.last().size(), field.size());
            for (const char *code : {"de", "ru"})
                QVERIFY2(differing(english.last(), sketch(QLatin1String(code), n)) < 1.0,
                         qPrintable(QStringLiteral("slide %1 in %2").arg(n).arg(QLatin1String(code))));
        }
        for (int i = 0; i < 12; ++i)
            for (int j = i + 1; j < 12; ++j) {
                const double percent = differing(english.at(i), english.at(j));
                QVERIFY2(percent >= 6.0, qPrintable(QStringLiteral("slides %1 and %2 differ in %3% of the field")
                                                         .arg(i + 1)
                                                         .arg(j + 1)
                                                         .arg(percent, 0, 'f', 1)));
            }
    }

    void shareLinks()
    {
        QCOMPARE(Shell::faceBookShareLink(),
                 QStringLiteral("http://127.0.0.1:8642/sharer/sharer.php?s=100&p[url]=http://127.0.0.1:8642/apps/orvanta2.html"
                                "&p[images][0]=http://127.0.0.1:8642/apps/orvanta2-172.png"
                                "&p[title]=Orvanta2 &p[summary]=Orvanta2 - Stock exchanges analysis tool"));
        QVERIFY(Shell::twitterShareLink().endsWith(
            "/home?status=Orvanta2 - Stock exchanges analysis tool%20Download:%20http://127.0.0.1:8642/apps/orvanta2.html"));
    }

    void languageCode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("de_AT") << "de_AT" << "de";
        QTest::newRow("de_DE") << "de_DE" << "de";
        QTest::newRow("ru_RU") << "ru_RU" << "ru";
        QTest::newRow("pt_BR") << "pt_BR" << "en";
        QTest::newRow("fr") << "fr" << "en";
        QTest::newRow("es") << "es" << "es";
        QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
        QTest::newRow("en_DE: upper case does not match") << "en_DE" << "en";
        QTest::newRow("ru and de: de first") << "ru_de" << "de";
        QTest::newRow("empty") << "" << "en";
    }

    void languageCode()
    {
        QFETCH(QString, value);
        QFETCH(QString, code);
        QCOMPARE(Shell::languageCode(value), code);
    }

    void storedLanguageIsInstalledAndStoredBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr becomes en") << "fr" << "en";
        QTest::newRow("de_AT becomes de") << "de_AT" << "de";
        QTest::newRow("es is kept without catalogues") << "es" << "es";
    }

    void storedLanguageIsInstalledAndStoredBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QVWidgets::App *app = QVWidgets::App::theApp();
        app->setSettingsValue("Language", stored);
        QCOMPARE(Shell::applyStoredLanguage(), code);
        QCOMPARE(app->settingsValue("Language").toString(), code);
        QCOMPARE(QVWidgets::TranslationsManager::instance()->currentLanguage(), code);
        QVWidgets::TranslationsManager::instance()->setTranslation("en");
    }

    // The window is built and shown with the browser's last list naming many
    // series the fundamentals database does not know: the browser opens the
    // remembered row and the chart asks the quotes service for the company's
    // name, waiting for the answer in an event loop. Nothing of the window
    // may go while it is being shown, whatever the service does; once it is
    // on screen the chart shows the remembered series. Each row starts the
    // window several times.
    void firstShowOverALongList_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("starts");
        QTest::newRow("200 series, closed port") << 200 << 6000 << "closed" << 10;
        QTest::newRow("30 series, closed port") << 30 << 6000 << "closed" << 4;
        QTest::newRow("one series, closed port") << 1 << 6000 << "closed" << 2;
        QTest::newRow("30 series, a slow service answering 500") << 30 << 1000 << "slow error" << 2;
        QTest::newRow("30 series, a slow service answering empty pages") << 30 << 1000 << "slow empty" << 2;
    }

    void firstShowOverALongList()
    {
        QFETCH(int, series);
        QFETCH(int, bars);
        QFETCH(QString, service);
        QFETCH(int, starts);
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        OrvantaCreator::initSupportData();
        // The introduction offered after the first show would wait for a user.
        QVWidgets::App::theApp()->setSettingsValue("NeverShowItAgain", true);
        storeSeries(series, bars);
        if (QTest::currentTestFailed())
            return;

        const auto closeSites = qScopeGuard([] { TestSupport::pointSitesAt(TestSupport::closedPortUrl()); });
        std::unique_ptr<TestSupport::ReplyServer> server;
        if (service != QLatin1String("closed")) {
            const QByteArray status = service == QLatin1String("slow error") ? "500 Internal Server Error" : "200 OK";
            server = std::make_unique<TestSupport::ReplyServer>([status](QTcpSocket *socket, const QByteArray &) {
                if (socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                QTimer::singleShot(40, socket, [socket, status] {
                    TestSupport::ReplyServer::reply(socket, status, QByteArray());
                });
            });
            TestSupport::pointSitesAt(server->baseUrl());
        }

        for (int start = 0; start < starts; ++start) {
            std::unique_ptr<ShowWatch> watch(new ShowWatch);
            OrvantaCreator creator;
            std::unique_ptr<OVHybridWidget> top(creator.topLevelWindow());
            std::unique_ptr<MainWidget> main(creator.mainWidget());
            QVERIFY(watch->shown);
            const QString deleted = watch->deleted.join(QStringLiteral(", "));
            QVERIFY2(deleted.isEmpty(), qPrintable(QStringLiteral("start %1, deleted during the show: %2")
                                                       .arg(start + 1)
                                                       .arg(deleted)));
            watch.reset();
            QVERIFY(top->isVisible());
            QVBexorView::ViewsContainer *area = main->mainWindow()->workArea();
            QTRY_COMPARE(area->reader()->symbol(), QStringLiteral("S000"));
            QCOMPARE(area->reader()->numberOfQuotes(), bars);
        }
    }

    // A start over many stored series unknown to the fundamentals database,
    // with a service that never answers or answers slowly: the window is on
    // screen within a few seconds, not after one wait per row, and the
    // remembered series is shown.
    void windowComesUpBeforeTheFundamentals_data()
    {
        QTest::addColumn<int>("answerMs");
        QTest::newRow("a service that never answers") << -1;
        QTest::newRow("a service answering after a second") << 1000;
    }

    void windowComesUpBeforeTheFundamentals()
    {
        QFETCH(int, answerMs);
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        OrvantaCreator::initSupportData();
        QVWidgets::App::theApp()->setSettingsValue("NeverShowItAgain", true);
        QVWidgets::App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 2);
        const auto restore = qScopeGuard([] {
            QVWidgets::App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 15);
            TestSupport::pointSitesAt(TestSupport::closedPortUrl());
        });
        storeSeries(50, 200);
        if (QTest::currentTestFailed())
            return;
        TestSupport::ReplyServer server([answerMs](QTcpSocket *socket, const QByteArray &) {
            if (answerMs < 0 || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            QTimer::singleShot(answerMs, socket, [socket] {
                TestSupport::ReplyServer::reply(socket, "500 Internal Server Error", QByteArray());
            });
        });
        TestSupport::pointSitesAt(server.baseUrl());

        QElapsedTimer clock;
        clock.start();
        OrvantaCreator creator;
        std::unique_ptr<OVHybridWidget> top(creator.topLevelWindow());
        std::unique_ptr<MainWidget> main(creator.mainWidget());
        QVERIFY(top->isVisible());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("the window came after %1 ms").arg(clock.elapsed())));
        auto *browser = main->findChild<QVBexorBrowser::StorageBrowser *>();
        QVERIFY(browser);
        QCOMPARE(browser->symbols().size(), 50);
        QVBexorView::ViewsContainer *area = main->mainWindow()->workArea();
        QTRY_COMPARE(area->reader()->symbol(), QStringLiteral("S000"));
    }

    // A window the program opens of its own accord never runs inside a
    // script's run: the run holds the user's input back until it is over,
    // and the run could only be over once the window was closed. Whatever
    // the window is, it waits for the run (a start() of the restored chart
    // that takes a while, handling events as it goes), then opens and
    // answers Escape; the reminder counts the run once.
    void ownWindowsWaitForAScriptRun_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("the introduction offered on start") << "introduction" << "QVWidgets::HelpDialog";
        QTest::newRow("the reminder") << "reminder" << "QVWidgets::TellReminderDialog";
        QTest::newRow("the start-up update check finding a newer version")
            << "update check" << "QVWidgets::UpdaterDialog";
    }

    void ownWindowsWaitForAScriptRun()
    {
        QFETCH(QString, window);
        QFETCH(QString, dialogClass);
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        QVBexorView::Scripting::install();
        QVWidgets::App *app = QVWidgets::App::theApp();
        app->setSettingsValue("NeverShowItAgain", false);
        app->setSettingsValue("AutoReminder", true);
        app->setSettingsValue("AutoReminderCount", 4);
        const auto restore = qScopeGuard([app] {
            app->setSettingsValue("NeverShowItAgain", true);
            app->setSettingsValue("AutoReminder", false);
            TestSupport::pointSitesAt(TestSupport::closedPortUrl());
        });
        TestSupport::ReplyServer site([](QTcpSocket *socket, const QByteArray &) {
            TestSupport::ReplyServer::reply(socket, "200 OK", "OV:1.1.01.01.2099\n");
        });
        TestSupport::pointSitesAt(site.baseUrl());
        QVWidgets::Updater updater(true, nullptr);

        // What the window met when it opened, and how it went.
        QPointer<QDialog> dialog;
        bool openedInsideTheRun = false;
        bool stuck = false;
        const QByteArray className = dialogClass.toLatin1();
        bool seen = false;
        const auto watch = watchForWindow(className.constData(), [&](QWidget *shown) {
            seen = true;
            dialog = qobject_cast<QDialog *>(shown);
            openedInsideTheRun = QVBexorView::ScriptRun::depth() > 0;
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        // A window that Escape did not close stays up, above the run: it is
        // ended here, or the test would wait for ever.
        QElapsedTimer sinceShown;
        QTimer guard;
        connect(&guard, &QTimer::timeout, &guard, [&] {
            if (!dialog || !dialog->isVisible())
                return;
            if (!sinceShown.isValid())
                sinceShown.start();
            else if (sinceShown.elapsed() > 3000) {
                stuck = true;
                dialog->reject();
            }
        });
        guard.start(50);

        if (window == QLatin1String("introduction")) {
            app->showHelpOnStart();
        } else if (window == QLatin1String("reminder")) {
            app->setRemiderDelay(100);
            app->callTellReminder(4);
        } else {
            Shell::startUpdateCheck(&updater);
        }
        QScriptEngine engine;
        engine.setProcessEventsInterval(20);
        QVBexorView::ScriptRun::begin(&engine, false);
        engine.evaluate(QStringLiteral("var t = Date.now(); while (Date.now() - t < 1500) {}"));
        const QVBexorView::ScriptRun::Outcome outcome = QVBexorView::ScriptRun::end();
        QVERIFY(!outcome.timedOut);

        // The reminder and the update check delete their window once it
        // is closed.
        QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), 10000);
        QVERIFY(!openedInsideTheRun);
        QVERIFY(!stuck);
        if (window == QLatin1String("reminder"))
            QCOMPARE(app->settingsValue("AutoReminderCount").toInt(), 5);
    }

    // A start whose restored chart holds scripts that run a while, with the
    // introduction on: it opens once no script runs, shows its slides and
    // answers Escape, and then the window is free. A script's own box at
    // start is answered as it comes and the introduction follows. With the
    // introduction off nothing opens and the window is free once the
    // scripts are done.
    void startWithScriptsAnswersInput_data()
    {
        QTest::addColumn<QByteArray>("onChart");
        QTest::addColumn<QByteArray>("panes");
        QTest::addColumn<bool>("introduction");
        const QByteArray slow = "<IndicatorView><Indicator name=\"Slow.js\"/></IndicatorView>";
        QByteArray small;
        for (int i = 1; i <= 4; ++i)
            small += "<IndicatorView><Indicator name=\"Small" + QByteArray::number(i) + ".js\"/></IndicatorView>";
        QTest::newRow("a start() of 1.5 s in a pane of its own") << QByteArray() << slow << true;
        QTest::newRow("four small scripts in panes") << QByteArray() << small << true;
        QTest::newRow("four small scripts on the price view")
            << QByteArray("<Indicator name=\"Small1.js\"/><Indicator name=\"Small2.js\"/>"
                          "<Indicator name=\"Small3.js\"/><Indicator name=\"Small4.js\"/>")
            << QByteArray() << true;
        QTest::newRow("an expert script") << QByteArray("<Indicator name=\"SlowExpert.js\"/>") << QByteArray() << true;
        QTest::newRow("a script with a box of its own at start")
            << QByteArray() << QByteArray("<IndicatorView><Indicator name=\"Boxed.js\"/></IndicatorView>") << true;
        QTest::newRow("the introduction off") << QByteArray() << slow << false;
    }

    void startWithScriptsAnswersInput()
    {
        QFETCH(QByteArray, onChart);
        QFETCH(QByteArray, panes);
        QFETCH(bool, introduction);
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        QVBexorView::Scripting::install();
        OrvantaCreator::initSupportData();
        QVWidgets::App *app = QVWidgets::App::theApp();
        app->setSettingsValue("NeverShowItAgain", !introduction);
        app->setSettingsValue("AutoReminder", false);
        const QString indicators = QVBexorView::UserIndicator::indicatorsLocation();
        const QString experts = QVBexorView::UserExpert::expertsLocation();
        QDir().mkpath(indicators);
        QDir().mkpath(experts);
        const QByteArray busy = "function busy(ms) { var t = Date.now(); while (Date.now() - t < ms) {} }\n";
        QVERIFY(TestSupport::writeFile(indicators + QStringLiteral("/Slow.js"),
                                       busy + "function init() {}\nfunction start() { busy(1500); }\n"));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(TestSupport::writeFile(indicators + QStringLiteral("/Small%1.js").arg(i),
                                           busy + "function init() {}\nfunction start() { busy(400); }\n"));
        QVERIFY(TestSupport::writeFile(indicators + QStringLiteral("/Boxed.js"),
                                       busy + "function init() {}\n"
                                              "function start() { busy(300); messageBox('hello'); busy(800); }\n"));
        QVERIFY(TestSupport::writeFile(experts + QStringLiteral("/SlowExpert.js"),
                                       busy + "function init() {}\nfunction start() { busy(1500); }\n"));
        QVBexorView::IndicatorFactory::availableIndicators();
        QVBexorView::IndicatorFactory::availableExperts();
        const QString support = QVWidgets::App::supportDirectory();
        const auto cleanUp = qScopeGuard([support, app] {
            QFile::remove(support + QStringLiteral("lasttemplate.tt"));
            app->setSettingsValue("NeverShowItAgain", true);
        });
        QVERIFY(TestSupport::writeFile(support + QStringLiteral("lasttemplate.tt"),
                                       "<Template><TimeFrame>DAY</TimeFrame><ChartView><Type>Candle</Type>" + onChart
                                           + "</ChartView>" + panes + "</Template>"));
        storeSeries(3, 200);
        if (QTest::currentTestFailed())
            return;

        // Answers the script's box as the user would, with its button.
        int boxes = 0;
        const auto boxWatch = watchForWindow("QVWidgets::MessageBox", [&boxes](QWidget *box) {
            ++boxes;
            const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons.first(), Qt::LeftButton);
        });
        QPointer<QVWidgets::HelpDialog> dialog;
        bool openedInsideARun = false;
        int slides = -1;
        const auto introductionWatch = watchForWindow("QVWidgets::HelpDialog", [&](QWidget *shown) {
            dialog = static_cast<QVWidgets::HelpDialog *>(shown);
            openedInsideARun = QVBexorView::ScriptRun::depth() > 0;
            slides = dialog->viewArea()->buttonGroup()->buttons().size();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        // An introduction that Escape did not close is ended here after a
        // while, or the test would wait for ever inside it.
        bool stuck = false;
        QElapsedTimer sinceShown;
        QTimer guard;
        connect(&guard, &QTimer::timeout, &guard, [&] {
            if (!dialog || !dialog->isVisible())
                return;
            if (!sinceShown.isValid()) {
                sinceShown.start();
            } else if (sinceShown.elapsed() > 4000) {
                stuck = true;
                dialog->reject();
            }
        });
        guard.start(50);

        QSplashScreen splash(QPixmap(QStringLiteral(":/appsplash.png")));
        const std::unique_ptr<OrvantaCreator> creator = Shell::openWindow(&splash);
        std::unique_ptr<OVHybridWidget> top(creator->topLevelWindow());
        std::unique_ptr<MainWidget> main(creator->mainWidget());
        QVBexorView::ViewsContainer *area = main->mainWindow()->workArea();
        QTRY_COMPARE_WITH_TIMEOUT(area->reader()->symbol(), QStringLiteral("S000"), 20000);
        if (introduction) {
            QTRY_VERIFY_WITH_TIMEOUT(dialog, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), 20000);
            QVERIFY(!openedInsideARun);
            QVERIFY(!stuck);
            QCOMPARE(slides, 12);
        } else {
            QTest::qWait(2500);
            QVERIFY(!dialog);
        }
        if (panes.contains("Boxed"))
            QCOMPARE(boxes, 1);
        // Free: no run under way and no input held back.
        QTRY_VERIFY_WITH_TIMEOUT(!QVBexorView::ScriptRun::underWay(), 20000);
        QVERIFY(!area->chartView()->indicatorLayers().isEmpty() || !panes.isEmpty());
    }

    // Start-up from the splash shown again to the main loop, over a stored
    // list of series without fundamentals records and a service that never
    // answers, with the introduction on: what the window's first show sets
    // off waits for the service in an event loop of its own, in which the
    // window already takes the user's input. The stay-on-top splash must not
    // cover the window then, and the introduction, whenever it opens, shows
    // its slides and page buttons and no splash beneath it.
    void splashGoesOnceTheWindowIsUsable_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<QSize>("restored");
        QTest::addColumn<bool>("introduction");
        QTest::addColumn<bool>("silent");
        QTest::newRow("200 series, first window") << 200 << QSize() << true << true;
        QTest::newRow("200 series, a 1600x1000 window restored") << 200 << QSize(1600, 1000) << true << true;
        QTest::newRow("one series, a 1600x1000 window restored") << 1 << QSize(1600, 1000) << true << true;
        QTest::newRow("200 series, the introduction off") << 200 << QSize(1600, 1000) << false << true;
        QTest::newRow("200 series, the service's port closed") << 200 << QSize() << true << false;
    }

    void splashGoesOnceTheWindowIsUsable()
    {
        QFETCH(int, series);
        QFETCH(QSize, restored);
        QFETCH(bool, introduction);
        QFETCH(bool, silent);
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        OrvantaCreator::initSupportData();
        QVWidgets::App *app = QVWidgets::App::theApp();
        app->setSettingsValue("NeverShowItAgain", !introduction);
        // The reminder start-up schedules fires a minute on, in a later test.
        app->setSettingsValue("AutoReminder", false);
        app->setSettingsValue("NetworkTimeoutSeconds", 4);
        if (restored.isValid()) {
            app->setSettingsValue("Width", restored.width());
            app->setSettingsValue("Height", restored.height());
        } else {
            for (const char *key : {"Width", "Height"})
                app->settings()->remove(QStringLiteral("Orvanta2/") + QLatin1String(key));
        }
        const auto restore = qScopeGuard([app] {
            app->setSettingsValue("NeverShowItAgain", true);
            app->setSettingsValue("NetworkTimeoutSeconds", 15);
            TestSupport::pointSitesAt(TestSupport::closedPortUrl());
        });
        storeSeries(series, 200);
        if (QTest::currentTestFailed())
            return;
        TestSupport::ReplyServer server([](QTcpSocket *, const QByteArray &) {});
        TestSupport::pointSitesAt(silent ? server.baseUrl() : TestSupport::closedPortUrl());

        QSplashScreen splash(QPixmap(QStringLiteral(":/appsplash.png")));
        splash.setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        splash.show();

        // Looked at wherever events are handled, nested waits included.
        auto topLevel = [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *top = qobject_cast<OVHybridWidget *>(window))
                    return top;
            return static_cast<OVHybridWidget *>(nullptr);
        };
        int coveredTicks = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            OVHybridWidget *top = topLevel();
            if (top && top->windowHandle() && top->windowHandle()->isExposed() && splash.isVisible())
                ++coveredTicks;
        });
        poll.start(20);
        int slidesShown = -1;
        bool splashUnderIntroduction = false;
        const auto watch = watchForWindow("QVWidgets::HelpDialog", [&](QWidget *window) {
            auto *dialog = static_cast<QVWidgets::HelpDialog *>(window);
            slidesShown = dialog->viewArea()->buttonGroup()->buttons().size();
            splashUnderIntroduction = splash.isVisible();
            dialog->reject();
        });

        const std::unique_ptr<OrvantaCreator> creator = Shell::openWindow(&splash);
        std::unique_ptr<OVHybridWidget> top(creator->topLevelWindow());
        std::unique_ptr<MainWidget> main(creator->mainWidget());
        QVERIFY(top->isVisible());
        if (introduction)
            QTRY_VERIFY_WITH_TIMEOUT(slidesShown >= 0, 20000);
        QVBexorView::ViewsContainer *area = main->mainWindow()->workArea();
        QTRY_COMPARE_WITH_TIMEOUT(area->reader()->symbol(), QStringLiteral("S000"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 20000);
        poll.stop();
        QCOMPARE(coveredTicks, 0);
        QCOMPARE(slidesShown, introduction ? 12 : -1);
        QVERIFY(!splashUnderIntroduction);
    }

    // The first start, without a list, against a service that never
    // answers: the window comes up at once with the sample series the
    // store holds; bringing them up to date waits behind it, shows what it
    // waits for in the browser's progress row, and its Stop ends the wait.
    void firstStartWaitsBehindTheWindow()
    {
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        OrvantaCreator::initSupportData();
        QVWidgets::App::theApp()->setSettingsValue("NeverShowItAgain", true);
        QVWidgets::App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 3);
        const auto restore = qScopeGuard([] {
            QVWidgets::App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 15);
            TestSupport::pointSitesAt(TestSupport::closedPortUrl());
        });
        QFile::remove(QVBexorBrowser::StorageBrowser::lastKnownSymbolsPath());
        TestSupport::ReplyServer server([](QTcpSocket *, const QByteArray &) {});
        TestSupport::pointSitesAt(server.baseUrl());

        QElapsedTimer clock;
        clock.start();
        OrvantaCreator creator;
        std::unique_ptr<OVHybridWidget> top(creator.topLevelWindow());
        std::unique_ptr<MainWidget> main(creator.mainWidget());
        QVERIFY(top->isVisible());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("the window came after %1 ms").arg(clock.elapsed())));
        auto *browser = main->findChild<QVBexorBrowser::StorageBrowser *>();
        QVERIFY(browser);
        QCOMPARE(browser->symbols().size(), 5);

        // The load waits in an event loop above this test's: what it shows
        // is looked at, and Stop pressed, from inside that wait.
        // Another wait may run below it (the chart's live price, say): the
        // load's end is seen from inside the waits, not from here.
        QVWidgets::ComboProgress *row = browser->progressRow();
        QString shown;
        QElapsedTimer sinceStop;
        qint64 endedMs = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            if (sinceStop.isValid()) {
                if (endedMs < 0 && browser->waitText().isEmpty() && !row->bar()->isVisible())
                    endedMs = sinceStop.elapsed();
                return;
            }
            if (!row->bar()->isVisible() || !row->bar()->text().contains(QLatin1String("ADS.DE")))
                return;
            shown = row->bar()->text();
            sinceStop.start();
            QTest::mouseClick(row->stopButton(), Qt::LeftButton);
        });
        poll.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(endedMs >= 0, 10000);
        // The load is over, the remaining symbols not waited for.
        QVERIFY2(endedMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(endedMs)));
        QVERIFY2(shown.contains(QLatin1String("quotes service")), qPrintable(shown));
        QTest::qWait(300);
        QVERIFY(!row->bar()->isVisible());
        QCOMPARE(browser->symbols().size(), 5);
    }

    // When the last template holds a script indicator, loading it runs the
    // script engine, which handles events; nothing the first show posted
    // (the browser opening its row and naming what its list held back) may
    // run before the window's own show is over.
    void nothingPostedRunsInsideTheFirstShow()
    {
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        QVBexorView::Scripting::install();
        OrvantaCreator::initSupportData();
        QVWidgets::App::theApp()->setSettingsValue("NeverShowItAgain", true);
        QDir().mkpath(QVBexorView::UserIndicator::indicatorsLocation());
        QVERIFY(TestSupport::writeFile(QVBexorView::UserIndicator::indicatorsLocation() + QStringLiteral("/Slow.js"),
                                       "function init() {}\n"
                                       "function start() { var t = Date.now(); while (Date.now() - t < 400) {}\n"
                                       "  Shared.setBufferData('B', Shared.close()); }\n"));
        QVBexorView::IndicatorFactory::availableIndicators();
        const QString support = QVWidgets::App::supportDirectory();
        const auto cleanUp = qScopeGuard([support] { QFile::remove(support + QStringLiteral("lasttemplate.tt")); });
        QVERIFY(TestSupport::writeFile(support + QStringLiteral("lasttemplate.tt"),
                                       "<Template><TimeFrame>DAY</TimeFrame><ChartView><Type>Candle</Type>"
                                       "<Indicator name=\"Slow.js\"/></ChartView></Template>"));
        storeSeries(3, 200);
        if (QTest::currentTestFailed())
            return;

        // At the end of the window's own show: had the browser's rest of the
        // show run, it would have marked itself shown.
        class FirstShow : public QObject
        {
        public:
            FirstShow() { qApp->installEventFilter(this); }
            ~FirstShow() override { qApp->removeEventFilter(this); }
            int shows = 0;
            bool browserDoneInside = false;

        protected:
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show && qobject_cast<OVHybridWidget *>(watched) && shows++ == 0) {
                    if (auto *browser = watched->findChild<QVBexorBrowser::StorageBrowser *>())
                        browserDoneInside = browser->wasShown();
                }
                return false;
            }
        };

        FirstShow watch;
        OrvantaCreator creator;
        std::unique_ptr<OVHybridWidget> top(creator.topLevelWindow());
        std::unique_ptr<MainWidget> main(creator.mainWidget());
        QCOMPARE(watch.shows, 1);
        QVERIFY(!watch.browserDoneInside);
        QVBexorView::ViewsContainer *area = main->mainWindow()->workArea();
        QTRY_COMPARE(area->reader()->symbol(), QStringLiteral("S000"));
        // The template is in place all the same, once the show is over.
        QTRY_VERIFY(!area->chartView()->indicatorLayers().isEmpty());
    }

    // SIGTERM ends the main loop cleanly (aboutToQuit comes, where the window
    // state is saved), whether it comes while the loop runs or during the
    // start-up before it, while the program only processes events.
    void aSignalEndsTheMainLoop_data()
    {
        QTest::addColumn<bool>("duringStartUp");
        QTest::newRow("while the main loop runs") << false;
        QTest::newRow("during the start-up") << true;
    }

    void aSignalEndsTheMainLoop()
    {
        QFETCH(bool, duringStartUp);
        QuitOnSignal quitOnSignal;
        QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
        if (duringStartUp) {
            std::raise(SIGTERM);
            QTest::qWait(200);
            QCOMPARE(aboutToQuit.count(), 0);
        } else {
            QTimer::singleShot(100, []() { std::raise(SIGTERM); });
        }
        // Ends a loop that the signal did not end.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
        guard.start(5000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(quitOnSignal.exec(), 0);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(aboutToQuit.count(), 1);
    }

    // Every road out ends the program within seconds and saves what a quit
    // saves (the browser's list, the chart, the window state), also while a
    // script runs, or shows one box after another, in the main loop or during
    // the start-up, and when a nested event loop starts before the quit took
    // effect, as one of a download or a box does.
    void quitEndsTheProgramAndSaves_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("signal");
        QTest::newRow("idle, Quit in the menu") << "idle" << "menu" << 0;
        QTest::newRow("idle, SIGTERM") << "idle" << "signal" << int(SIGTERM);
        QTest::newRow("Quit in the menu, then a nested loop") << "idle" << "menuloop" << 0;
        QTest::newRow("running, SIGTERM") << "running" << "signal" << int(SIGTERM);
        QTest::newRow("running, SIGHUP") << "running" << "signal" << int(SIGHUP);
        QTest::newRow("a box after a box, SIGTERM") << "box" << "signal" << int(SIGTERM);
        QTest::newRow("running during start-up, SIGTERM") << "startup-running" << "signal" << int(SIGTERM);
        QTest::newRow("a box after a box during start-up, SIGINT") << "startup-box" << "signal" << int(SIGINT);
    }

    void quitEndsTheProgramAndSaves()
    {
        QFETCH(QString, state);
        QFETCH(QString, road);
        QFETCH(int, signal);
        quitSession(state, road, signal);
    }

    // The same while the script debugger holds a script at its first line,
    // and once the script, continued, loops for ever under it.
    void quitEndsADebuggingSession_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("signal");
        QTest::newRow("held, Quit in the menu") << "held" << "menu" << 0;
        QTest::newRow("held, Ctrl+Q") << "held" << "ctrlq" << 0;
        QTest::newRow("held, windows closed") << "held" << "close" << 0;
        QTest::newRow("held, SIGTERM") << "held" << "signal" << int(SIGTERM);
        QTest::newRow("held, SIGINT") << "held" << "signal" << int(SIGINT);
        QTest::newRow("looping, Ctrl+Q") << "looping" << "ctrlq" << 0;
        QTest::newRow("looping, windows closed") << "looping" << "close" << 0;
        QTest::newRow("looping, SIGTERM") << "looping" << "signal" << int(SIGTERM);
    }

    void quitEndsADebuggingSession()
    {
        QFETCH(QString, state);
        QFETCH(QString, road);
        QFETCH(int, signal);
        quitSession(state, road, signal);
    }

private:
    // Runs quit_session in `state` with a fresh home and takes `road` out
    // (a road "signal" is `signal`, sent from here); the process must end
    // within seconds, with what a quit saves written. Each run is a process
    // of its own: a quit that never ends would leave it running.
    void quitSession(const QString &state, const QString &road, int signal)
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.path() + QStringLiteral("/.local/share");
        const QString support = data + QStringLiteral("/Orvanta2/");
        // The browser's list of the last run; a quit stores it sorted.
        QVERIFY(TestSupport::writeFile(support + QStringLiteral("lastknown.sym"), "MSFT;AAPL"));

        QProcess session;
        session.setProcessEnvironment(TestSupport::quitSessionEnvironment(home.path()));
        session.setWorkingDirectory(home.path());
        session.start(QStringLiteral(QUIT_SESSION), {state, road});
        QVERIFY2(session.waitForStarted(), qPrintable(session.errorString()));
        auto stop = qScopeGuard([&session] {
            session.kill();
            session.waitForFinished();
        });
        QElapsedTimer clock;
        clock.start();
        const QByteArray said = TestSupport::readUntilReady(session, 45000);
        // A script that the program no longer hands any event to never gets there.
        QVERIFY2(said.contains("ready\n"),
                 qPrintable(QStringLiteral("not %1 after %2 ms: %3")
                                .arg(state)
                                .arg(clock.elapsed())
                                .arg(QString::fromLocal8Bit(session.readAllStandardError()))));
        if (signal != 0)
            QCOMPARE(::kill(pid_t(session.processId()), signal), 0);

        clock.restart();
        const bool ended = session.waitForFinished(10000);
        QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after the quit").arg(clock.elapsed())));
        const QByteArray errors = session.readAllStandardError();
        QVERIFY2(session.exitStatus() == QProcess::NormalExit, errors.constData());
        QCOMPARE(session.exitCode(), 0);

        QCOMPARE(TestSupport::readFile(support + QStringLiteral("lastknown.sym")), QByteArray("AAPL;MSFT"));
        const QByteArray chart = TestSupport::readFile(support + QStringLiteral("lasttemplate.tt"));
        QVERIFY2(chart.contains("<Template>"), chart.constData());
        // A script stopped by the quit did nothing wrong: the chart keeps it.
        if (state.endsWith(QLatin1String("running")))
            QVERIFY2(chart.contains("\"Loop.js\""), chart.constData());
        QVERIFY(TestSupport::readFile(support + QStringLiteral("settings.plist")).contains("\nWidth="));
    }
};

ORVANTA_APP_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
