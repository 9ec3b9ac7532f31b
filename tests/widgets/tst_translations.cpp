// Translations: the language code taken from a setting, the catalogues
// installed for "de" and "ru", right to left for Arabic, and catalogues that
// hold a finished translation for every text of the program.

#include "widgets/App.h"
#include "widgets/TopWidget.h"
#include "widgets/TranslationsManager.h"

#include "support/TestMain.h"

#include <QDomDocument>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using QVWidgets::App;
using QVWidgets::TranslationsManager;

namespace {

// Tests the translation manager: it turns a locale setting into a language code, installs
// catalogues so that texts such as the top widget's Close read in that language, flips the layout
// direction for Arabic, and reloads the current language on retranslate. All tests share one
// application and one TranslationsManager instance, so each test that switches language leaves it
// on "en" for the next. installedLanguages ends its rows on "en" for the same reason, since QtTest
// runs rows in order. Two tests read the .ts sources as XML through readCatalogue: one checks that
// each message has a finished translation, and the other runs lupdate over the source tree and
// checks that each extracted text appears in the de and ru catalogues.
QString closeText()
{
    return QCoreApplication::translate("QVWidgets::TopWidget", "Close");
}

// context + "|" + source of every message in a catalogue; `unfinished`
// collects those without a finished, non-empty translation.
QSet<QString> readCatalogue(const QString &path, QStringList *unfinished = nullptr)
{
    QDomDocument document;
    QFile file(path);
    // A file that cannot be opened or parsed yields a set holding only the marker "unreadable
    // <path>". everyCatalogueIsFinished tests for that marker. In the set differences below, the
    // marker is one more key, so an unreadable file shows up as missing texts instead of passing.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {"unreadable " + path};
    QSet<QString> texts;
    const QDomNodeList contexts = document.elementsByTagName("context");
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QString name = context.firstChildElement("name").text();
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message")) {
            // For example, context "QVWidgets::TopWidget" and source "Close" give the key
            // "QVWidgets::TopWidget|Close". A text that moves to another context therefore counts
            // as a different key.
            const QString key = name + "|" + message.firstChildElement("source").text();
            texts.insert(key);
            const QDomElement translation = message.firstChildElement("translation");
            // Any type attribute, such as lupdate's unfinished mark, counts as not finished, and
            // so does a blank translation. Keys are collected only when the caller passes a list.
            if (unfinished && (translation.hasAttribute("type") || translation.text().trimmed().isEmpty()))
                *unfinished << key;
        }
    }
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // This must run before any slot that calls setTranslation, and QtTest runs slots in
    // declaration order.
    void startsInTheSystemLanguage()
    {
        // The tests run in the C locale: English, stored at start-up.
        QCOMPARE(TranslationsManager::instance()->currentLanguage(), QStringLiteral("en"));
        QCOMPARE(App::theApp()->currentLanguage(), QStringLiteral("en"));
        QCOMPARE(App::theApp()->settingsValue("Language").toString(), QStringLiteral("en"));
        QCOMPARE(closeText(), QStringLiteral("Close"));
    }

    void languageCode_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::newRow("de_DE") << "de_DE" << "de";
        QTest::newRow("pt_BR") << "pt_BR" << "pt";
        QTest::newRow("en_US") << "en_US" << "en";
        // Upper-case "DE" is expected to match no language and fall back to "en".
        QTest::newRow("DE is not de") << "DE" << "en";
        // The language part decides, so the region "AR" does not turn es_AR into Arabic.
        QTest::newRow("es_AR: es before ar") << "es_AR" << "es";
        QTest::newRow("ar_EG") << "ar_EG" << "ar";
        // Chinese is expected to keep its region: zh_CN stays whole, while zh_TW finds no match
        // and falls back to "en".
        QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
        QTest::newRow("zh_TW") << "zh_TW" << "en";
        QTest::newRow("C") << "C" << "en";
        QTest::newRow("empty") << "" << "en";
    }

    void languageCode()
    {
        QFETCH(QString, setting);
        QFETCH(QString, code);
        QCOMPARE(TranslationsManager::languageCode(setting), code);
    }

    void installedLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("close");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("de") << "de" << QString::fromUtf8("Schließen") << Qt::LeftToRight;
        QTest::newRow("ru") << "ru" << QString::fromUtf8("Закрыть") << Qt::LeftToRight;
        QTest::newRow("fr has no catalogue") << "fr" << "Close" << Qt::LeftToRight;
        // There is no Arabic catalogue either, but the direction must still turn to right to left.
        QTest::newRow("ar: right to left") << "ar" << "Close" << Qt::RightToLeft;
        QTest::newRow("back to en") << "en" << "Close" << Qt::LeftToRight;
    }

    void installedLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, close);
        QFETCH(Qt::LayoutDirection, direction);
        TranslationsManager::instance()->setTranslation(code);
        QCOMPARE(closeText(), close);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        QCOMPARE(TranslationsManager::instance()->currentLanguage(), code);
        QCOMPARE(App::theApp()->currentLanguage(), code);
        QCOMPARE(App::theApp()->settingsValue("Language").toString(), code);

        // Widgets built from now on speak the language.
        QVWidgets::TopWidget dialog;
        // The dialog is built after setTranslation, so its tooltip is read in the new language.
        QCOMPARE(dialog.findChild<QPushButton *>("TopWidgetClose")->toolTip(), close);
    }

    void qtsOwnTextsWhereInstalled()
    {
        // Qt's own catalogue is an optional resource, so its absence skips the test rather than
        // failing it.
        if (!QFile::exists(":/Translations/qt_de.qm"))
            QSKIP("Qt's own German catalogue was not installed at build time");
        TranslationsManager::instance()->setTranslation("de");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Suchen in:"));
        // Switching back must remove Qt's German catalogue as well as the program's.
        TranslationsManager::instance()->setTranslation("en");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }

    void retranslateRepeatsTheLanguage()
    {
        TranslationsManager *manager = TranslationsManager::instance();
        manager->setTranslation("ru");
        manager->retranslate();
        QCOMPARE(manager->currentLanguage(), QStringLiteral("ru"));
        QCOMPARE(closeText(), QString::fromUtf8("Закрыть"));

        // A base that names no catalogue: nothing loads, English shows.
        manager->setAppTranslationsBase("nowhere/");
        manager->setLibsTranslationsBase("nowhere");
        manager->retranslate();
        QCOMPARE(closeText(), QStringLiteral("Close"));
        // Empty bases put the defaults back, and "en" leaves the shared manager as later tests
        // expect.
        manager->setAppTranslationsBase(QString());
        manager->setLibsTranslationsBase(QString());
        manager->setTranslation("en");
    }

    void everyCatalogueIsFinished_data()
    {
        QTest::addColumn<QString>("catalogue");
        // These are the library and application catalogues, each in German and Russian. The test
        // reads the .ts sources, not compiled .qm files.
        for (const char *name : {"libs_de", "libs_ru", "Orvanta2_de", "Orvanta2_ru"})
            QTest::newRow(name) << TestSupport::sourcePath(QString("resources/translations/%1.ts").arg(name));
    }

    void everyCatalogueIsFinished()
    {
        QFETCH(QString, catalogue);
        QStringList unfinished;
        const QSet<QString> texts = readCatalogue(catalogue, &unfinished);
        QVERIFY2(!texts.contains("unreadable " + catalogue), qPrintable(catalogue));
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join("\n")));
    }

    void everyTextOfTheProgramIsInTheCatalogues()
    {
        const QString lupdate = QStandardPaths::findExecutable("lupdate");
        // lupdate is looked up on the PATH; without it the test skips.
        if (lupdate.isEmpty())
            QSKIP("lupdate is not installed");
        const QString root = TestSupport::sourcePath(".");
        const QString scratch = QDir::currentPath() + "/scratch_de.ts";
        const QString appScratch = QDir::currentPath() + "/scratch_app_de.ts";
        QStringList libraries;
        // Only folders that exist are scanned. The app folder runs separately because its texts
        // belong in the application catalogue.
        for (const char *folder : {"libs", "data", "widgets", "chart", "indicators", "scripting", "browser", "editors"}) {
            if (QFileInfo(root + "/" + folder).isDir())
                libraries << root + "/" + folder;
        }
        auto run = [&](const QStringList &folders, const QString &ts) {
            QProcess process;
            // "-locations none" keeps source positions out of the scratch files, and "-I root"
            // lets lupdate resolve includes from the tree root.
            process.start(lupdate, QStringList{"-silent", "-locations", "none", "-I", root} + folders +
                                       QStringList{"-ts", ts});
            // A run fails if it crashes, outlasts two minutes or exits non-zero.
            return process.waitForFinished(120000) && process.exitCode() == 0;
        };
        QVERIFY(run(libraries, scratch));
        QVERIFY(run({root + "/app"}, appScratch));

        const QSet<QString> libraryTexts = readCatalogue(scratch);
        const QSet<QString> appTexts = readCatalogue(appScratch);
        for (const char *code : {"de", "ru"}) {
            // Set difference: the keys lupdate extracted minus the keys the catalogue holds. A
            // text extracted but absent from libs_de.ts stays in missing.
            QStringList missing =
                (libraryTexts - readCatalogue(TestSupport::sourcePath(QString("resources/translations/libs_%1.ts").arg(code)))).values();
            missing += (appTexts - readCatalogue(TestSupport::sourcePath(QString("resources/translations/Orvanta2_%1.ts").arg(code)))).values();
            // Sorting keeps the failure message in a stable order between runs.
            missing.sort();
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QString("%1: not in the catalogues (run resources/translations/update-catalogues):\n%2")
                                    .arg(code, missing.join("\n"))));
        }
    }
};

ORVANTA_APP_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
