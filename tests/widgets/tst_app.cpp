// The application object: settings file, per-user folders, file copying and
// the open/save folder memory.

#include "widgets/App.h"
#include "widgets/platform/App_linux.h"

#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QSettings>

using QVWidgets::App;

namespace {

// An INI reader of our own, so the file's form is checked independently of
// QSettings: section -> key -> raw value text.
QMap<QString, QMap<QString, QString>> readIni(const QString &path)
{
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    const QList<QByteArray> lines = TestSupport::readFile(path).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
        } else if (line.contains('=')) {
            const int eq = line.indexOf('=');
            sections[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
        }
    }
    return sections;
}

QString settingsFile()
{
    App::theApp()->settings()->sync();
    return App::supportDirectory() + "settings.plist";
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void theAppIsTheApplication()
    {
        QCOMPARE(static_cast<QCoreApplication *>(App::theApp()), QCoreApplication::instance());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvanta2"));
    }

    void valuesLandInTheApplicationSection()
    {
        App *app = App::theApp();
        app->setSettingsValue("Language", "de");
        app->setSettingsValue("TransparencyParameters/ContextMenus", 35);
        app->setSettingsValue("checkupdates", false);

        const auto ini = readIni(settingsFile());
        QCOMPARE(ini.value("Orvanta2").value("Language"), QStringLiteral("de"));
        QCOMPARE(ini.value("Orvanta2").value("TransparencyParameters\\ContextMenus"),
                 QStringLiteral("35"));
        QCOMPARE(ini.value("Orvanta2").value("checkupdates"), QStringLiteral("false"));
        QCOMPARE(ini.keys(), QStringList{"Orvanta2"});

        QCOMPARE(app->settingsValue("Language", "en").toString(), QStringLiteral("de"));
        QCOMPARE(app->settingsValue("TransparencyParameters/ContextMenus", 10).toInt(), 35);
        QCOMPARE(app->settingsValue("checkupdates", true).toBool(), false);
    }

    void aSecondRunReadsTheFile()
    {
        App::theApp()->setSettingsValue("Language", "ru");
        settingsFile();
        // A store opened afresh on the file, as the next run would.
        VTools::SettingsStore::install(nullptr);
        QCOMPARE(VTools::SettingsStore::value("Language", "en").toString(), QStringLiteral("ru"));
        VTools::SettingsStore::install(App::theApp()->settings());
    }

    void readingADefaultCreatesNoKey()
    {
        App *app = App::theApp();
        QCOMPARE(app->settingsValue("NeverWritten", true).toBool(), true);
        QVERIFY(!app->settingsValue("NeverWritten").isValid());
        QVERIFY(!readIni(settingsFile()).value("Orvanta2").contains("NeverWritten"));
    }

    void unprefixedKeysAreNotSeen()
    {
        App *app = App::theApp();
        app->settings()->setValue("Outside", "x");
        QCOMPARE(app->settingsValue("Outside", "none").toString(), QStringLiteral("none"));
        app->setOldSettingsMode(true);
        QCOMPARE(app->settingsValue("Outside", "none").toString(), QStringLiteral("x"));
        app->setOldSettingsMode(false);
    }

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
        QVERIFY(QFileInfo(folder).isDir());
    }

    void supportFolderIsRecreated()
    {
        const QString support = App::supportDirectory();
        QVERIFY(QDir(support).removeRecursively());
        QCOMPARE(App::supportDirectory(), support);
        QVERIFY(QFileInfo(support).isDir());
    }

    void copyToNeverOverwrites()
    {
        const QString storage = App::supportDirectory() + "Storage/";
        QVERIFY(TestSupport::writeFile("AAPL.csv", "Date,Open\nsample"));
        QVERIFY(App::copyTo("AAPL.csv", storage, ""));
        QCOMPARE(TestSupport::readFile(storage + "AAPL.csv"), QByteArray("Date,Open\nsample"));

        QVERIFY(TestSupport::writeFile(storage + "AAPL.csv", "changed by the user"));
        QVERIFY(App::copyTo("AAPL.csv", storage, ""));
        QCOMPARE(TestSupport::readFile(storage + "AAPL.csv"), QByteArray("changed by the user"));

        QVERIFY(App::copyTo("AAPL.csv", storage, "Renamed.csv"));
        QCOMPARE(TestSupport::readFile(storage + "Renamed.csv"), QByteArray("Date,Open\nsample"));
    }

    void copyToFailures()
    {
        const QString folder = App::supportDirectory() + "Fresh";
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
        QCOMPARE(app->openDirPath(), App::workDirectory());
        QCOMPARE(app->saveDirPath(), App::workDirectory());
        app->setSaveDirPath("/data/lists/list.sym");
        QCOMPARE(app->saveDirPath(), QStringLiteral("/data/lists"));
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
        QVWidgets::App_linux::instance()->emitClick();
        QCOMPARE(clicked.count(), 1);
    }
};

ORVANTA_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"
