// The settings dialog: tabs in registration order, apply on Ok and not on
// Cancel, the "*.ovsettings" file read back by an independent XML reader,
// and loading handed out to every page by tag name.

#include "widgets/App.h"
#include "widgets/SettingsDialog.h"
#include "widgets/SettingsWidget.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>

using QVWidgets::App;
using QVWidgets::SettingsDialog;

namespace {

// A page that keeps one value and records what the dialog does with it.
class Page : public QVWidgets::SettingsWidget
{
public:
    Page(const QString &tag, const QString &value)
        : m_tag(tag)
        , value(value)
    {
    }

    // Every text handed in is recorded in order, and the last one becomes the value, so repeated
    // elements can be told apart from a single one.
    void setDomTemplate(const QDomNode &node) override
    {
        received << node.toElement().text();
        value = node.toElement().text();
    }

    // Writes the page as a single element named by its tag, holding its value as text, for example
    // <View>grid</View>.
    QDomElement domTemplateElement(QDomDocument &document) const override
    {
        QDomElement element = document.createElement(m_tag);
        element.appendChild(document.createTextNode(value));
        return element;
    }

    QString tagName() const override { return m_tag; }
    // Counts applies, so tests can tell Ok, Apply and Cancel apart.
    void slotApply() override { ++applied; }

    QString m_tag;
    QString value;
    QStringList received;
    int applied = 0;
};

// Element names under the root and the root's name, read without QtXml's DOM.
QStringList readElements(const QString &path, QString *root)
{
    // An unopenable file returns the single entry "unreadable", and malformed XML returns "error:
    // " with the reader's message. Otherwise the result holds each child of the root as name=text.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {"unreadable"};
    QXmlStreamReader xml(&file);
    QStringList children;
    // The depth is 0 at the root's start and 1 for its children. For
    // "<Settings><View>grid</View></Settings>", Settings is taken as the root, View is read as
    // "View=grid", and the closing Settings brings the depth back to 0.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth == 0)
                *root = xml.name().toString();
            else if (depth == 1)
                children << xml.name().toString() + "=" + xml.readElementText();
            ++depth;
            if (depth == 2)
                --depth; // readElementText consumed the end element
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    if (xml.hasError())
        return {"error: " + xml.errorString()};
    return children;
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    // Matches the exact text including the & mnemonic marker, returning the first match or
    // nullptr.
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The page registry is static and shared by every dialog, so each test starts from an
        // empty one.
        SettingsDialog::clearWidgets();
        // Pages are built without parent, as the main window builds them;
        // a dialog's tabs take them over.
        m_view = new Page("View", "grid");
        m_transparency = new Page("Transparency", "35");
        m_script = new Page("ScriptEditor", "blue");
        // The registered names are the tab names and may differ from the tags, for example "Script
        // Editor" against "ScriptEditor".
        SettingsDialog::addWidget("View", m_view);
        SettingsDialog::addWidget("Transparency", m_transparency);
        SettingsDialog::addWidget("Script Editor", m_script);
    }

    void cleanup()
    {
        SettingsDialog::clearWidgets();
        // Pages that a destroyed dialog took as tab children are already gone and their QPointer
        // is null. Pages that still have a parent are left for that parent to delete.
        for (QPointer<Page> page : {m_view, m_transparency, m_script}) {
            if (page && !page->parent())
                delete page;
        }
    }

    void tabsFollowRegistrationAndBuildOnce()
    {
        SettingsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvanta2 Settings"));
        // The tab widget does not exist until the dialog is first shown.
        QVERIFY(!dialog.tabWidget());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabWidget *tabs = dialog.tabWidget();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("View"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Transparency"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Script Editor"));
        QVERIFY(dialog.findChild<QPushButton *>("StorageBrowserSS"));
        QCOMPARE(dialog.findChild<QPushButton *>("StorageBrowserLS")->toolTip(), QStringLiteral("Load the Settings"));

        // A page registered later gets no tab, but takes part in apply.
        auto *late = new Page("Late", "x");
        // The late page is parented to the dialog so it dies with it. Apply reaches it even though
        // it has no tab, so apply walks the registry rather than the tabs.
        late->setParent(&dialog);
        SettingsDialog::addWidget("Late", late);
        dialog.hide();
        dialog.show();
        // A second show reuses the same tab widget and adds no tabs.
        QCOMPARE(dialog.tabWidget(), tabs);
        QCOMPARE(tabs->count(), 3);
        dialog.slotApply();
        QCOMPARE(late->applied, 1);
    }

    void okAppliesEveryPageCancelNone()
    {
        // A plain widget that is not a settings page is registered too, and must not stop the real
        // pages from being applied.
        SettingsDialog::addWidget("Plain", new QWidget);
        SettingsDialog dialog;
        dialog.show();
        QTest::mouseClick(button(&dialog, "&Cancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_view->applied + m_transparency->applied + m_script->applied, 0);

        dialog.show();
        // Apply applies every page but keeps the dialog open. Ok then applies again and closes it,
        // so each page counts 2.
        QTest::mouseClick(button(&dialog, "&Apply"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(button(&dialog, "&Ok"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        for (Page *page : {m_view.data(), m_transparency.data(), m_script.data()})
            QCOMPARE(page->applied, 2);
    }

    void answeredWithoutShowing()
    {
        SettingsDialog dialog;
        // The prepared answers end each exec without showing the dialog: 0 rejects and 1 accepts.
        // Only the accepted run applies, and each question is recorded by the dialog's title.
        TestSupport::DialogAnswers answers({0, 1});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(m_view->applied, 0);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(m_view->applied, 1);
        QCOMPARE(answers.asked(), QStringList({"Orvanta2 Settings", "Orvanta2 Settings"}));
        QVERIFY(!dialog.isVisible());
    }

    void pagesGoneWithAnEarlierDialogDropOut()
    {
        {
            // Showing the first dialog makes the pages its tab children, so leaving this scope
            // deletes them.
            SettingsDialog first;
            first.show();
        }
        QVERIFY(m_view.isNull());
        SettingsDialog second;
        second.show();
        QCOMPARE(second.tabWidget()->count(), 0);
        second.slotApply();
        // With every page gone, applying and saving still work, and the file holds an empty root.
        QVERIFY(second.saveSettingsTo("after.ovsettings"));
        QString root;
        QCOMPARE(readElements("after.ovsettings", &root), QStringList());
    }

    void savedFileIsPlainXmlInTabNameOrder()
    {
        QWidget plain;
        SettingsDialog::addWidget("Plain", &plain);
        // The dialog is never shown, so the pages are not reparented and the plain widget stays
        // owned by this stack frame.
        SettingsDialog dialog; // never shown: the pages stay where they are
        const QString chosen = QDir::currentPath() + "/exports/Mine";
        QDir().mkpath(QDir::currentPath() + "/exports");
        TestSupport::DialogAnswers answers({chosen});
        dialog.slotSaveSettings();
        QCOMPARE(answers.asked(), QStringList{"Save Settings"});

        // The chosen name has no suffix, so ".ovsettings" is appended.
        const QString path = chosen + ".ovsettings";
        const QByteArray text = TestSupport::readFile(path);
        QVERIFY(text.startsWith("<Settings>\n"));
        QVERIFY(!text.contains("<?xml"));
        QVERIFY(!text.contains("DOCTYPE"));
        QVERIFY(text.contains("\n <View>grid</View>\n"));
        QVERIFY(text.endsWith("</Settings>\n"));
        QString root;
        // The children come out sorted by registered name ("Script Editor", "Transparency",
        // "View"), not in registration order, and the plain widget writes nothing.
        QCOMPARE(readElements(path, &root),
                 QStringList({"ScriptEditor=blue", "Transparency=35", "View=grid"}));
        QCOMPARE(root, QStringLiteral("Settings"));
        // The folder is remembered from the name as chosen.
        QCOMPARE(App::theApp()->saveDirPath(), QDir::currentPath() + "/exports");
    }

    void saveStartsWithTheProposedName()
    {
        App::theApp()->setSaveDirPath(QDir::currentPath() + "/start/file");
        SettingsDialog dialog;
        TestSupport::DialogAnswers answers({QString()});
        dialog.slotSaveSettings();
        // Cancelled: nothing written, nothing remembered.
        QCOMPARE(App::theApp()->saveDirPath(), QDir::currentPath() + "/start");
        QVERIFY(QDir(QDir::currentPath() + "/start").entryList(QDir::Files).isEmpty());
    }

    void withoutPagesTheRootIsEmpty()
    {
        SettingsDialog::clearWidgets();
        SettingsDialog dialog;
        dialog.show();
        // With nothing registered the tab widget still exists, but it has no tabs.
        QCOMPARE(dialog.tabWidget()->count(), 0);
        QVERIFY(dialog.saveSettingsTo("empty.ovsettings"));
        QString root;
        QCOMPARE(readElements("empty.ovsettings", &root), QStringList());
        QCOMPARE(root, QStringLiteral("Settings"));
    }

    void loadingHandsOutByTagName()
    {
        Page twin("View", "twin");
        // A second page shares the View tag under another registered name, so both receive every
        // View element.
        SettingsDialog::addWidget("View twin", &twin);
        // The root's name is not checked, and comments and unknown elements are skipped. Elements
        // go to matching pages in file order, so "bars" is the last text each View page sees.
        QVERIFY(TestSupport::writeFile("in.ovsettings",
                                       "<Other>\n <View>candles</View>\n <!-- note -->\n <Unknown>1</Unknown>\n"
                                       " <ScriptEditor>red</ScriptEditor>\n <View>bars</View>\n</Other>\n"));
        SettingsDialog dialog;
        TestSupport::DialogAnswers answers({QDir::currentPath() + "/in.ovsettings"});
        dialog.slotLoadSettings();
        QCOMPARE(m_view->received, QStringList({"candles", "bars"}));
        QCOMPARE(twin.received, QStringList({"candles", "bars"}));
        QCOMPARE(m_script->received, QStringList{"red"});
        QVERIFY(m_transparency->received.isEmpty());
        // A page with no element in the file keeps its value.
        QCOMPARE(m_transparency->value, QStringLiteral("35"));
        // Loading applies nothing.
        QCOMPARE(m_view->applied, 0);
        // The folder of the loaded file is remembered, even though nothing is applied.
        QCOMPARE(App::theApp()->openDirPath(), QDir::currentPath());
    }

    void brokenFilesChangeNoPage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("not well-formed") << QByteArray("<Settings><View>x</Settings>") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void brokenFilesChangeNoPage()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = QDir::currentPath() + "/broken/b.ovsettings";
        // The file is removed first so the missing row really has no file and earlier rows leave
        // nothing behind.
        QFile::remove(path);
        if (exists)
            QVERIFY(TestSupport::writeFile(path, content));
        SettingsDialog dialog;
        QVERIFY(!dialog.loadSettingsFrom(path));
        // The user is told, and the folder is remembered all the same.
        TestSupport::DialogAnswers answers({path, QVariant(0x400)});
        dialog.slotLoadSettings();
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(m_view->received.isEmpty());
        QCOMPARE(App::theApp()->openDirPath(), QDir::currentPath() + "/broken");
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        SettingsDialog dialog;
        // A plain file named "blocker" makes any path beneath it impossible to create.
        QVERIFY(TestSupport::writeFile("blocker", "x"));
        QVERIFY(!dialog.saveSettingsTo("blocker/s.ovsettings"));
        // The answer has no suffix. The failed write is reported in a second question, after the
        // file dialog.
        TestSupport::DialogAnswers answers({QDir::currentPath() + "/blocker/s", QVariant(0x400)});
        dialog.slotSaveSettings();
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(answers.asked().at(1).startsWith("The settings could not be saved"));
    }

private:
    // These turn null when a dialog that owned the pages is destroyed, which cleanup relies on to
    // avoid deleting them twice.
    QPointer<Page> m_view;
    QPointer<Page> m_transparency;
    QPointer<Page> m_script;
};

ORVANTA_APP_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
