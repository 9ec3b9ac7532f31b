// The removal dialogs as the user runs them from a view's context menu:
// the real modal dialog opens, rows are clicked with the mouse, and a
// button ends it; the view then holds what the user kept.

#include "widgets/App.h"

#include "chart/DrawObjectsDialog.h"
#include "chart/IndicatorLayerRemoveDialog.h"
#include "chart/Line.h"
#include "chart/Ray.h"

#include "ChartTestSupport.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QListWidget>
#include <QPushButton>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// Once a dialog of `className` shows: clicks `rows` of its list (holding
// Ctrl after the first), notes which of its buttons are hidden, and presses
// the button labelled `button`.
void answerWithTheMouse(const char *className, const QList<int> &rows, const QString &button,
                        QStringList *hiddenButtons, bool *panelHidden = nullptr)
{
    // The callback is set up before the slot that opens the dialog is called, and runs once a
    // dialog of that class shows; it captures by value, so the rows and the label are copies and
    // the two out-pointers must stay valid until it runs.
    TestSupport::whenModalShows(className, [=](QWidget *dialog) {
        // Takes the first list widget under the dialog; the row numbers index its items directly.
        auto *list = dialog->findChild<QListWidget *>();
        for (int i = 0; i < rows.size(); ++i) {
            const QRect rect = list->visualItemRect(list->item(rows.at(i)));
            // The first click selects its row alone and each later Ctrl-click adds one, so rows
            // {3, 0} leave rows 3 and 0 selected; an empty row list clicks nothing.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              rect.center());
        }
        // Read after the clicks, so it gives the panel's state with the rows selected.
        if (panelHidden)
            *panelHidden = dialog->findChild<DrawObjectProperties *>()->isHidden();
        QPushButton *chosen = nullptr;
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        // Every button is checked both ways: hidden ones are collected in child order, and a later
        // button with the same label replaces an earlier match.
        for (QPushButton *candidate : buttons) {
            if (candidate->isHidden())
                *hiddenButtons << candidate->text();
            if (candidate->text() == button)
                chosen = candidate;
        }
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
}

} // namespace

class TestRemovalDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installStubFactory(); }

    void removingIndicators_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("kept");
        // The pane holds StubMA, StubSeries and StubMA again, in that order.
        QTest::newRow("one row") << QList<int>{1} << "&Remove" << QStringList{"StubMA", "StubMA"};
        // Row 2 is the second StubMA, yet only StubSeries is kept: choosing a row removes every
        // layer with that row's name, not just the layer at that position.
        QTest::newRow("a row of a name two layers share") << QList<int>{2} << "&Remove"
                                                           << QStringList{"StubSeries"};
        // Row 0 names StubMA, so together with row 1 it takes all three layers.
        QTest::newRow("two rows") << QList<int>{0, 1} << "&Remove" << QStringList{};
        QTest::newRow("nothing chosen") << QList<int>{} << "&Remove"
                                        << QStringList{"StubMA", "StubSeries", "StubMA"};
        // The row is selected, but Cancel keeps every layer.
        QTest::newRow("cancelled") << QList<int>{1} << "&Cancel" << QStringList{"StubMA", "StubSeries", "StubMA"};
    }

    void removingIndicators()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, button);
        QFETCH(QStringList, kept);
        CommonData common;
        PaneView pane(&common);
        // The order of these three calls fixes the row numbers the data rows use.
        pane.addIndicatorLayer(new StubMA);
        pane.addIndicatorLayer(new StubSeries);
        pane.addIndicatorLayer(new StubMA);
        QStringList hidden;
        answerWithTheMouse("QVBexorView::IndicatorLayerRemoveDialog", rows, button, &hidden);
        // Returns only after the handler's button has closed the dialog, so the layers can be read
        // at once.
        pane.slotRemoveIndicatorLayer();
        QStringList names;
        for (IndicatorLayer *layer : pane.indicatorLayers())
            names << layer->name();
        QCOMPARE(names, kept);
        QCOMPARE(hidden, QStringList{});
    }

    void removingDrawings_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("kept");
        // The view holds three lines and a ray, listed "Line", "Line", "Line", "Ray".
        QTest::newRow("the second line") << QList<int>{1} << "&Remove" << QList<int>{0, 2, 3};
        // The ray is clicked first, yet the kept objects stay in the order they were added.
        QTest::newRow("the ray and the first line") << QList<int>{3, 0} << "&Remove" << QList<int>{1, 2};
        QTest::newRow("nothing chosen") << QList<int>{} << "&Remove" << QList<int>{0, 1, 2, 3};
        QTest::newRow("cancelled") << QList<int>{1} << "&Cancel" << QList<int>{0, 1, 2, 3};
    }

    void removingDrawings()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, button);
        QFETCH(QList<int>, kept);
        CommonData common;
        FixedView view(&common, false);
        // Kept in a list so each expected result can be built from indices as the very objects
        // that were added.
        const QList<DrawObject *> objects{new Line(&view), new Line(&view), new Line(&view), new Ray(&view)};
        for (DrawObject *object : objects)
            view.addDrawObject(object);
        QStringList hidden;
        bool panelHidden = false;
        answerWithTheMouse("QVBexorView::DrawObjectsDialog", rows, button, &hidden, &panelHidden);
        view.slotDrawObjects();
        QList<DrawObject *> expected;
        for (int index : kept)
            expected << objects.at(index);
        QCOMPARE(view.drawObjects(), expected);
        // The drawing dialog hides exactly its Show button, while the indicator dialog hides none.
        QCOMPARE(hidden, QStringList{"&Show"});
        QVERIFY(panelHidden);
    }
};

ORVANTA_APP_TEST_MAIN(TestRemovalDialogs)
#include "tst_removaldialogs.moc"
