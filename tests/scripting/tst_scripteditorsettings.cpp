// The script editor's colours: the parameters widget (stored values,
// defaults, schemes, when it signals) and the settings page "Script Editor"
// (preview, export element, reading one back, Apply that stores the values
// and re-colours every open editor).

#include "widgets/App.h"

#include "scripting/DocWindow.h"
#include "scripting/LineTextWidget.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptEditorParameters.h"
#include "scripting/ScriptEditorSettings.h"
#include "scripting/SyntaxHighlighter.h"

#include "widgets/ColorWidget.h"

#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace QVBexorView;

namespace {

const QStringList DefaultTexts = {"Keywords=#ffffff", "Text=#ffff00",      "Strings=#00ffff", "Numbers=#00ffff",
                                  "Comments=#c0c0c0", "Background=#000040", "CodeLines=true"};

// Removes the whole ScriptEditorParameters group from the store, so stored() returns an invalid
// QVariant for every key until a test applies or sets a value.
void clearStore()
{
    VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey("ScriptEditorParameters"));
}

// Reads under the ScriptEditorParameters group with an invalid QVariant as the default, so
// isValid() tells a key that was never stored from any stored value, even an empty string.
QVariant stored(const QString &key)
{
    return QVWidgets::App::theApp()->settingsValue("ScriptEditorParameters/" + key, QVariant());
}

// Puts the six colours, as lower-case "#rrggbb" names, and the code-lines flag into one list in
// the order the schemes table uses, so one QCOMPARE checks every value; an invalid QColor's name()
// is "#000000".
QStringList values(const ScriptEditorParameters &p)
{
    return {p.keywordsColor().name(), p.textColor().name(),     p.stringsColor().name(),
            p.numbersColor().name(),  p.commentsColor().name(), p.backgroundColor().name(),
            p.codeLines() ? "true" : "false"};
}

// "name=text" for each child element, in document order.
QStringList childTexts(const QDomElement &element)
{
    QStringList texts;
    // Only element children are visited, so comment and text nodes between them never appear in
    // the list.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts << child.tagName() + "=" + child.text();
    return texts;
}

// A fixture that is not well-formed XML stops the whole run with qFatal, so a typo in a test
// string cannot pass as a failed comparison.
QDomElement parsed(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        qFatal("bad fixture");
    return document.documentElement();
}

// Matches a menu entry by its exact visible text and returns null when none matches; the schemes
// test checks for null before triggering.
QAction *scheme(ScriptEditorParameters &parameters, const QString &text)
{
    for (QAction *action : parameters.schemesButton()->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TestScriptEditorSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees values another one
    // stored.
    void init()
    {
        clearStore();
    }

    // ---- parameters ----

    void defaultsWithAnEmptyStore()
    {
        // With the store empty, the constructor uses the built-in defaults for the six colours and
        // turns code lines on.
        ScriptEditorParameters parameters;
        QCOMPARE(values(parameters),
                 QStringList({"#ffffff", "#ffff00", "#00ffff", "#00ffff", "#c0c0c0", "#000040", "true"}));
    }

    void storedValuesAreRead()
    {
        auto *app = QVWidgets::App::theApp();
        // "red" is read as a colour name and becomes #ff0000, the empty Text value falls back to
        // the default #ffff00, and keys never set keep their defaults.
        app->setSettingsValue("ScriptEditorParameters/Keywords", "red");
        app->setSettingsValue("ScriptEditorParameters/Text", "");
        app->setSettingsValue("ScriptEditorParameters/Background", "#123456");
        app->setSettingsValue("ScriptEditorParameters/CodeLines", false);
        ScriptEditorParameters parameters;
        QCOMPARE(values(parameters),
                 QStringList({"#ff0000", "#ffff00", "#00ffff", "#00ffff", "#c0c0c0", "#123456", "false"}));
    }

    // Each row pairs a menu entry's text with the six colours that entry sets, in values() order.
    void schemes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("default") << "Orvanta2 (default)"
                                 << QStringList{"#ffffff", "#ffff00", "#00ffff", "#00ffff", "#c0c0c0", "#000040"};
        QTest::newRow("Matrix") << "Matrix"
                                << QStringList{"#00ff00", "#008000", "#ffff00", "#00ff00", "#c0c0c0", "#000000"};
        QTest::newRow("Classic") << "Classic"
                                 << QStringList{"#808000", "#000000", "#008000", "#0000ff", "#00ffff", "#ffffff"};
        QTest::newRow("Vim") << "Vim" << QStringList{"#ffff00", "#a0a0a4", "#ff00ff", "#ff00ff", "#00ffff", "#000000"};
        QTest::newRow("DN") << "DN" << QStringList{"#ffffff", "#c0c0c0", "#ffff00", "#00ffff", "#007878", "#363636"};
    }

    void schemes()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, colours);
        ScriptEditorParameters parameters;
        // Code lines off and a keywords colour that no scheme uses show that the scheme overwrites
        // both; because "true" is appended to the expectation, every scheme turns code lines back
        // on.
        parameters.setCodeLines(false);
        parameters.setKeywordsColor(QColor("#010101"));
        QSignalSpy changed(&parameters, &ScriptEditorParameters::parametersChanged);
        QAction *action = scheme(parameters, entry);
        QVERIFY(action);
        action->trigger();
        // One trigger gives a single parametersChanged even though up to seven values change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(values(parameters), colours + QStringList{"true"});
        // A scheme changes only the widget; nothing is stored before the page applies.
        QVERIFY(!stored("Keywords").isValid());
    }

    void signalsOnlyForTheUser()
    {
        ScriptEditorParameters parameters;
        QSignalSpy changed(&parameters, &ScriptEditorParameters::parametersChanged);
        // readSettings and the setters are changes made by code and give no signal; only the check
        // box and the colour popups below signal.
        parameters.readSettings();
        parameters.setTextColor(Qt::red);
        parameters.setCodeLines(false);
        QCOMPARE(changed.count(), 0);

        // The click flips code lines from the false set above to true and signals once.
        parameters.findChild<QCheckBox *>()->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(parameters.codeLines());
        const QList<QVWidgets::ColorWidget *> swatches = parameters.findChildren<QVWidgets::ColorWidget *>();
        // Six swatches, one per colour; the first is the keywords swatch, as the keywordsColor
        // check below shows.
        QCOMPARE(swatches.size(), 6);
        // Emitting the popup's colorChanged as a pick would sets the keywords colour and counts as
        // a user change.
        emit swatches.first()->popup()->colorChanged(QColor("#abcdef"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(parameters.keywordsColor(), QColor("#abcdef"));
    }

    // ---- page ----

    void exportsTheDefaultsInOrder()
    {
        ScriptEditorSettings page;
        // tagName is the element name the page writes and looks for in a settings file.
        QCOMPARE(page.tagName(), QStringLiteral("ScriptEditor"));
        QDomDocument document;
        QDomElement root = document.createElement("Settings");
        document.appendChild(root);
        root.appendChild(page.domTemplateElement(document));
        // Written out and parsed again, as a settings file is.
        const QDomElement element = parsed(document.toString()).firstChildElement();
        QCOMPARE(element.tagName(), QStringLiteral("ScriptEditor"));
        // The element has no attributes and exactly seven child nodes, so there is nothing between
        // the seven settings, not even whitespace text.
        QVERIFY(!element.hasAttributes());
        QCOMPARE(element.childNodes().count(), 7);
        QCOMPARE(childTexts(element), DefaultTexts);
    }

    void codeLinesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        // Code lines are on only for the word "true" in any letter case; "yes", "1", empty text
        // and blanks around "true" all read as off.
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capitals") << "TRUE" << true;
        QTest::newRow("mixed") << "tRuE" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks around") << " true " << false;
    }

    void codeLinesText()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        ScriptEditorSettings page;
        // Starting from the opposite value shows that the flag comes from the template and is not
        // a value left unchanged.
        page.parameters()->setCodeLines(!on);
        page.setDomTemplate(parsed("<ScriptEditor><CodeLines>" + text + "</CodeLines></ScriptEditor>"));
        QCOMPARE(page.parameters()->codeLines(), on);
        // isHidden is used because the page is never shown, so isVisible would be false whatever
        // the flag is.
        QCOMPARE(page.lineWidget()->isHidden(), !on);
        // Reading a template changes only the page, not the store.
        QVERIFY(!stored("CodeLines").isValid());
    }

    void readingMatchesNamesExactlyAndTakesTheLaterOne()
    {
        ScriptEditorSettings page;
        // Tags match case-sensitively, so "keywords" is ignored; unknown tags, comments and stray
        // text are skipped; of the two Numbers elements the later one, "red", wins; "no colour"
        // gives an invalid QColor.
        page.setDomTemplate(parsed("<ScriptEditor><keywords>#111111</keywords><!-- n --><Bogus>#222222</Bogus>"
                                   "<Numbers>#010101</Numbers>text<Numbers>red</Numbers>"
                                   "<Comments>no colour</Comments></ScriptEditor>"));
        QCOMPARE(page.parameters()->keywordsColor(), QColor("#ffffff"));
        QCOMPARE(page.parameters()->numbersColor(), QColor("#ff0000"));
        // The preview's highlighter gets a value as soon as it is read.
        QCOMPARE(page.highlighter()->numberColor(), QColor("#ff0000"));
        QVERIFY(!page.parameters()->commentsColor().isValid());
        QVERIFY(!stored("Numbers").isValid());

        // An unreadable colour is applied and exported as black.
        QDomDocument document;
        QVERIFY(childTexts(page.domTemplateElement(document)).contains("Comments=#000000"));
        page.slotApply();
        // Apply writes every value, the invalid comments colour as black and the read "red" as
        // #ff0000.
        QCOMPARE(stored("Comments").toString(), QStringLiteral("#000000"));
        QCOMPARE(stored("Numbers").toString(), QStringLiteral("#ff0000"));
    }

    void exportReadsBackIntoAnotherPage()
    {
        ScriptEditorSettings first;
        // Vim colours with code lines off differ from the defaults, so a value lost on the way
        // through the exported element would show.
        first.parameters()->slotSetVimColors();
        first.parameters()->setCodeLines(false);
        QDomDocument document;
        const QDomElement element = first.domTemplateElement(document);
        ScriptEditorSettings second;
        second.setDomTemplate(element);
        // The second page's export must have the same tags, texts and order as the element it
        // read.
        QCOMPARE(childTexts(second.domTemplateElement(document)), childTexts(element));
    }

    void previewFollowsAtOnceStoreOnlyOnApply()
    {
        ScriptEditorSettings page;
        // The preview is read-only and holds the fixed sample text; its length and line count are
        // pinned so that a change to the sample is noticed.
        QCOMPARE(page.preview()->toPlainText(), ScriptEditorSettings::sampleText());
        QCOMPARE(ScriptEditorSettings::sampleText().size(), 258);
        QCOMPARE(ScriptEditorSettings::sampleText().count('\n'), 12);
        QVERIFY(page.preview()->isReadOnly());

        // The preview follows the scheme at once: highlighter colours, line widget colours and the
        // preview style sheet, which takes the background and text colours in that order.
        scheme(*page.parameters(), "Classic")->trigger();
        QCOMPARE(page.highlighter()->keywordColor(), QColor("#808000"));
        QCOMPARE(page.lineWidget()->background(), QColor("#ffffff"));
        QCOMPARE(page.lineWidget()->foreground(), QColor("#000000"));
        QCOMPARE(page.preview()->styleSheet(), QStringLiteral("QTextEdit{background: #ffffff; color: #000000;}"));
        QVERIFY(!stored("Keywords").isValid());
    }

    void applyStoresAndRecoloursEveryOpenEditor()
    {
        QTemporaryDir folder;
        // Two editors stay open; a third is created and destroyed before Apply, so Apply must
        // reach only editors that still exist.
        ScriptEditor indicators(folder.path());
        ScriptEditor experts(folder.path());
        auto gone = std::make_unique<ScriptEditor>(folder.path());
        gone.reset();
        // A new editor starts with code lines shown, from the defaults.
        QVERIFY(!indicators.lineWidget()->isHidden());

        ScriptEditorSettings page;
        scheme(*page.parameters(), "Matrix")->trigger();
        page.parameters()->setCodeLines(false);
        // A colour set after a scheme replaces only that colour: Strings becomes #123456 while the
        // others keep their Matrix values.
        page.parameters()->setStringsColor(QColor("#123456"));
        // Not yet applied: the editors keep their colours.
        QCOMPARE(indicators.highlighter()->keywordColor(), QColor("#ffffff"));

        page.slotApply();
        const QStringList keys = {"Keywords", "Text", "Strings", "Numbers", "Comments", "Background"};
        const QStringList expected = {"#00ff00", "#008000", "#123456", "#00ff00", "#c0c0c0", "#000000"};
        // Each colour is stored as a lower-case "#rrggbb" string; CodeLines is stored so that
        // toBool() reads false.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(stored(keys.at(i)).toString(), expected.at(i));
        QCOMPARE(stored("CodeLines").toBool(), false);

        for (ScriptEditor *editor : {&indicators, &experts}) {
            QCOMPARE(editor->highlighter()->keywordColor(), QColor("#00ff00"));
            QCOMPARE(editor->highlighter()->numberColor(), QColor("#00ff00"));
            QCOMPARE(editor->highlighter()->commentaryColor(), QColor("#c0c0c0"));
            QCOMPARE(editor->highlighter()->stringColor(), QColor("#123456"));
            QCOMPARE(editor->lineWidget()->foreground(), QColor("#008000"));
            QCOMPARE(editor->lineWidget()->background(), QColor("#000000"));
            QVERIFY(editor->lineWidget()->isHidden());
            // Apply gives each editor's doc window the same style sheet form as the preview,
            // background first and then text colour.
            QCOMPARE(editor->docWindow()->styleSheet(),
                     QStringLiteral("QTextEdit{background: #000000; color: #008000;}"));
            // Apply leaves the output area's style sheet empty.
            QVERIFY(editor->outputArea()->styleSheet().isEmpty());
        }
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptEditorSettings)

#include "tst_scripteditorsettings.moc"
