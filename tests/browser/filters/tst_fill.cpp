// The exchange selector and the Fill page: the 52 rows, check all, uncheck
// all and invert, the exchange names of the checked rows, and the browser's
// list refilled from the fundamentals table, kept as it was when the table
// cannot be read.

#include "widgets/App.h"

#include "FilterFixture.h"

#include "browser/filters/ExchangesWidget.h"
#include "browser/filters/Fill.h"

#include "data/StockExchanges.h"
#include "support/DialogAnswers.h"
#include "widgets/MessageBox.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QMenu>

using namespace FilterTest;
using QVBexorBrowser::ExchangesWidget;
using QVBexorBrowser::Fill;
using QVBexorData::StockExchanges;

namespace {

// A connection name of the test's own, so its inserts and the table drop do not go through the
// program's connection.
const QString kConnection = QStringLiteral("fill-test");

// symbols() order is not checked, so lists are sorted before comparing.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each exchange row's check box carries the exchange name as its object name, such as "NYSE".
QCheckBox *box(const ExchangesWidget &widget, const QString &name)
{
    return widget.findChild<QCheckBox *>(name);
}

} // namespace

class TestFill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(openFundamentals(kConnection));
        const QStringList nyse = StockExchanges::metaNames(StockExchanges::NYSE);
        const QStringList nasdaq = StockExchanges::metaNames(StockExchanges::NASDAQ);
        // At least two NYSE meta names are needed, so that AAA and BBB sit on different names of
        // the same exchange.
        QVERIFY(nyse.size() >= 2);
        // AAA and BBB are listed under NYSE names, CCC under a NASDAQ name, and DDD under
        // "Nowhere", a name of no exchange in the selector.
        const QList<QStringList> rows = {{"AAA", nyse.at(0)},
                                         {"BBB", nyse.at(1)},
                                         {"CCC", nasdaq.at(0)},
                                         {"DDD", "Nowhere"}};
        for (const QStringList &row : rows)
            QVERIFY(execute(kConnection, QStringLiteral("INSERT INTO metadata (symbol, exchange) VALUES (?, ?)"), row));
    }

    void rowsInTheirOrder()
    {
        ExchangesWidget widget(nullptr);
        // findChildren returns the boxes in creation order, so indexes follow the rows: "New
        // Zealand" first, NYSE at index 42, "Mexico" last.
        const QList<QCheckBox *> boxes = widget.findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 52);
        QCOMPARE(boxes.first()->objectName(), QStringLiteral("New Zealand"));
        QCOMPARE(boxes.at(42)->objectName(), QStringLiteral("NYSE"));
        QCOMPARE(boxes.last()->objectName(), QStringLiteral("Mexico"));
        QSet<int> seen;
        for (const QCheckBox *check : boxes) {
            QVERIFY(!check->isChecked());
            // Each of the 52 object names maps to a distinct exchange ID, and none maps to
            // NoExchange.
            seen.insert(StockExchanges::nameToID(check->objectName()));
        }
        QCOMPARE(seen.size(), 52);
        QVERIFY(!seen.contains(StockExchanges::NoExchange));
        // With nothing checked, exchanges() is empty and allSelected() is false.
        QVERIFY(widget.exchanges().isEmpty());
        QVERIFY(!widget.allSelected());
    }

    void checkAllUncheckAllAndInvert()
    {
        ExchangesWidget widget(nullptr);
        widget.slotCheckAll();
        QVERIFY(widget.allSelected());
        // Inverting a fully checked list clears it.
        widget.slotInvertChecked();
        QVERIFY(widget.exchanges().isEmpty());
        QVERIFY(!widget.allSelected());

        // Inverting flips each box on its own: London goes off, every other box, such as Paris,
        // goes on, and a second invert restores the first state.
        box(widget, QStringLiteral("London"))->setChecked(true);
        widget.slotInvertChecked();
        QVERIFY(!box(widget, QStringLiteral("London"))->isChecked());
        QVERIFY(box(widget, QStringLiteral("Paris"))->isChecked());
        widget.slotInvertChecked();
        QVERIFY(box(widget, QStringLiteral("London"))->isChecked());
        QVERIFY(!box(widget, QStringLiteral("Paris"))->isChecked());
        widget.slotUncheckAll();
        QVERIFY(widget.exchanges().isEmpty());
    }

    void onlyNyseChecked()
    {
        ExchangesWidget widget(nullptr);
        box(widget, QStringLiteral("NYSE"))->setChecked(true);
        // Checking one row gives exactly that exchange's meta names.
        QCOMPARE(widget.exchanges(), StockExchanges::metaNames(StockExchanges::NYSE));
        box(widget, QStringLiteral("NASDAQ"))->setChecked(true);
        // Row order: NYSE's names come before NASDAQ's.
        QCOMPARE(widget.exchanges(), StockExchanges::metaNames(StockExchanges::NYSE)
                                         + StockExchanges::metaNames(StockExchanges::NASDAQ));
    }

    void fillFromTheCheckedExchanges()
    {
        // OLD is the list before any apply. The cases below show when it is replaced and when it
        // is kept.
        Window<Fill> window({QStringLiteral("OLD")});
        ExchangesWidget *exchanges = window.page->exchangesWidget();

        // Nothing checked: an empty result, not a failure. (An answer waits
        // in case a box is shown, so that the test cannot block.)
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        window.page->slotApply();
        // Applying with nothing checked replaces OLD with an empty list.
        QCOMPARE(window.browser->symbols(), QStringList());
        QVERIFY(answers.asked().isEmpty());

        box(*exchanges, QStringLiteral("NYSE"))->setChecked(true);
        window.page->slotApply();
        // Only the rows whose exchange column holds an NYSE meta name are taken: AAA and BBB.
        QCOMPARE(sorted(window.browser->symbols()), QStringList({"AAA", "BBB"}));

        // Every exchange: every stored symbol, also one of no known exchange.
        exchanges->slotCheckAll();
        window.page->slotApply();
        // DDD is included, so with every box checked the rows are not filtered by exchange at all.
        QCOMPARE(sorted(window.browser->symbols()), QStringList({"AAA", "BBB", "CCC", "DDD"}));
        QVERIFY(answers.asked().isEmpty());
    }

    void menuChangesOnlyTheCheckMarks()
    {
        Window<Fill> window({QStringLiteral("OLD")});
        QMenu *menu = window.page->listOperationsButton()->menu();
        QVERIFY(menu);
        // The button's object name is fixed and checked by the test.
        QCOMPARE(window.page->listOperationsButton()->objectName(),
                 QStringLiteral("StorageBrowserListOperations"));
        const QList<QAction *> actions = menu->actions();
        // The middle action's text is not checked. The trigger sequence below shows it clears
        // every box after an invert has checked them all.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Check All"));
        QCOMPARE(actions.at(2)->text(), QStringLiteral("Inverte"));
        actions.at(0)->trigger();
        QVERIFY(window.page->exchangesWidget()->allSelected());
        actions.at(2)->trigger();
        QVERIFY(window.page->exchangesWidget()->exchanges().isEmpty());
        actions.at(2)->trigger();
        actions.at(1)->trigger();
        QVERIFY(window.page->exchangesWidget()->exchanges().isEmpty());
        // No action applies the selection: the browser still holds OLD.
        QCOMPARE(window.browser->symbols(), QStringList("OLD"));
    }

    // Last: it removes the table.
    void aFailedQueryKeepsTheList()
    {
        // Test slots run in declaration order, so this drop comes after every test that reads the
        // table.
        QVERIFY(execute(kConnection, QStringLiteral("DROP TABLE metadata")));
        Window<Fill> window({QStringLiteral("KEEP"), QStringLiteral("ME")});
        box(*window.page->exchangesWidget(), QStringLiteral("NYSE"))->setChecked(true);
        // Two OK answers, one for each failing apply, so that neither can block.
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok, QVWidgets::MessageBox::Ok});
        window.page->slotApply();
        QCOMPARE(window.browser->symbols(), QStringList({"KEEP", "ME"}));
        // Each failed apply shows exactly one box.
        QCOMPARE(answers.asked().size(), 1);

        window.page->exchangesWidget()->slotCheckAll();
        // With every box checked the query still reads the dropped table and fails, and the list
        // is kept again.
        window.page->slotApply();
        QCOMPARE(window.browser->symbols(), QStringList({"KEEP", "ME"}));
        QCOMPARE(answers.asked().size(), 2);
    }
};

ORVANTA_APP_TEST_MAIN(TestFill)
#include "tst_fill.moc"
