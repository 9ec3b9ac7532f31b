// The application object: settings file, per-user folders, file copying,
// the open/save folder memory, activation tracking, the build date, the
// language word, flavour and marker tests and the widget tools.

#include "widgets/App.h"
#include "widgets/platform/App_linux.h"

#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSettings>

using QVWidgets::App;

namespace {

// An INI reader of our own, so the file's form is checked independently of
// QSettings: section -> key -> raw value text.
QMap<QString, QMap<QString, QString>> readIni(const QString &path)
{
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    // Lines are split on the newline alone. Any carriage return is dropped by trimmed(), together
    // with the blanks around it.
    const QList<QByteArray> lines = TestSupport::readFile(path).split('\n');
    // A key found before any section header is stored under the empty section name. A key repeated
    // in one section keeps its last value.
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // A bracketed line switches the current section. For example, "[Orvanta2]" has size 10, so
        // mid(1, 8) gives "Orvanta2".
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
        } else if (line.contains('=')) {
            // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". Values
            // stay as raw text. Lines with neither brackets nor '=', such as blank ones, are
            // skipped.
            const int eq = line.indexOf('=');
            sections[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
        }
    }
    return sections;
}

// Calls sync() on the application's settings before handing back the path, so that a caller
// reading the file sees the values just written through App.
QString settingsFile()
{
    App::theApp()->settings()->sync();
    return App::supportDirectory() + "settings.plist";
}

} // namespace

// QtTest runs these slots in declaration order against the one shared application object, so
// settings, files and the current folder left by one test are what the next one finds. Tests that
// flip a flag set it back at their end.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void theAppIsTheApplication()
    {
        // Compared as QCoreApplication pointers, so the check is that App::theApp() is the very
        // instance Qt holds.
        QCOMPARE(static_cast<QCoreApplication *>(App::theApp()), QCoreApplication::instance());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvanta2"));
    }

    void valuesLandInTheApplicationSection()
    {
        App *app = App::theApp();
        // The slash in this key is expected to reach the file as a backslash-joined key inside the
        // application's section.
        app->setSettingsValue("Language", "de");
        app->setSettingsValue("TransparencyParameters/ContextMenus", 35);
        app->setSettingsValue("checkupdates", false);

        const auto ini = readIni(settingsFile());
        QCOMPARE(ini.value("Orvanta2").value("Language"), QStringLiteral("de"));
        QCOMPARE(ini.value("Orvanta2").value("TransparencyParameters\\ContextMenus"),
                 QStringLiteral("35"));
        QCOMPARE(ini.value("Orvanta2").value("checkupdates"), QStringLiteral("false"));
        // The application's section must be the only section, so no value written through App may
        // land at the top level.
        QCOMPARE(ini.keys(), QStringList{"Orvanta2"});

        // Each default differs from the stored value, so a match proves the stored value was
        // found.
        QCOMPARE(app->settingsValue("Language", "en").toString(), QStringLiteral("de"));
        QCOMPARE(app->settingsValue("TransparencyParameters/ContextMenus", 10).toInt(), 35);
        QCOMPARE(app->settingsValue("checkupdates", true).toBool(), false);
    }

    void aSecondRunReadsTheFile()
    {
        App::theApp()->setSettingsValue("Language", "ru");
        // Called only for its sync(); the returned path is not needed.
        settingsFile();
        // A store opened afresh on the file, as the next run would.
        VTools::SettingsStore::install(nullptr);
        // The default "en" differs from the written "ru", so a pass means the value came from the
        // file.
        QCOMPARE(VTools::SettingsStore::value("Language", "en").toString(), QStringLiteral("ru"));
        // Puts the application's own settings back so later tests read and write through them
        // again.
        VTools::SettingsStore::install(App::theApp()->settings());
    }

    void readingADefaultCreatesNoKey()
    {
        App *app = App::theApp();
        // With a default, the default comes back; without one the result is an invalid QVariant.
        // Neither read may add the key to the file.
        QCOMPARE(app->settingsValue("NeverWritten", true).toBool(), true);
        QVERIFY(!app->settingsValue("NeverWritten").isValid());
        QVERIFY(!readIni(settingsFile()).value("Orvanta2").contains("NeverWritten"));
    }

    void unprefixedKeysAreNotSeen()
    {
        App *app = App::theApp();
        // Written straight to the settings object, past App's section prefix, so App's normal
        // reads cannot see it.
        app->settings()->setValue("Outside", "x");
        QCOMPARE(app->settingsValue("Outside", "none").toString(), QStringLiteral("none"));
        // Old-settings mode reads unprefixed keys as they are. The mode is switched off again for
        // the tests that follow.
        app->setOldSettingsMode(true);
        QCOMPARE(app->settingsValue("Outside", "none").toString(), QStringLiteral("x"));
        app->setOldSettingsMode(false);
    }

    // Each row pairs a folder App reports with its expected place under the home folder. Every
    // expected path ends in the application name and a trailing slash.
    void folders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("support") << App::supportDirectory() << home + "/.local/share/Orvanta2/";
        QTest::newRow("work") << App::workDirectory() << home + "/Documents/Orvanta2/";
        QTest::newRow("caches") << App::cachesDirectory() << home + "/.cache/Orvanta2/";
        QTest::newRow("pictures") << App::picturesDirectory() << home + "/Pictures/Orvanta2/";
        QTest::newRow("music") << App::musicDirectory() << home + "/Music/Orvanta2/";
        QTest::newRow("movies") << App::moviesDirectory() << home + "/Videos/Orvanta2/";
        QTest::newRow("downloads") << App::downloadsDirectory() << home + "/Downloads/Orvanta2/";
    }

    void folders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        // The test's home is a fresh temporary folder, never the user's own.
        QVERIFY(QDir::homePath().startsWith(QDir::tempPath()));
        QCOMPARE(folder, expected);
        // Each reported folder must also exist as a directory after being asked for.
        QVERIFY(QFileInfo(folder).isDir());
    }

    void supportFolderIsRecreated()
    {
        const QString support = App::supportDirectory();
        // Removes the support folder, settings file included, to check that the next call makes it
        // again at the same path.
        QVERIFY(QDir(support).removeRecursively());
        QCOMPARE(App::supportDirectory(), support);
        QVERIFY(QFileInfo(support).isDir());
    }

    void copyToNeverOverwrites()
    {
        const QString storage = App::supportDirectory() + "Storage/";
        // A relative path, so the source sits in the current folder.
        QVERIFY(TestSupport::writeFile("AAPL.csv", "Date,Open\nsample"));
        // An empty new name keeps the source's file name. The Storage folder did not exist before
        // this call.
        QVERIFY(App::copyTo("AAPL.csv", storage, ""));
        QCOMPARE(TestSupport::readFile(storage + "AAPL.csv"), QByteArray("Date,Open\nsample"));

        QVERIFY(TestSupport::writeFile(storage + "AAPL.csv", "changed by the user"));
        // Copying onto an existing file still reports success but leaves the user's changed
        // content in place.
        QVERIFY(App::copyTo("AAPL.csv", storage, ""));
        QCOMPARE(TestSupport::readFile(storage + "AAPL.csv"), QByteArray("changed by the user"));

        // A non-empty new name copies the source under that name instead.
        QVERIFY(App::copyTo("AAPL.csv", storage, "Renamed.csv"));
        QCOMPARE(TestSupport::readFile(storage + "Renamed.csv"), QByteArray("Date,Open\nsample"));
    }

    void copyToFailures()
    {
        const QString folder = App::supportDirectory() + "Fresh";
        // A missing source makes the copy fail, yet the target folder is still created and holds
        // no files.
        QVERIFY(!App::copyTo("missing.csv", folder, ""));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());

        // A target folder that cannot exist: a file stands where it should be.
        QVERIFY(TestSupport::writeFile("blocker", "x"));
        QVERIFY(TestSupport::writeFile("source.csv", "data"));
        QVERIFY(!App::copyTo("source.csv", "blocker/sub", ""));
    }

    void openAndSaveFolderMemory()
    {
        App *app = App::theApp();
        // Before anything is set, both folder memories start at the work folder.
        QCOMPARE(app->openDirPath(), App::workDirectory());
        QCOMPARE(app->saveDirPath(), App::workDirectory());
        // Given a file path, only its folder is kept: "/data/lists/list.sym" becomes
        // "/data/lists".
        app->setSaveDirPath("/data/lists/list.sym");
        QCOMPARE(app->saveDirPath(), QStringLiteral("/data/lists"));
        // A trailing slash is dropped, so "/data/quotes/" is kept as "/data/quotes". Setting the
        // open folder leaves the save folder as it was.
        app->setOpenDirPath("/data/quotes/");
        QCOMPARE(app->openDirPath(), QStringLiteral("/data/quotes"));
        QCOMPARE(app->saveDirPath(), QStringLiteral("/data/lists"));
    }

    void languageAndDockRelay()
    {
        App *app = App::theApp();
        QCOMPARE(app->currentLanguage(), QStringLiteral("en"));
        app->setCurrentLanguage("de");
        QCOMPARE(app->currentLanguage(), QStringLiteral("de"));

        QSignalSpy clicked(app, &App::dockClicked);
        // The count is read right after the emit with no event loop run, so the relay to
        // dockClicked must be synchronous and happen exactly once.
        QVWidgets::App_linux::instance()->emitClick();
        QCOMPARE(clicked.count(), 1);
    }

    void buildFromDateMacro_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QDate>("date");
        // The date macro pads one-digit days with a blank. The build string drops that blank and
        // any leading zero and puts the month first, so "Jan  5 2014" gives "1/5/2014".
        QTest::newRow("day padded with a blank") << "Jan  5 2014" << "1/5/2014" << QDate(2014, 1, 5);
        QTest::newRow("two-digit month") << "Dec 30 2013" << "12/30/2013" << QDate(2013, 12, 30);
        QTest::newRow("May") << "May 17 2026" << "5/17/2026" << QDate(2026, 5, 17);
        QTest::newRow("Sep") << "Sep  9 2021" << "9/9/2021" << QDate(2021, 9, 9);
    }

    void buildFromDateMacro()
    {
        QFETCH(QString, macro);
        QFETCH(QString, build);
        QFETCH(QDate, date);
        QCOMPARE(App::buildFromDateMacro(macro), build);
        // Parsing with "M/d/yyyy" checks that the text is a real date, not merely the expected
        // characters.
        QCOMPARE(QDate::fromString(App::buildFromDateMacro(macro), "M/d/yyyy"), date);
    }

    void thisBuildHasAValidDate()
    {
        const QDate built = App::theApp()->buildDate();
        QVERIFY(built.isValid());
        QVERIFY(built.year() >= 2024);
        // build() must be buildDate() written as month/day/year with no zero padding.
        QCOMPARE(App::theApp()->build(), QString("%1/%2/%3").arg(built.month()).arg(built.day()).arg(built.year()));
    }

    void languageWord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        // English gives an empty word. Every other code gives itself plus a slash, so "zh_CN"
        // gives "zh_CN/".
        QTest::newRow("en") << "en" << "";
        QTest::newRow("de") << "de" << "de/";
        QTest::newRow("ru") << "ru" << "ru/";
        QTest::newRow("zh_CN") << "zh_CN" << "zh_CN/";
    }

    void languageWord()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        App *app = App::theApp();
        app->setCurrentLanguage(code);
        QCOMPARE(app->currentLanguageOptimized(), word);
        // Set back to "en" so later tests start from English.
        app->setCurrentLanguage("en");
    }

    void activationEventsAreAnnounced()
    {
        App *app = App::theApp();
        QSignalSpy activated(app, &App::applicationActivated);
        QSignalSpy deactivated(app, &App::applicationDeactivated);
        QVERIFY(!app->isDeactivated());

        QEvent activate(QEvent::ApplicationActivate);
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QObject receiver;
        // Calling notify() directly delivers the event at once, without the event loop. A plain
        // QObject is enough as the receiver.
        app->notify(&receiver, &activate);
        QCOMPARE(activated.count(), 1);
        QVERIFY(!app->isDeactivated());
        app->notify(&receiver, &deactivate);
        QCOMPARE(deactivated.count(), 1);
        QVERIFY(app->isDeactivated());

        // Any other event is delivered and announces nothing.
        QEvent other(QEvent::User);
        app->notify(&receiver, &other);
        // The total stays at two, so an event of another type fires neither signal.
        QCOMPARE(activated.count() + deactivated.count(), 2);
        // A second activation clears the deactivated state again.
        app->notify(&receiver, &activate);
        QVERIFY(!app->isDeactivated());
    }

    void flavourAndMarkers()
    {
        App *app = App::theApp();
        QVERIFY(!App::isAppStore());
        App::setAppStore(true);
        QVERIFY(App::isAppStore());
        App::setAppStore(false);

        // The marker lies in the current folder and is read on every call.
        QVERIFY(app->isChartAutoUpdateOn());
        // While the empty marker file exists, auto update reads as off, and
        // setChartAutoUpdateOn(true) does not turn it back on.
        QVERIFY(TestSupport::writeFile("noautoupdate", ""));
        QVERIFY(!app->isChartAutoUpdateOn());
        app->setChartAutoUpdateOn(true);
        QVERIFY(!app->isChartAutoUpdateOn());
        // Removing the marker is what brings auto update back.
        QVERIFY(QFile::remove("noautoupdate"));
        QVERIFY(app->isChartAutoUpdateOn());

        QVERIFY(!app->isSandboxed());
        app->setSandboxed(true);
        QVERIFY(app->isSandboxed());
        app->setSandboxed(false);
    }

    void bundleIdentifier()
    {
        App *app = App::theApp();
        app->setOrganizationDomain("velmora.com");
        // The domain's parts are reversed and the application name is appended. The domain is
        // cleared afterwards so later tests see none.
        QCOMPARE(app->bundleIdentifier(), QStringLiteral("com.velmora.Orvanta2"));
        app->setOrganizationDomain(QString());
    }

    void isChildOf()
    {
        QWidget window;
        auto *child = new QWidget(&window);
        auto *grandchild = new QWidget(child);
        App *app = App::theApp();
        QVERIFY(app->isChildOf(grandchild, &window));
        QVERIFY(app->isChildOf(child, &window));
        // A widget is not its own child, an ancestor is not a child of its descendant, and a null
        // widget gives false.
        QVERIFY(!app->isChildOf(&window, &window));
        QVERIFY(!app->isChildOf(&window, grandchild));
        QVERIFY(!app->isChildOf(nullptr, &window));
    }

    void mouseClickPosition_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("at");
        // A coordinate of -1 means the widget's middle on that axis, so a 200x100 widget gives x
        // 100 and y 50. A given value, 0 included, is used as it is.
        QTest::newRow("middle") << -1 << -1 << QPoint(100, 50);
        QTest::newRow("x given") << 10 << -1 << QPoint(10, 50);
        QTest::newRow("both given") << 0 << 7 << QPoint(0, 7);
    }

    void mouseClickPosition()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, at);

        // Records the mouse events a widget receives.
        struct Recorder : QWidget
        {
            QList<QPair<QEvent::Type, QPoint>> events;
            void mousePressEvent(QMouseEvent *e) override { events.append({e->type(), e->pos()}); }
            void mouseReleaseEvent(QMouseEvent *e) override { events.append({e->type(), e->pos()}); }
        } widget;
        widget.resize(200, 100);

        App::theApp()->mouseClick(&widget, x, y, Qt::LeftButton, Qt::LeftButton);
        // mouseClick posts its events, so the widget receives nothing until processEvents runs the
        // queue.
        QVERIFY(widget.events.isEmpty()); // posted, not sent
        QCoreApplication::processEvents();
        // Exactly a press and then a release, both at the same computed point.
        QCOMPARE(widget.events.size(), 2);
        QCOMPARE(widget.events.at(0).first, QEvent::MouseButtonPress);
        QCOMPARE(widget.events.at(1).first, QEvent::MouseButtonRelease);
        QCOMPARE(widget.events.at(0).second, at);
        QCOMPARE(widget.events.at(1).second, at);

        // A null widget must be accepted without a crash; nothing further is checked.
        App::theApp()->mouseClick(nullptr, x, y, Qt::LeftButton, Qt::LeftButton);
    }

    void widgetByClassName()
    {
        QWidget first;
        auto *firstLabel = new QLabel(&first);
        QWidget second;
        auto *secondLabel = new QLabel(&second);

        // Among descendants, the match under the later top-level widget wins.
        const QWidgetList order = QApplication::topLevelWidgets();
        // Which label is found depends on Qt's order of top-level widgets, so the expected label
        // is taken from that order instead of being assumed.
        QWidget *later = order.indexOf(&first) > order.indexOf(&second) ? firstLabel : secondLabel;
        QCOMPARE(App::getWidgetByClassName("QLabel"), later);

        // A top-level match ends the search where it stands in the order.
        QLabel topLabel;
        // Walks the same order: a top-level QLabel stops the walk, and until then the last window
        // seen that holds a label sets the expectation.
        QWidget *expected = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (topLevel == &topLabel) {
                expected = &topLabel;
                break;
            }
            if (topLevel == &first)
                expected = firstLabel;
            else if (topLevel == &second)
                expected = secondLabel;
        }
        QCOMPARE(App::getWidgetByClassName("QLabel"), expected);
        // An unknown class name yields null.
        QCOMPARE(App::getWidgetByClassName("NoSuchClass"), nullptr);
    }
};

ORVANTA_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"
