// The chart's tool bar: what each control emits (and that it emits nothing
// else), what the choosers show and offer, and the templates menu over a
// temporary template folder.

#include "widgets/App.h"

#include "chart/CommonData.h"
#include "chart/UserTemplates.h"
#include "chart/ViewOperationsPanel.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "widgets/MessageBox.h"
#include "widgets/UltraRadioBox.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

using QVBexorView::ViewOperationsPanel;
using QVWidgets::UltraRadioBox;

namespace {

// Every signal of the tool bar, counted; sent() lists them in declaration order.
class SignalLog : public QObject
{
public:
    // Walks the panel's meta-object from methodOffset(), so it spies only on signals the panel's
    // own class declares. Signals inherited from QWidget and QObject, such as destroyed(), are not
    // counted, and sent() never reports them.
    explicit SignalLog(ViewOperationsPanel *panel)
    {
        const QMetaObject *meta = panel->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // QSignalSpy's string constructor takes a signature in the form the SIGNAL() macro
            // builds, which starts with the character '2'. Without that prefix the spy does not
            // take the signal.
            const QByteArray signal = QByteArray("2") + method.methodSignature();
            // Spies and names are appended in the same loop iteration. Index i of m_spies and
            // index i of m_names therefore name the same signal, and both sent() and arguments()
            // rely on that pairing.
            m_spies.emplace_back(new QSignalSpy(panel, signal.constData()));
            m_names << QString::fromLatin1(method.name());
        }
    }

    // The names of the signals sent, each once per emission, by signal.
    QStringList sent() const
    {
        // Groups emissions by signal rather than by time. If clicks emit dayFrameMode and then
        // lineChart, the result still follows declaration order, so expected lists must be written
        // in that order.
        QStringList names;
        // A signal emitted twice appears twice in a row. That is why QStringList{signal} checks
        // for exactly one emission, not just that the signal was emitted.
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (int n = 0; n < m_spies[i]->count(); ++n)
                names << m_names.at(int(i));
        }
        return names;
    }

    // Returns the arguments of the first emission only. It returns an empty list when the name is
    // no panel signal or the signal was never sent. With overloaded signals of one name, indexOf
    // picks the first declared.
    QList<QVariant> arguments(const QString &name) const
    {
        const int index = m_names.indexOf(name);
        return index < 0 || m_spies[size_t(index)]->isEmpty() ? QList<QVariant>()
                                                               : m_spies[size_t(index)]->first();
    }

private:
    // QSignalSpy is a QObject and cannot be copied, so the spies are held by unique_ptr. They are
    // destroyed with the log, which detaches them from the panel.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_names;
};

// The entries a chooser's popup lists, top to bottom.
QStringList popupEntries(UltraRadioBox *chooser)
{
    QStringList texts;
    // isHidden() is used rather than isVisible(). Every button of a closed popup is invisible, but
    // only the entry the chooser hid for the current choice is hidden. Buttons without text, such
    // as the popup's own controls, are skipped too.
    for (QPushButton *button : chooser->popup()->findChildren<QPushButton *>()) {
        if (!button->text().isEmpty() && !button->isHidden())
            texts << button->text();
    }
    return texts;
}

// findChild searches all descendants by object name and returns null when none matches. Tests that
// click the result directly depend on the name existing.
QPushButton *button(ViewOperationsPanel &panel, const QString &objectName)
{
    return panel.findChild<QPushButton *>(objectName);
}

// Texts of a menu's entries; a separator is "-", a submenu "title>".
QStringList entries(QMenu *menu)
{
    // Marking separators and submenus lets an expected list describe the menu's shape. For example
    // {"&Predefined Templates>", "-"} describes a submenu followed by a separator.
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            texts << "-";
        else if (action->menu())
            texts << action->menu()->title() + ">";
        else
            texts << action->text();
    }
    return texts;
}

// Returns the first submenu whose title matches, comparing the title with its '&' mnemonic marker;
// null when there is none.
QMenu *submenu(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

QAction *entry(QMenu *menu, const QString &text)
{
    // Actions that carry a submenu are skipped, so a plain entry is found even if a submenu has
    // the same text.
    for (QAction *action : menu->actions()) {
        if (action->text() == text && !action->menu())
            return action;
    }
    return nullptr;
}

// The names the templates menu offers to restore: what follows the separator.
QStringList restorable(QMenu *menu)
{
    // If the menu has no separator, indexOf gives -1 and mid(0) returns every entry. With
    // {"&Predefined Templates>", "&Save Template", "&Delete Template>", "-", "Alpha"} the result
    // is {"Alpha"}.
    const QStringList texts = entries(menu);
    return texts.mid(texts.indexOf("-") + 1);
}

void writeTemplate(const QString &name)
{
    // Writes a minimal template file at the path UserTemplates gives for the name, so the menu can
    // list it. On a failed open, QVERIFY2 returns from this helper only; the calling test goes on
    // but is marked failed.
    QFile file(QVBexorView::UserTemplates::filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
    file.write("<Template/>\n");
}

// Texts as the predefined submenu holds them, '&' mnemonic markers included, in menu order. Both
// the idle-state test and the predefined-template rows compare against them exactly.
const QStringList predefined = {"Trawler &Week", "Trawler &Day", "W&ork Template", "&Elder Rays",
                                "&BollingerBands"};

} // namespace

// init() builds a fresh CommonData and panel for every test function and cleanup() destroys the
// panel. No state passes from one test to the next except the template folder, which init()
// empties.
class TestViewOperationsPanel : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores arguments as QVariant. drawModeClicked's DrawObject::Type argument can
    // only be recorded, and read back with value<>(), once the type is registered.
    void initTestCase() { qRegisterMetaType<QVBexorView::DrawObject::Type>(); }

    void init()
    {
        // Emptying the user template folder first means the menu built by the new panel lists only
        // what the running test writes. A file that cannot be removed stops init through QVERIFY.
        QDir folder(QVBexorView::UserTemplates::directory());
        for (const QString &file : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(file));
        // cleanup() has already destroyed the previous panel, so replacing the CommonData here
        // never leaves a live panel holding a deleted pointer.
        m_common.reset(new QVBexorView::CommonData);
        m_panel.reset(new ViewOperationsPanel(m_common.get()));
        // The height of 36 is checked again in aNewToolBarStartsIdle. Showing the panel and
        // waiting for exposure lets mouse clicks and popups act on a real on-screen widget.
        m_panel->resize(800, 36);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void cleanup() { m_panel.reset(); }

    // Each chooser shows its current choice as its tool tip: day frame, no separators, line chart
    // and the neutral "Draw" face. The delete submenu is empty because init() cleared the template
    // folder.
    void aNewToolBarStartsIdle()
    {
        ViewOperationsPanel &panel = *m_panel;
        QCOMPARE(panel.timeFrameChooser()->toolTip(), QString("Day Time Frame"));
        QCOMPARE(panel.separatorChooser()->toolTip(), QString("No Separators"));
        QCOMPARE(panel.chartTypeChooser()->toolTip(), QString("Line Chart"));
        QCOMPARE(panel.drawChooser()->toolTip(), QString("Draw"));
        // The four buttons that must be checkable toggles and start unchecked. The object name is
        // passed as the failure message so a missing or wrong button is named.
        for (const char *name : {"OperationsPanelPointer", "OperationsPanelGrid", "OperationsPanelCPR", "OperationsPanelWI"}) {
            QPushButton *toggle = button(panel, name);
            QVERIFY2(toggle && toggle->isCheckable() && !toggle->isChecked(), name);
        }
        QCOMPARE(panel.height(), 36);
        QCOMPARE(panel.objectName(), QString("OperationPanel"));
        QCOMPARE(entries(panel.templateMenu()),
                 (QStringList{"&Predefined Templates>", "&Save Template", "&Delete Template>", "-"}));
        QCOMPARE(entries(submenu(panel.templateMenu(), "&Predefined Templates")), predefined);
        QVERIFY(submenu(panel.templateMenu(), "&Delete Template")->actions().isEmpty());
    }

    void everyControlSendsItsOwnSignalOnly_data()
    {
        // Each row pairs a button's object name with the single signal its click must send.
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("signal");
        const char *rows[][2] = {
            {"OperationsPanelW", "weekFrameMode"},    {"OperationsPanelM", "monthFrameMode"},
            {"OperationsPanelQ", "quartalFrameMode"}, {"OperationsPanelY", "yearFrameMode"},
            {"OperationsPanelWS", "weekSeparator"},   {"OperationsPanelMS", "monthSeparator"},
            {"OperationsPanelQS", "quartalSeparator"}, {"OperationsPanelYS", "yearSeparator"},
            {"OperationsPanelC", "candleChart"},      {"OperationsPanelB", "barChart"},
            {"OperationsPanelN", "emptyChart"},       {"OperationsPanelPointer", "pointerMode"},
            {"OperationsPanelGrid", "grid"},          {"OperationsPanelZI", "zoomIn"},
            {"OperationsPanelZO", "zoomOut"},
        };
        // The object name doubles as the row's tag, so a failure names the button.
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    }

    void everyControlSendsItsOwnSignalOnly()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, signal);
        // A missing button fails here rather than crashing on click().
        QPushButton *control = button(*m_panel, objectName);
        QVERIFY(control);
        // The log is built after init() has shown the panel and just before the click, so it
        // counts only what this one click emits.
        SignalLog log(m_panel.get());
        control->click();
        QCOMPARE(log.sent(), QStringList{signal});
    }

    void theInitialChoicesCanBeChosenBack()
    {
        // These clicks move each chooser away from its initial choice (day, no separators, line
        // chart), so the later clicks back are real changes. The log is created only after them.
        button(*m_panel, "OperationsPanelW")->click();
        button(*m_panel, "OperationsPanelYS")->click();
        button(*m_panel, "OperationsPanelB")->click();
        SignalLog log(m_panel.get());
        button(*m_panel, "OperationsPanelD")->click();
        button(*m_panel, "OperationsPanelNS")->click();
        button(*m_panel, "OperationsPanelL")->click();
        // The clicks go day, no separators, line, but the expected list follows declaration order
        // because sent() groups by signal.
        QCOMPARE(log.sent(), (QStringList{"lineChart", "dayFrameMode", "noneSeparator"}));
    }

    void aChosenEntryLeavesThePopup()
    {
        SignalLog log(m_panel.get());
        // Choosing week must emit only weekFrameMode. The chooser then shows week, and its popup
        // drops week while day, the initial face, returns to it.
        button(*m_panel, "OperationsPanelW")->click();
        QCOMPARE(log.sent(), QStringList{"weekFrameMode"});
        UltraRadioBox *chooser = m_panel->timeFrameChooser();
        QCOMPARE(chooser->toolTip(), QString("Week Time Frame"));
        QCOMPARE(popupEntries(chooser),
                 (QStringList{"Day Time Frame", "Month Time Frame", "Quartal Time Frame", "Year Time Frame"}));
    }

    void theTimeFrameIsShownWithoutASignal_data()
    {
        // The mode is an int cast to the panel's TimeFrameMode. The last two rows lie outside the
        // 0 to 4 rows above, and the test expects them to show the day face.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("day") << 0 << "Day Time Frame";
        QTest::newRow("week") << 1 << "Week Time Frame";
        QTest::newRow("month") << 2 << "Month Time Frame";
        QTest::newRow("quarter") << 3 << "Quartal Time Frame";
        QTest::newRow("year") << 4 << "Year Time Frame";
        QTest::newRow("above the range") << 7 << "Day Time Frame";
        QTest::newRow("negative") << -1 << "Day Time Frame";
    }

    void theTimeFrameIsShownWithoutASignal()
    {
        QFETCH(int, mode);
        QFETCH(QString, shown);
        // Starts from the month face, so most rows must change the chooser. The log is created
        // after this click, so only setTimeFrame's own emissions would count.
        button(*m_panel, "OperationsPanelM")->click();
        SignalLog log(m_panel.get());
        m_panel->setTimeFrame(static_cast<QVBexorData::Reader::TimeFrameMode>(mode));
        QCOMPARE(m_panel->timeFrameChooser()->toolTip(), shown);
        // The face shown must also be the entry hidden from the popup, just as when the user picks
        // it.
        QVERIFY(!popupEntries(m_panel->timeFrameChooser()).contains(shown));
        // setTimeFrame updates the face without sending any of the panel's signals.
        QCOMPARE(log.sent(), QStringList());
    }

    void theDrawingChooserReturnsToItsIdleFace_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("text");
        // The integer that drawModeClicked must carry, cast to DrawObject::Type, for the shape
        // button on that row.
        QTest::addColumn<int>("type");
        QTest::newRow("rect") << "MenuPanelRect" << "Rect" << 4;
        QTest::newRow("arc") << "MenuPanelArc" << "Arc" << 2;
        QTest::newRow("ellipse") << "MenuPanelEllipse" << "Ellipse" << 3;
        QTest::newRow("line") << "MenuPanelLine" << "Line" << 1;
        QTest::newRow("triangle") << "MenuPanelTriangle" << "Triangle" << 5;
        QTest::newRow("ray") << "MenuPanelRay" << "Ray" << 6;
    }

    void theDrawingChooserReturnsToItsIdleFace()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, text);
        QFETCH(int, type);
        const QStringList shapes = {"Rect", "Arc", "Ellipse", "Line", "Triangle", "Ray"};
        UltraRadioBox *chooser = m_panel->drawChooser();
        // Before any choice, the idle "Draw" face offers all six shapes.
        QCOMPARE(popupEntries(chooser), shapes);

        SignalLog log(m_panel.get());
        button(*m_panel, objectName)->click();
        QCOMPARE(log.sent(), QStringList{"drawModeClicked"});
        // value(0) gives an invalid QVariant if the signal had no arguments. The converted type
        // would then differ from the expected one and the check fails.
        QCOMPARE(log.arguments("drawModeClicked").value(0).value<QVBexorView::DrawObject::Type>(),
                 static_cast<QVBexorView::DrawObject::Type>(type));
        QCOMPARE(chooser->toolTip(), text);
        // After a choice, the popup lists the other five shapes in their original order.
        QStringList others = shapes;
        others.removeOne(text);
        QCOMPARE(popupEntries(chooser), others);

        // slotResetDrawButton brings back the "Draw" face and the full list of six. The final
        // check shows it does so without a second emission.
        m_panel->slotResetDrawButton();
        QCOMPARE(chooser->toolTip(), QString("Draw"));
        QCOMPARE(popupEntries(chooser), shapes);
        QCOMPARE(log.sent(), QStringList{"drawModeClicked"});
    }

    void onlyOnePopupIsOpen()
    {
        UltraRadioBox *timeFrame = m_panel->timeFrameChooser();
        UltraRadioBox *separator = m_panel->separatorChooser();
        // A mouse click on the chooser itself opens its popup.
        QTest::mouseClick(timeFrame, Qt::LeftButton);
        QVERIFY(timeFrame->popup()->isVisible());
        // Opening the second chooser's popup must close the first one.
        QTest::mouseClick(separator, Qt::LeftButton);
        QVERIFY(separator->popup()->isVisible());
        QVERIFY(!timeFrame->popup()->isVisible());
        // A second click on the chooser whose popup is open closes it.
        QTest::mouseClick(separator, Qt::LeftButton);
        QVERIFY(!separator->popup()->isVisible());
    }

    void togglesSendTheirNewState_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("signal");
        QTest::newRow("current price") << "OperationsPanelCPR" << "cpr";
        QTest::newRow("web information") << "OperationsPanelWI" << "showWebInfo";
    }

    // A toggle sends its checked state. The first click on an unchecked toggle sends true, the
    // second sends false.
    void togglesSendTheirNewState()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, signal);
        QPushButton *toggle = button(*m_panel, objectName);
        {
            // The inner block destroys the first log before the second click, so the second log
            // holds only the second emission.
            SignalLog log(m_panel.get());
            toggle->click();
            QCOMPARE(log.sent(), QStringList{signal});
            QCOMPARE(log.arguments(signal), QList<QVariant>{true});
        }
        SignalLog log(m_panel.get());
        toggle->click();
        QCOMPARE(log.arguments(signal), QList<QVariant>{false});
    }

    void theToolsMenuTakesPicturesAndSavesCsv_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("signal");
        QTest::newRow("screenshot") << "Screenshot" << "takePicture";
        QTest::newRow("csv") << "Save for Excel" << "saveCsv";
    }

    void theToolsMenuTakesPicturesAndSavesCsv()
    {
        QFETCH(QString, text);
        QFETCH(QString, signal);
        // The tools menu hangs on the button named "ScriptEditorEdit". A null menu stops the test
        // before entry() is used.
        QMenu *menu = button(*m_panel, "ScriptEditorEdit")->menu();
        QVERIFY(menu);
        // Exactly two entries, with no separator or submenu.
        QCOMPARE(entries(menu), (QStringList{"Screenshot", "Save for Excel"}));
        SignalLog log(m_panel.get());
        entry(menu, text)->trigger();
        QCOMPARE(log.sent(), QStringList{signal});
    }

    // The templates menu.

    void userTemplatesAreListedIgnoringCase()
    {
        // The names are written out of sorted order, so only the menu's own sorting can produce
        // the expected list.
        for (const char *name : {"gamma", "Alpha", "beta"})
            writeTemplate(name);
        // The panel does not watch the folder, so the menu lists new files only after
        // recreateTemplateMenu().
        m_panel->recreateTemplateMenu();
        const QStringList sorted = {"Alpha", "beta", "gamma"};
        QCOMPARE(restorable(m_panel->templateMenu()), sorted);
        // The delete submenu lists the same names in the same order as the restore entries.
        QCOMPARE(entries(submenu(m_panel->templateMenu(), "&Delete Template")), sorted);
    }

    void savingAsksForANameAndRebuildsTheMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Typed name versus the name storeUserTemplate must carry. Only a trailing lower-case
        // ".tt" is dropped: "Beta.tt" becomes "Beta", while "a.tt.b" and "Beta.TT" stay as typed.
        // Blanks and '&' are kept.
        QTest::newRow("plain") << "Beta" << "Beta";
        QTest::newRow("the suffix is dropped") << "Beta.tt" << "Beta";
        QTest::newRow("the suffix only") << "a.tt.b" << "a.tt.b";
        QTest::newRow("upper-case suffix is part of the name") << "Beta.TT" << "Beta.TT";
        QTest::newRow("blanks kept") << " Beta " << " Beta ";
        QTest::newRow("ampersand") << "R&D" << "R&D";
    }

    void savingAsksForANameAndRebuildsTheMenu()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Two templates already exist, so the new name must be merged into a sorted list rather
        // than shown alone.
        for (const char *name : {"gamma", "Alpha"})
            writeTemplate(name);
        m_panel->recreateTemplateMenu();
        // The work area writes the file when asked.
        connect(m_panel.get(), &ViewOperationsPanel::storeUserTemplate, this, [](const QString &name) { writeTemplate(name); });
        QSignalSpy stores(m_panel.get(), &ViewOperationsPanel::storeUserTemplate);
        // DialogAnswers answers the first dialog with the typed text and records each dialog's
        // title. The only title expected is that of the name prompt.
        TestSupport::DialogAnswers answers({typed});
        entry(m_panel->templateMenu(), "&Save Template")->trigger();
        QCOMPARE(answers.asked(), QStringList{"Template Name"});
        QCOMPARE(stores.count(), 1);
        QCOMPARE(stores.first().first().toString(), stored);
        QVERIFY(QFile::exists(QVBexorView::UserTemplates::directory() + stored + ".tt"));

        QStringList expected = {"gamma", "Alpha", stored};
        // Sorted case-insensitively, as the menu is. With " Beta " the space sorts before every
        // letter, giving {" Beta ", "Alpha", "gamma"}.
        std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(restorable(m_panel->templateMenu()), expected);
        QMenu *deletion = submenu(m_panel->templateMenu(), "&Delete Template");
        QCOMPARE(entries(deletion), expected);

        // Restoring goes by the name as typed, whatever the menu shows.
        QSignalSpy restores(m_panel.get(), &ViewOperationsPanel::restoreUserTemplate);
        // Indices 0 to 3 are the predefined submenu, save, delete submenu and separator, so the
        // k-th name sits at action 4 + k. For "Beta" in {"Alpha", "Beta", "gamma"} that is action
        // 5.
        m_panel->templateMenu()->actions().at(3 + expected.indexOf(stored) + 1)->trigger();
        QCOMPARE(restores.count(), 1);
        QCOMPARE(restores.first().first().toString(), stored);
    }

    void badNamesAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("typed");
        // Each name here must be refused before any store signal is sent.
        QTest::newRow("empty") << "";
        QTest::newRow("only the suffix") << ".tt";
        QTest::newRow("slash") << "week/day";
        QTest::newRow("backslash") << "week\\day";
        QTest::newRow("parent folder") << "../settings";
        QTest::newRow("two dots inside") << "a..b";
        QTest::newRow("line break") << "a\nb";
    }

    void badNamesAreRefusedWithTheReason()
    {
        QFETCH(QString, typed);
        QSignalSpy stores(m_panel.get(), &ViewOperationsPanel::storeUserTemplate);
        // Two answers: the typed name, then Ok for the message box that gives the reason.
        TestSupport::DialogAnswers answers({typed, int(QVWidgets::MessageBox::Ok)});
        entry(m_panel->templateMenu(), "&Save Template")->trigger();
        QCOMPARE(stores.count(), 0);
        QCOMPARE(answers.asked().size(), 2);
        // The message text must be exactly the reason UserTemplates::checkName gives for that
        // name, and it must not be empty.
        QCOMPARE(answers.asked().last(), QVBexorView::UserTemplates::checkName(typed));
        QVERIFY(!answers.asked().last().isEmpty());
        // Nothing was written to the template folder.
        QCOMPARE(QDir(QVBexorView::UserTemplates::directory()).entryList(QDir::Files), QStringList());
    }

    void cancellingTheNameSavesNothing()
    {
        QSignalSpy stores(m_panel.get(), &ViewOperationsPanel::storeUserTemplate);
        // An invalid QVariant as the answer cancels the name prompt. Only that one dialog appears
        // and no store signal follows.
        TestSupport::DialogAnswers answers({QVariant()});
        entry(m_panel->templateMenu(), "&Save Template")->trigger();
        QCOMPARE(stores.count(), 0);
        QCOMPARE(answers.asked().size(), 1);
    }

    void deletingAsksFirst_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("deleted");
        // The answer to the removal question. Only Yes deletes; No and 0, a box closed without a
        // button, leave the template.
        QTest::newRow("yes") << QVariant(int(QVWidgets::MessageBox::Yes)) << true;
        QTest::newRow("no") << QVariant(int(QVWidgets::MessageBox::No)) << false;
        QTest::newRow("closed") << QVariant(0) << false;
    }

    void deletingAsksFirst()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, deleted);
        // Sorted case-insensitively, the delete submenu reads {"Alpha", "R&D"}, so action 1 is
        // "R&D".
        for (const char *name : {"R&D", "Alpha"})
            writeTemplate(name);
        m_panel->recreateTemplateMenu();
        QSignalSpy deletions(m_panel.get(), &ViewOperationsPanel::userTemplateDeleted);
        TestSupport::DialogAnswers answers({answer});
        submenu(m_panel->templateMenu(), "&Delete Template")->actions().at(1)->trigger();
        // The question shows the name with its '&' as stored, not as a mnemonic.
        QCOMPARE(answers.asked(), QStringList{"Remove \"R&D\" template?"});
        QCOMPARE(!QFile::exists(QVBexorView::UserTemplates::filePath("R&D")), deleted);
        QCOMPARE(deletions.count(), deleted ? 1 : 0);
        // After a deletion the menu is rebuilt, and only "Alpha" stays restorable.
        QCOMPARE(restorable(m_panel->templateMenu()), deleted ? QStringList{"Alpha"} : (QStringList{"Alpha", "R&D"}));
    }

    void predefinedTemplatesAreHandedOverAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("timeFrame");
        // The name of the first indicator in the first IndicatorView element of the template text.
        QTest::addColumn<QString>("firstPane");
        QTest::newRow("trawler week") << "Trawler &Week" << "WEEK" << "Volume";
        QTest::newRow("trawler day") << "Trawler &Day" << "DAY" << "RSI";
        QTest::newRow("work") << "W&ork Template" << "WEEK" << "Volume";
        QTest::newRow("elder rays") << "&Elder Rays" << "DAY" << "Bears";
        QTest::newRow("bollinger") << "&BollingerBands" << "DAY" << "StdDev";
    }

    void predefinedTemplatesAreHandedOverAsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, timeFrame);
        QFETCH(QString, firstPane);
        // setTemplate carries the template as XML text. Predefined entries never go through the
        // user template folder.
        QSignalSpy applied(m_panel.get(), &ViewOperationsPanel::setTemplate);
        entry(submenu(m_panel->templateMenu(), "&Predefined Templates"), text)->trigger();
        QCOMPARE(applied.count(), 1);
        QDomDocument document;
        // The text must parse as XML before its elements can be checked.
        QVERIFY(document.setContent(applied.first().first().toString()));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.firstChildElement("TimeFrame").text(), timeFrame);
        // Every predefined template the menu offers carries a zoom of 8.
        QCOMPARE(root.firstChildElement("Zoom").text(), QString("8"));
        QCOMPARE(root.firstChildElement("IndicatorView").firstChildElement("Indicator").attribute("name"), firstPane);
    }

    void aDeletedTemplateIsNoLongerOffered()
    {
        writeTemplate("Alpha");
        m_panel->recreateTemplateMenu();
        // The file is removed by hand first, and the test still expects UserTemplates::remove to
        // report success for the name.
        QVERIFY(QFile::remove(QVBexorView::UserTemplates::filePath("Alpha")));
        QVERIFY(QVBexorView::UserTemplates::remove("Alpha"));
        // Rebuilt after the removal, the menu offers nothing after its separator.
        m_panel->recreateTemplateMenu();
        QCOMPARE(restorable(m_panel->templateMenu()), QStringList());
    }

private:
    // m_common is declared before m_panel, so when the test object is destroyed the panel goes
    // first and never outlives the data it points to.
    std::unique_ptr<QVBexorView::CommonData> m_common;
    std::unique_ptr<ViewOperationsPanel> m_panel;
};

ORVANTA_APP_TEST_MAIN(TestViewOperationsPanel)
#include "tst_viewoperationspanel.moc"
