// The candle-pattern panel, driven with the mouse: its first state, Guru
// switching the other controls, the strength mask, blending, and the list
// of patterns with several rows selected.

#include "widgets/App.h"

#include "chart/CandlesExpertPanel.h"

#include "support/TestMain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace QVBexorView;

namespace {

// Returns the row only when exactly one row carries the text, so a name that is missing or appears
// twice gives null instead of an arbitrary row.
QTreeWidgetItem *row(QTreeWidget *list, const QString &text)
{
    const QList<QTreeWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    return items.size() == 1 ? items.first() : nullptr;
}

void clickRow(QTreeWidget *list, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTreeWidgetItem *item = row(list, text);
    // QVERIFY2 records the failure and returns from this helper only; the calling test keeps
    // running and its own checks fail afterwards.
    QVERIFY2(item, qPrintable(text));
    // Scrolling first puts the row inside the viewport, so the centre of its visual rect is a
    // point the click can actually reach.
    list->scrollToItem(item);
    // The click goes to the viewport rather than the tree, since item views take their mouse
    // events there; Ctrl as a modifier extends the selection instead of replacing it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

// Takes the first argument of one emission of required as a pattern list and turns it into a set
// of ints, so the checks ignore the order in which the panel lists the selected rows.
QSet<int> patternsOf(const QList<QVariant> &arguments)
{
    QSet<int> set;
    for (CandlePattern::Pattern pattern : arguments.at(0).value<QList<CandlePattern::Pattern>>())
        set.insert(int(pattern));
    return set;
}

} // namespace

class TestCandlePanel : public QObject
{
    Q_OBJECT

    CandlesExpertPanel *m_pPanel = nullptr;

private slots:
    void init()
    {
        // Without this registration QSignalSpy could not store the list argument of required.
        qRegisterMetaType<QList<CandlePattern::Pattern>>();
        // A fresh panel for each test keeps Guru, strength and selection state from carrying over
        // between tests.
        m_pPanel = new CandlesExpertPanel;
        m_pPanel->resize(300, 700);
        m_pPanel->show();
        // Waiting for exposure gives the widgets real geometry, which every mouse click in these
        // tests relies on.
        QVERIFY(QTest::qWaitForWindowExposed(m_pPanel));
    }

    void cleanup()
    {
        delete m_pPanel;
        m_pPanel = nullptr;
    }

    void startsOffWithEveryPatternListed()
    {
        QTreeWidget *list = m_pPanel->patternList();
        QVERIFY(!m_pPanel->guruButton()->isChecked());
        QVERIFY(m_pPanel->guruButton()->isEnabled());
        // Every control except Guru starts disabled, while all three strength buttons start
        // checked, which is the mask 7 that strengthsMakeTheMask starts from.
        for (QWidget *control : std::initializer_list<QWidget *>{list, m_pPanel->strongButton(),
                                                                 m_pPanel->normalButton(), m_pPanel->lowButton(),
                                                                 m_pPanel->blendingButton()})
            QVERIFY(!control->isEnabled());
        QVERIFY(m_pPanel->strongButton()->isChecked());
        QVERIFY(m_pPanel->normalButton()->isChecked());
        QVERIFY(m_pPanel->lowButton()->isChecked());
        QVERIFY(!m_pPanel->blendingButton()->isChecked());
        QCOMPARE(m_pPanel->guruButton()->objectName(), QString("CandleGuruPanelGuru"));
        QCOMPARE(m_pPanel->guruButton()->toolTip(), QString("Activate Guru"));

        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        // 21 rows, the same count as the expert's pattern map in the pattern tests, with None and
        // Riksha left out.
        QCOMPARE(texts.size(), 21);
        QCOMPARE(texts.first(), QString("AbandonedBaby"));
        QCOMPARE(texts.last(), QString("TriStar"));
        QStringList sorted = texts;
        sorted.sort();
        // Comparing with a sorted copy checks the order of the rows and not just which rows exist.
        QCOMPARE(texts, sorted);
        QVERIFY(!texts.contains("Riksha"));
        QVERIFY(!texts.contains("None"));
        QVERIFY(list->selectedItems().isEmpty());
    }

    // Guru sends its state before the controls follow it, and nothing else.
    void guruSwitchesTheControls()
    {
        QSignalSpy show(m_pPanel, &CandlesExpertPanel::showCandlePatterns);
        QSignalSpy required(m_pPanel, &CandlesExpertPanel::required);
        QSignalSpy strength(m_pPanel, &CandlesExpertPanel::strengthChanged);
        QSignalSpy blending(m_pPanel, &CandlesExpertPanel::blendingChanged);
        QList<bool> enabledWhenSent;
        // Notes whether the list is enabled at the moment each Guru emission arrives, showing
        // whether the signal goes out before or after the controls switch.
        connect(m_pPanel, &CandlesExpertPanel::showCandlePatterns, this,
                [&] { enabledWhenSent << m_pPanel->patternList()->isEnabled(); });

        // While off, the controls do not answer the mouse.
        QTest::mouseClick(m_pPanel->strongButton(), Qt::LeftButton);
        // Neither this click nor the row click below may change anything or emit, because the
        // controls are disabled.
        QTest::mouseClick(m_pPanel->blendingButton(), Qt::LeftButton);
        clickRow(m_pPanel->patternList(), "Doji");
        QVERIFY(m_pPanel->strongButton()->isChecked());
        QVERIFY(!m_pPanel->blendingButton()->isChecked());
        QVERIFY(m_pPanel->patternList()->selectedItems().isEmpty());

        // The first switch on gives one emission carrying true, and the controls become usable.
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        QCOMPARE(show.count(), 1);
        QCOMPARE(show.at(0).at(0).toBool(), true);
        QVERIFY(m_pPanel->patternList()->isEnabled());
        QVERIFY(m_pPanel->lowButton()->isEnabled());

        // Settings made while on survive a round off and on again.
        QTest::mouseClick(m_pPanel->blendingButton(), Qt::LeftButton);
        clickRow(m_pPanel->patternList(), "Hammer");
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        QVERIFY(!m_pPanel->blendingButton()->isEnabled());
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        // Three Guru clicks give three emissions: on, off, on again.
        QCOMPARE(show.count(), 3);
        QCOMPARE(show.at(1).at(0).toBool(), false);
        QCOMPARE(show.at(2).at(0).toBool(), true);
        // Each emission sees the list still in its old state, so the signal is sent before the
        // controls are enabled or disabled.
        QCOMPARE(enabledWhenSent, (QList<bool>{false, true, false}));
        QVERIFY(m_pPanel->blendingButton()->isChecked());
        QCOMPARE(m_pPanel->patternList()->selectedItems().size(), 1);
        // Only the two actions while on sent anything besides Guru.
        QCOMPARE(required.count(), 1);
        QCOMPARE(blending.count(), 1);
        QCOMPARE(strength.count(), 0);
    }

    void strengthsMakeTheMask()
    {
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        QSignalSpy strength(m_pPanel, &CandlesExpertPanel::strengthChanged);
        // Each click toggles one strength and sends the whole mask, not the changed button.
        QTest::mouseClick(m_pPanel->strongButton(), Qt::LeftButton);
        QTest::mouseClick(m_pPanel->lowButton(), Qt::LeftButton);
        QTest::mouseClick(m_pPanel->normalButton(), Qt::LeftButton);
        QTest::mouseClick(m_pPanel->lowButton(), Qt::LeftButton);
        QTest::mouseClick(m_pPanel->strongButton(), Qt::LeftButton);
        QList<int> masks;
        for (const QList<QVariant> &arguments : strength)
            masks << arguments.at(0).toInt();
        // Traced from 7: strong off gives 6, low off 2, normal off 0, low on 4, strong on 5, so
        // Strong is worth 1, Normal 2 and Low 4, the same values the pattern tests use as masks.
        QCOMPARE(masks, (QList<int>{6, 2, 0, 4, 5}));
    }

    void blendingFollowsItsButton()
    {
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        QSignalSpy blending(m_pPanel, &CandlesExpertPanel::blendingChanged);
        // Blending starts unchecked, so the first click sends true and the second sends false.
        QTest::mouseClick(m_pPanel->blendingButton(), Qt::LeftButton);
        QTest::mouseClick(m_pPanel->blendingButton(), Qt::LeftButton);
        QCOMPARE(blending.count(), 2);
        QCOMPARE(blending.at(0).at(0).toBool(), true);
        QCOMPARE(blending.at(1).at(0).toBool(), false);
    }

    // Each change sends the whole selection, not just the row clicked.
    void selectionSendsAllSelectedPatterns()
    {
        QTest::mouseClick(m_pPanel->guruButton(), Qt::LeftButton);
        QTreeWidget *list = m_pPanel->patternList();
        QSignalSpy required(m_pPanel, &CandlesExpertPanel::required);
        clickRow(list, "Doji");
        // Ctrl adds a row to the selection, and each emission carries every row selected so far.
        clickRow(list, "Hammer", Qt::ControlModifier);
        clickRow(list, "TriStar", Qt::ControlModifier);
        QCOMPARE(required.count(), 3);
        QCOMPARE(patternsOf(required.at(0)), (QSet<int>{CandlePattern::Doji}));
        QCOMPARE(patternsOf(required.at(1)), (QSet<int>{CandlePattern::Doji, CandlePattern::Hammer}));
        QCOMPARE(patternsOf(required.at(2)),
                 (QSet<int>{CandlePattern::Doji, CandlePattern::Hammer, CandlePattern::TriStar}));

        // A plain click starts a new selection; taking the last row out
        // sends an empty list.
        clickRow(list, "Gravestone");
        // A plain click replaced the three rows, leaving Gravestone alone.
        QCOMPARE(patternsOf(required.last()), (QSet<int>{CandlePattern::Gravestone}));
        clickRow(list, "Gravestone", Qt::ControlModifier);
        // A Ctrl click on the only selected row clears it, and that change is still sent, as an
        // empty list.
        QCOMPARE(required.last().at(0).value<QList<CandlePattern::Pattern>>(), QList<CandlePattern::Pattern>{});
    }
};

ORVANTA_APP_TEST_MAIN(TestCandlePanel)
#include "tst_candlepanel.moc"
