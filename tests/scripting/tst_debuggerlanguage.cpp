// The script debugger in the user's language: with the setting "Language"
// German or Russian, the debugger's window, built as a debug run builds it,
// shows its menus and panes through the catalogues the program installs.
#include "widgets/App.h"

#include "support/TestMain.h"

#include "widgets/TranslationsManager.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScriptEngine>
#include <QScriptEngineDebugger>

using QVWidgets::App;
using QVWidgets::TranslationsManager;

// Each data row sets the setting "Language", applies it as start-up does and then reads the
// debugger's standard window, so a row fails if any menu or pane title is left untranslated.
class TestDebuggerLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a language code with the menu titles and dock titles expected in it; the
    // English row checks the untranslated titles.
    void debuggerSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("panes");
        QTest::newRow("de") << "de"
                            << QStringList{"Debuggen", "Suche", "Ansicht"}
                            << QStringList{"Geladene Skripte", "Haltepunkte", "Stapel", "Lokale Variablen",
                                           "Konsole", "Debug-Ausgabe", "Fehlerausgabe"};
        QTest::newRow("ru") << "ru"
                            << QStringList{"Отладка", "Поиск", "Вид"}
                            << QStringList{"Загруженные сценарии", "Точки останова", "Стек",
                                           "Локальные переменные", "Консоль", "Отладочный вывод",
                                           "Журнал ошибок"};
        QTest::newRow("en") << "en" << QStringList{"Debug", "Search", "View"}
                            << QStringList{"Loaded Scripts", "Breakpoints", "Stack", "Locals", "Console",
                                           "Debug Output", "Error Log"};
    }

    void debuggerSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, panes);
        // English needs no catalogue; for the others the test is skipped rather than failed when
        // the Qt catalogue is absent from the resources.
        if (language != QLatin1String("en") && !QFile::exists(":/Translations/qt_" + language + ".qm"))
            QSKIP("Qt's own catalogue of this language was not installed at build time");

        // The language as start-up applies it: from the setting.
        App::theApp()->setSettingsValue(QStringLiteral("Language"), language);
        // The code is read back from the setting, not passed directly, so the settings path to
        // TranslationsManager is exercised too.
        TranslationsManager::instance()->setTranslation(
            TranslationsManager::languageCode(App::theApp()->settingsValue("Language").toString()));

        QScriptEngine engine;
        QScriptEngineDebugger debugger;
        debugger.attachTo(&engine);
        QMainWindow *window = debugger.standardWindow();

        QStringList shownMenus;
        // Menu texts carry '&' mnemonic markers, which are stripped before comparing.
        for (QAction *action : window->menuBar()->actions())
            shownMenus << action->text().remove(QLatin1Char('&'));
        QStringList shownPanes;
        for (QDockWidget *dock : window->findChildren<QDockWidget *>())
            shownPanes << dock->windowTitle();
        // Both sides are sorted, so only the set of titles matters, not the order the debugger
        // creates them in.
        shownMenus.sort();
        shownPanes.sort();
        menus.sort();
        panes.sort();
        QCOMPARE(shownMenus, menus);
        QCOMPARE(shownPanes, panes);
    }
};

ORVANTA_APP_TEST_MAIN(TestDebuggerLanguage)
#include "tst_debuggerlanguage.moc"
