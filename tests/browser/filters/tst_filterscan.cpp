// The scan every filter page runs, its Apply, the filter window and the
// stack of pages: progress, Stop, symbols that do not load, a page that goes
// away in the middle of a scan, and the order and titles of the pages.

#include "widgets/App.h"

#include "FilterFixture.h"

#include "browser/filters/Clear.h"
#include "browser/filters/FilterDialog.h"
#include "browser/filters/FiltersContainer.h"
#include "browser/filters/Trend.h"

#include "support/TestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>

using namespace FilterTest;
using QVBexorBrowser::Trend;

namespace {

// Numbered with leading zeros, so the browser's list, which keeps its rows
// in symbol order, keeps them in this order too.
QStringList symbolList(int count)
{
    // arg(i, 4, 10, '0') pads to four digits: 1 gives S0001 and 250 gives S0250.
    QStringList symbols;
    for (int i = 1; i <= count; ++i)
        symbols << QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
    return symbols;
}

// Every symbol rises from 10 to 11 over one bar.
void storeRising(const QStringList &symbols)
{
    // With period 1 each symbol rises 10 %, so a Trend scan left on its first type lists all of
    // them.
    for (const QString &symbol : symbols)
        storeCloses(symbol, {10, 11});
}

// Collects the first argument of every emission the spy recorded, as an int, in order.
QList<int> values(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result << arguments.at(0).toInt();
    return result;
}

} // namespace

class TestFilterScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { noDownloads(); }

    void progressCountsBeforeEachSymbolAndEndsAtZero()
    {
        storeRising(symbolList(3));
        Window<Trend> window(symbolList(3));
        window.page->periodBox()->setValue(1);
        QSignalSpy spy(window.page, &QVBexorBrowser::Filter::progress);
        window.page->slotFind();
        // The i-th of three symbols reports i × 100 / 3, truncated: 33, 66, 100, then a closing 0.
        QCOMPARE(values(spy), QList<int>({33, 66, 100, 0}));
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 3 of 3"));
        // Once the scan is over the stop button is disabled.
        QVERIFY(!window.stop.isEnabled());
    }

    void manySymbolsReportZeroFirst()
    {
        // These symbols are never stored, so only the progress is followed.
        const QStringList symbols = symbolList(250);
        Window<Trend> window(symbols);
        QSignalSpy spy(window.page, &QVBexorBrowser::Filter::progress);
        window.page->slotFind();
        const QList<int> reported = values(spy);
        QCOMPARE(reported.size(), 251);
        // Integer division starts low: 1 × 100 / 250 and 2 × 100 / 250 are 0, 3 × 100 / 250 is 1;
        // the 250th report is 100 and the 251st is the closing 0.
        QCOMPARE(reported.mid(0, 3), QList<int>({0, 0, 1}));
        QCOMPARE(reported.at(249), 100);
        QCOMPARE(reported.last(), 0);
    }

    void stopLetsTheCurrentSymbolFinish()
    {
        const QStringList symbols = symbolList(10);
        storeRising(symbols);
        Window<Trend> window(symbols);
        window.page->periodBox()->setValue(1);
        // The user checks Stop while the fifth symbol is on its way.
        connect(window.page, &QVBexorBrowser::Filter::progress, window.page, [&window](int percent) {
            if (percent == 50)
                window.stop.setChecked(true);
        });
        window.page->slotFind();
        // S0005 is still tested and listed and nothing after it is, so five are found.
        QCOMPARE(window.symbolsFound().size(), 5);
        QVERIFY(window.symbolsFound().contains(QStringLiteral("S0005")));
        QVERIFY(window.page->progressLabel()->text().endsWith(QStringLiteral("of 10")));
        // The label counts the whole input list, 10, not the five symbols scanned.
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 5 of 10"));
        // The scan unchecks and disables Stop when it ends.
        QVERIFY(!window.stop.isChecked());
        QVERIFY(!window.stop.isEnabled());
    }

    void emptyListFindsNothing()
    {
        Window<Trend> window;
        QSignalSpy spy(window.page, &QVBexorBrowser::Filter::progress);
        window.page->slotFind();
        // With no symbols only the closing 0 is reported, and the label reads 0 of 0.
        QCOMPARE(values(spy), QList<int>({0}));
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 0 of 0"));
        QCOMPARE(window.tree()->topLevelItemCount(), 0);
    }

    // Without the check, the symbol after a good one would be tested on the
    // good one's bars and listed with its performance.
    void symbolsWithoutBarsAreSkipped()
    {
        storeCloses(QStringLiteral("GOOD"), {10, 12});
        // HOLLOW has a header line and no bars, and ABSENT has no file at all; both sit between
        // two GOOD entries.
        QVERIFY(TestSupport::writeFile(storedFile(QStringLiteral("HOLLOW")),
                                       "Date,Open,High,Low,Close,Volume,Adj Close\n"));
        QFile::remove(storedFile(QStringLiteral("ABSENT")));
        Window<Trend> window({QStringLiteral("GOOD"), QStringLiteral("ABSENT"), QStringLiteral("HOLLOW"),
                              QStringLiteral("GOOD")});
        window.page->periodBox()->setValue(1);
        window.page->slotFind();
        // GOOD is listed for each of its two entries, neither skipped symbol is, and all four
        // count in the label.
        QCOMPARE(window.symbolsFound(), QStringList({QStringLiteral("GOOD"), QStringLiteral("GOOD")}));
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 2 of 4"));
    }

    void secondFindDuringAScanIsIgnored()
    {
        const QStringList symbols = symbolList(4);
        storeRising(symbols);
        Window<Trend> window(symbols);
        window.page->periodBox()->setValue(1);
        QPushButton *find = nullptr;
        // The Find button is picked out by its text.
        for (QPushButton *button : window.page->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Find"))
                find = button;
        }
        QVERIFY(find);
        bool disabledDuringScan = false;
        // At 50 %, the second of four symbols, Find is checked to be disabled and slotFind is
        // called again from inside the running scan.
        connect(window.page, &QVBexorBrowser::Filter::progress, window.page, [&](int percent) {
            if (percent == 50) {
                disabledDuringScan = !find->isEnabled();
                window.page->slotFind();
            }
        });
        QSignalSpy spy(window.page, &QVBexorBrowser::Filter::progress);
        window.page->slotFind();
        QVERIFY(disabledDuringScan);
        QVERIFY(find->isEnabled());
        // The nested call adds no report and no rows: the reports are those of one scan of four.
        QCOMPARE(values(spy), QList<int>({25, 50, 75, 100, 0}));
        QCOMPARE(window.symbolsFound().size(), 4);
    }

    void browserDeletedDuringAScanEndsIt()
    {
        const QStringList symbols = symbolList(5);
        storeRising(symbols);
        Window<Trend> window(symbols);
        QPointer<Trend> page(window.page);
        int reports = 0;
        connect(window.page, &QVBexorBrowser::Filter::progress, window.page, [&](int) {
            // Deleting the browser at the second report deletes the page too, as the null QPointer
            // shows, and the scan stops without a third report.
            if (++reports == 2)
                window.browser.reset();
        });
        page->slotFind();
        QVERIFY(!page);
        QCOMPARE(reports, 2);
    }

    void applyHandsTheSelectedRowsToTheBrowser()
    {
        const QStringList symbols = symbolList(5);
        storeRising(symbols);
        Window<Trend> window(symbols);
        window.page->periodBox()->setValue(1);
        window.page->slotFind();
        QCOMPARE(window.tree()->topLevelItemCount(), 5);

        // With no row selected, Apply hands the browser an empty list.
        window.page->slotApply();
        QCOMPARE(window.browser->symbols(), QStringList());

        window.tree()->topLevelItem(3)->setSelected(true);
        window.tree()->topLevelItem(1)->setSelected(true);
        // selectedItems need not follow row order, and the browser keeps its symbols in symbol
        // order, so the expected list is sorted before the comparison.
        QStringList expected;
        for (const QTreeWidgetItem *item : window.tree()->selectedItems())
            expected << item->text(0);
        expected.sort();
        window.page->slotApply();
        QCOMPARE(window.browser->symbols(), expected);
        QCOMPARE(window.browser->symbols().size(), 2);
    }

    void labelShowsTheStoredNumbers()
    {
        Window<Trend> window;
        // Setting the two numbers leaves the label as it is; the next progress report writes both
        // into it, whatever its percent.
        window.page->setOutputNumber(4);
        window.page->setInputNumber(20);
        QCOMPARE(window.page->progressLabel()->text(), QString());
        window.page->slotProgress(57);
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 4 of 20"));
    }

    void containerListsSeventeenPagesInOrder()
    {
        QPushButton stop;
        QVBexorBrowser::FiltersContainer container(&stop, nullptr);
        const QStringList expected = {
            "Fill",          "Trend",        "VolumeFilter",     "RSIFilter",   "TimeMachine",
            "ConsolidationFilter", "Price",  "UpToDate",         "VolumeBreakOut", "MoneyFlow",
            "MovingAverage", "StochasticFilter", "MedianFilter", "DPOFilter",   "P/E Ratio",
            "OVVolatilityFilter", "ImpulsFilter"};
        // The pages come in this order, the first is shown, and the container is at least 200
        // pixels wide.
        QCOMPARE(container.names(), expected);
        QCOMPARE(container.currentIndex(), 0);
        QCOMPARE(container.minimumWidth(), 200);

        container.slotSetFilter(5);
        QCOMPARE(container.currentIndex(), 5);
        // Indexes outside 0 to 16, here -1 and 17, leave the shown page as it is.
        container.slotSetFilter(-1);
        QCOMPARE(container.currentIndex(), 5);
        container.slotSetFilter(17);
        QCOMPARE(container.currentIndex(), 5);

        // A page that is not shown still reaches the container's progress.
        auto *stack = container.findChild<QStackedWidget *>();
        QVERIFY(stack);
        // The Trend page sits inside the stack's second widget rather than being that widget, so
        // it is searched for among its children.
        auto *trend = stack->widget(1)->findChild<Trend *>();
        QVERIFY(trend);
        QSignalSpy spy(&container, &QVBexorBrowser::FiltersContainer::progress);
        emit trend->progress(42);
        QCOMPARE(values(spy), QList<int>({42}));
    }

    // The container's Apply is the Apply of the page it shows.
    void containerAppliesTheShownPage()
    {
        const QStringList symbols = symbolList(5);
        storeRising(symbols);
        QVBexorBrowser::StorageBrowser browser;
        browser.slotSetSymbols(symbols);
        QPushButton stop;
        stop.setCheckable(true);
        auto *container = new QVBexorBrowser::FiltersContainer(&stop, &browser);
        // Page 1 is Trend, and the scan runs on the container's own page.
        container->slotSetFilter(1);
        auto *trend = container->findChild<QStackedWidget *>()->currentWidget()->findChild<Trend *>();
        QVERIFY(trend);
        trend->periodBox()->setValue(1);
        trend->slotFind();
        QCOMPARE(trend->resultTree()->topLevelItemCount(), 5);
        trend->resultTree()->topLevelItem(2)->setSelected(true);
        const QString chosen = trend->resultTree()->topLevelItem(2)->text(0);

        // The container's Apply sends only the selected row's symbol to the browser.
        container->slotApply();
        QCOMPARE(browser.symbols(), QStringList{chosen});
    }

    void dialogDrivesStopAndProgressBar()
    {
        const QStringList symbols = symbolList(3);
        storeRising(symbols);
        QVBexorBrowser::StorageBrowser browser;
        browser.slotSetSymbols(symbols);
        auto *dialog = new QVBexorBrowser::FilterDialog(&browser);
        // The title is the application name followed by " Filter"; the dialog stays on top and is
        // not modal.
        QCOMPARE(dialog->windowTitle(), QCoreApplication::applicationName() + QStringLiteral(" Filter"));
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->filterList()->count(), 17);
        QCOMPARE(dialog->filterList()->item(1)->text(), QStringLiteral("Trend"));
        QVERIFY(!dialog->stopButton()->isEnabled());
        QCOMPARE(dialog->stopButton()->objectName(), QStringLiteral("ComboProgressStop"));

        QPushButton *closeButton = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("&Close"))
                closeButton = button;
        }
        QVERIFY(closeButton);
        dialog->show();
        // The Close button exists but stays hidden once the dialog is shown.
        QVERIFY(!closeButton->isVisible());

        // Choosing row 1 in the list switches the container to page 1, Trend, whose browser is the
        // one the dialog was given.
        dialog->filterList()->setCurrentRow(1);
        QCOMPARE(dialog->container()->currentIndex(), 1);
        auto *trend = dialog->findChild<Trend *>();
        QVERIFY(trend);
        QCOMPARE(trend->browser(), &browser);
        trend->periodBox()->setValue(1);

        QList<QPair<int, bool>> seen;
        connect(dialog->progressBar(), &QProgressBar::valueChanged, dialog, [&](int value) {
            seen << qMakePair(value, dialog->stopButton()->isEnabled());
        });
        trend->slotFind();
        // Stop is enabled while 33 and 66 reach the progress bar and already disabled when 100
        // arrives; then the bar goes back to 0.
        QCOMPARE(seen, (QList<QPair<int, bool>>{{33, true}, {66, true}, {100, false}, {0, false}}));
        QCOMPARE(trend->resultTree()->topLevelItemCount(), 3);
    }

    void clearAndCandles()
    {
        Window<QVBexorBrowser::Trend> holder({QStringLiteral("A"), QStringLiteral("B")});
        auto *clear = new QVBexorBrowser::Clear(&holder.stop, holder.browser.get());
        // Clear empties the browser's list; a second Apply on the empty list leaves it empty.
        clear->slotApply();
        QCOMPARE(holder.browser->symbols(), QStringList());
        clear->slotApply();
        QCOMPARE(holder.browser->symbols(), QStringList());

        holder.browser->slotSetSymbols({QStringLiteral("A")});
        auto *candles = new QVBexorBrowser::Candles(&holder.stop, holder.browser.get());
        const QList<QPushButton *> buttons = candles->findChildren<QPushButton *>();
        // Candles has one button, disabled, and its Apply leaves the browser's list unchanged.
        QCOMPARE(buttons.size(), 1);
        QVERIFY(!buttons.first()->isEnabled());
        candles->slotApply();
        QCOMPARE(holder.browser->symbols(), QStringList({QStringLiteral("A")}));
        // Clear gives an empty name hint.
        QVERIFY(clear->nameHint().isEmpty());
    }
};

ORVANTA_APP_TEST_MAIN(TestFilterScan)
#include "tst_filterscan.moc"
