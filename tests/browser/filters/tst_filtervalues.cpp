// The pages that test bars or records directly: Price's range and texts,
// Up-to-date's distance from a pinned today, Volume's presets and average,
// Money flow's product, Volume break-out's walk and the P/E page's ratio
// texts and its one request for a missing record.

#include "widgets/App.h"

#include "FilterFixture.h"

#include "browser/filters/MoneyFlow.h"
#include "browser/filters/PE.h"
#include "browser/filters/Price.h"
#include "browser/filters/UpToDate.h"
#include "browser/filters/VolumeBreakOut.h"
#include "browser/filters/VolumeFilter.h"

#include "VTools/SettingsStore.h"
#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTcpSocket>

#include <limits>

using namespace FilterTest;
using QVBexorBrowser::MoneyFlow;
using QVBexorBrowser::PE;
using QVBexorBrowser::Price;
using QVBexorBrowser::UpToDate;
using QVBexorBrowser::VolumeBreakOut;
using QVBexorBrowser::VolumeFilter;

namespace {

// Tests the browser's filter pages by storing bars or metadata records for made-up symbols,
// opening each page in a Window, running slotFind and comparing the rows or symbols found with
// what each case expects. Static helpers of the pages, such as priceText, isCurrent, averageVolume
// and moneyFlow, are also called directly with hand-worked numbers. Stored files, the settings
// store, the default locale and the app language outlive a case, so cases that change the locale,
// language or service URLs set them back. Both P/E cases use the database connection named here.
const QString kConnection = QStringLiteral("pe-test");

// Bars of close `close` with the given volumes, oldest first.
QVector<Bar> volumes(const QVector<qint64> &list, float close = 10.0f)
{
    // Open, high, low and close all get `close`, so only the volume differs between bars; the
    // money flow case relies on a known close of 10.5.
    QVector<Bar> bars;
    for (qint64 volume : list)
        bars.append({close, close, close, close, volume});
    return bars;
}

QString pad(const QString &text)
{
    // Volume and money flow rows show their number right-justified to 32 characters, so expected
    // rows are built the same way: "3000" becomes 28 spaces then 3000. Longer text is kept whole,
    // since rightJustified does not truncate by default.
    return text.rightJustified(32, QLatin1Char(' '));
}

} // namespace

// Each slot is a QTest case; a slot ending in _data feeds rows to the slot of the same name
// without the suffix, which then runs once per row.
class TestFilterValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case, so every page opened below starts from what noDownloads
    // sets up.
    void initTestCase() { noDownloads(); }

    // ---- Price ----

    void price_data()
    {
        QTest::addColumn<float>("close");
        QTest::addColumn<QString>("row"); // empty: no row
        // price() never sets the bounds, so these rows show the page's defaults are 20 and 40 and
        // that both ends pass.
        QTest::newRow("lower bound") << 20.0f << "P|   20";
        QTest::newRow("upper bound") << 40.0f << "P|   40";
        QTest::newRow("just below") << 19.99f << "";
        QTest::newRow("just above") << 40.01f << "";
        // 12.5f * 2 is exactly 25 in float, so the close lands inside the range with no rounding.
        QTest::newRow("inside") << 12.5f * 2 << "P|   25";
    }
    void price()
    {
        QFETCH(float, close);
        QFETCH(QString, row);
        // Two bars, oldest first; the older close of 5 lies below every bound tested, so a row can
        // only come from the newest close.
        storeCloses(QStringLiteral("P"), {5, close});
        Window<Price> window({QStringLiteral("P")});
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void priceTexts()
    {
        // Six significant digits, as printf's %g writes them: 1234.5678 rounds to 1234.57, seven
        // digits before the point switch to an exponent, and trailing zeros are dropped.
        QCOMPARE(Price::priceText(1234.5678f), QStringLiteral("1234.57"));
        QCOMPARE(Price::priceText(1234567.0f), QStringLiteral("1.23457e+06"));
        QCOMPARE(Price::priceText(12.5f), QStringLiteral("12.5"));
        // Every comparison with NaN is false, so a NaN close can't fall inside any range.
        QVERIFY(!Price::inRange(std::numeric_limits<float>::quiet_NaN(), 1, 10000));
        // Through a scan, sorted by value, descending.
        storeCloses(QStringLiteral("P1"), {1234.5678f});
        storeCloses(QStringLiteral("P2"), {12.5f});
        storeCloses(QStringLiteral("P3"), {100});
        Window<Price> window({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")});
        // Bounds 1 to 10000 let all three closes through.
        window.page->lowerBox()->setValue(1);
        window.page->upperBox()->setValue(10000);
        window.page->slotFind();
        // Compared as text, descending would give 12.5, 1234.57, 100; the expected 1234.57, 100,
        // 12.5 shows the rows are ordered by value.
        QCOMPARE(window.rows(), QStringList({"P1| 1234.57", "P3|  100", "P2|   12.5"}));
    }

    // The price column sorts by value, whichever way round and whatever the
    // number of places before and after the point: as the scan puts the rows
    // in, and as the tree sorts them again when the user clicks the header.
    void priceSortsByValue_data()
    {
        QTest::addColumn<QVector<float>>("closes"); // of the symbols S0, S1, ...
        QTest::addColumn<QStringList>("descending"); // the symbols
        // As text "64.47" sorts above "169.23", so only a sort by value puts S1 first.
        QTest::newRow("two places and three") << QVector<float>{64.47f, 169.23f} << QStringList{"S1", "S0"};
        QTest::newRow("one, two and three places")
            << QVector<float>{9.5f, 100, 40} << QStringList{"S1", "S2", "S0"};
        QTest::newRow("the same places, more decimals")
            << QVector<float>{12.25f, 12.5f, 12} << QStringList{"S1", "S0", "S2"};
        QTest::newRow("the lowest and highest bounds")
            << QVector<float>{1, 10000, 999.999f} << QStringList{"S1", "S2", "S0"};
        // By value, descending: 2345.67 (S2), 234.567 (S3), 23.4567 (S1), 10 (S4), 2.34567 (S0).
        QTest::newRow("many digits") << QVector<float>{2.34567f, 23.4567f, 2345.67f, 234.567f, 10}
                                     << QStringList{"S2", "S3", "S1", "S4", "S0"};
    }
    void priceSortsByValue()
    {
        QFETCH(QVector<float>, closes);
        QFETCH(QStringList, descending);
        QStringList symbols;
        // One single-bar symbol per close, named by its index, so closes.at(i) belongs to Si.
        for (int i = 0; i < closes.size(); ++i) {
            symbols << QStringLiteral("S%1").arg(i);
            storeCloses(symbols.last(), {closes.at(i)});
        }
        Window<Price> window(symbols);
        window.page->lowerBox()->setValue(1);
        window.page->upperBox()->setValue(10000);
        window.page->slotFind();
        // First the order in which the scan inserted the rows, before any header sort.
        QCOMPARE(window.symbolsFound(), descending);
        QTreeWidget *tree = window.page->resultTree();
        // Column 1 holds the price; sortByColumn re-sorts just as a header click does. The closes
        // in every row are distinct, so the ascending order must be the exact reverse.
        tree->sortByColumn(1, Qt::AscendingOrder);
        QStringList ascending = descending;
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(window.symbolsFound(), ascending);
        tree->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(window.symbolsFound(), descending);
        // Each row still shows its close in six digits.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = tree->topLevelItem(i);
            // The sorts moved the items, so each close is found again through the symbol text in
            // column 0; trimmed drops the padding.
            const int index = symbols.indexOf(item->text(0));
            QCOMPARE(item->text(1).trimmed(), Price::priceText(closes.at(index)));
        }
    }

    void priceSkipsSymbolsWithoutBars()
    {
        // The second symbol has no stored file: no row, whatever the reader
        // still holds of the first.
        storeCloses(QStringLiteral("S01"), {30});
        // Without the file the reader finds no bars for S02.
        QFile::remove(storedFile(QStringLiteral("S02")));
        Window<Price> window({QStringLiteral("S01"), QStringLiteral("S02")});
        window.page->slotFind();
        // 30 lies inside the default 20 to 40.
        QCOMPARE(window.rows(), QStringList("S01|   30"));
        // The total counts every symbol scanned, including the one without bars.
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 1 of 2"));
        // Bounds the wrong way round let nothing pass.
        window.page->lowerBox()->setValue(50);
        window.page->upperBox()->setValue(10);
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList());
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 0 of 2"));
    }

    // ---- Up-to-date ----

    void upToDate_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<QStringList>("found");
        // Today is Monday 11 March 2024. D1's newest bar is dated today, D2's
        // the Friday before, D3's the Thursday before, D4's the next day.
        QTest::newRow("0 keeps today and later") << 0 << QStringList({"D1", "D4"});
        // Distance counts calendar days back from today: 11 March minus 2 is Saturday 9 March,
        // after Friday 8 March.
        QTest::newRow("2 does not reach Friday") << 2 << QStringList({"D1", "D4"});
        // 11 minus 3 is 8 March, so Friday passes and Thursday 7 March does not.
        QTest::newRow("3 reaches Friday") << 3 << QStringList({"D1", "D2", "D4"});
        QTest::newRow("4 reaches Thursday") << 4 << QStringList({"D1", "D2", "D3", "D4"});
    }
    void upToDate()
    {
        QFETCH(int, distance);
        QFETCH(QStringList, found);
        // Pins today at noon on 11 March 2024, so the distances in the data rows measure from a
        // fixed day.
        TestSupport::FixedClock clock(QDateTime(QDate(2024, 3, 11), QTime(12, 0)));
        storeCloses(QStringLiteral("D1"), {10}, QDate(2024, 3, 11));
        storeCloses(QStringLiteral("D2"), {10}, QDate(2024, 3, 8));
        storeCloses(QStringLiteral("D3"), {10}, QDate(2024, 3, 7));
        storeCloses(QStringLiteral("D4"), {10}, QDate(2024, 3, 12));
        Window<UpToDate> window({"D1", "D2", "D3", "D4"});
        // Only the distance changes between data rows; the same four symbols are scanned each
        // time.
        window.page->distanceBox()->setValue(distance);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), found);
    }

    void upToDateRule()
    {
        const QDate monday(2024, 3, 11);
        QVERIFY(UpToDate::isCurrent(monday, monday, 0));
        // Dates after today pass at any distance, which is how D4 is found in every row.
        QVERIFY(UpToDate::isCurrent(monday.addDays(5), monday, 0));
        QVERIFY(!UpToDate::isCurrent(monday.addDays(-1), monday, 0));
        QVERIFY(UpToDate::isCurrent(QDate(2024, 3, 8), monday, 3));
        QVERIFY(!UpToDate::isCurrent(QDate(2024, 3, 7), monday, 3));
        // An invalid date fails even with a distance of 100.
        QVERIFY(!UpToDate::isCurrent(QDate(), monday, 100));
    }

    // ---- Volume ----

    void presets_data()
    {
        QTest::addColumn<QString>("clicked"); // letters of the boxes clicked
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        // Each preset covers one span; ticking several sets the lowest begin and the highest end
        // among them.
        QTest::newRow("micro") << "i" << 10000 << 1000000;
        QTest::newRow("minor") << "n" << 1000000 << 1600000;
        QTest::newRow("major") << "j" << 1600000 << 4000000;
        QTest::newRow("macro") << "a" << 4000000 << 40000000;
        QTest::newRow("minor and major") << "nj" << 1000000 << 4000000;
        QTest::newRow("micro and macro") << "ia" << 10000 << 40000000;
        QTest::newRow("all four") << "inja" << 10000 << 40000000;
        // Minor and macro give 1000000 to 40000000, which also covers the unticked major span.
        QTest::newRow("minor and macro") << "na" << 1000000 << 40000000;
        QTest::newRow("micro and major") << "ij" << 10000 << 4000000;
        // Macro is clicked twice, ticked and then unticked; with no box left ticked, the bounds
        // keep what the first click set.
        QTest::newRow("macro unticked again") << "aa" << 4000000 << 40000000;
    }
    void presets()
    {
        QFETCH(QString, clicked);
        QFETCH(int, begin);
        QFETCH(int, end);
        Window<VolumeFilter> window;
        VolumeFilter *page = window.page;
        // Defaults: period 65 and bounds 10000 to 40000000, the micro begin and the macro end,
        // with those two boxes ticked.
        QCOMPARE(page->periodBox()->value(), 65);
        QCOMPARE(page->beginBox()->value(), 10000);
        QCOMPARE(page->endBox()->value(), 40000000);
        QVERIFY(page->microBox()->isChecked() && page->macroBox()->isChecked());
        // Unticked by the program, which leaves the bounds alone.
        for (QCheckBox *box : {page->microBox(), page->minorBox(), page->majorBox(), page->macroBox()})
            box->setChecked(false);
        // 777 and 888 fit no preset, so any bound a click failed to write would show one of them.
        page->beginBox()->setValue(777);
        page->endBox()->setValue(888);
        for (const QChar letter : clicked) {
            // Every letter other than i, n and j falls through to macro; the data rows use a for
            // it.
            QCheckBox *box = letter == 'i' ? page->microBox()
                             : letter == 'n' ? page->minorBox()
                             : letter == 'j' ? page->majorBox()
                                             : page->macroBox();
            // click() emits clicked as a user's click does, unlike the setChecked calls above.
            box->click();
        }
        QCOMPARE(page->beginBox()->value(), begin);
        QCOMPARE(page->endBox()->value(), end);
    }

    void volume_data()
    {
        QTest::addColumn<QVector<qint64>>("list");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("row");
        const QVector<qint64> three = {1000, 2000, 3000};
        // With period 2 the average is the sum of the newest three volumes over 2: (1000 + 2000 +
        // 3000) / 2 = 3000. Bounds 3000 to 3000 pass, so both bounds are inclusive.
        QTest::newRow("period + 1 bars over period") << three << 3000 << 3000 << "V|" + pad("3000");
        QTest::newRow("end just below") << three << 3000 << 2999 << "";
        QTest::newRow("begin just above") << three << 3001 << 4000 << "";
        // Newest three: 1 + 3000 + 4000 = 7001, over 2 gives 3500.5, shown as 3500, so the
        // fraction is cut off.
        QTest::newRow("truncated") << QVector<qint64>{9, 1, 3000, 4000} << 100 << 1000000 << "V|" + pad("3500");
        // Two bars are one short of the period + 1 the average needs.
        QTest::newRow("period bars are too few") << QVector<qint64>{3000, 3000} << 100 << 1000000 << "";
        QTest::newRow("no bars") << QVector<qint64>{} << 100 << 1000000 << "";
    }
    void volume()
    {
        QFETCH(QVector<qint64>, list);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(QString, row);
        // An empty list means no stored file at all, not a file with no bars.
        if (list.isEmpty())
            QFile::remove(storedFile(QStringLiteral("V")));
        else
            storeBars(QStringLiteral("V"), volumes(list));
        Window<VolumeFilter> window({QStringLiteral("V")});
        // A period of 2 keeps the worked sums in the data rows small.
        window.page->periodBox()->setValue(2);
        window.page->beginBox()->setValue(begin);
        window.page->endBox()->setValue(end);
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void volumeBeyondThirtyTwoBits()
    {
        // 66 volumes of 10^10 each; every one exceeds the 32-bit limit of about 4.29 × 10^9.
        storeBars(QStringLiteral("BIG"), volumes(QVector<qint64>(66, 10000000000LL)));
        QVBexorData::Reader reader;
        reader.fetchChartData(QStringLiteral("BIG"));
        qint64 average = 0;
        QVERIFY(VolumeFilter::averageVolume(reader, 65, &average));
        // 66 × 10^10 / 65 = 10153846153.8, truncated; the sum of 6.6 × 10^11 fits easily in 64
        // bits.
        QCOMPARE(average, 10153846153LL);
        Window<VolumeFilter> window({QStringLiteral("BIG")});
        // The page keeps the default period of 65, so it takes the same average, which lies far
        // above the upper bound of 10^9; no row is expected.
        window.page->endBox()->setValue(1000000000);
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList());
    }

    // ---- Money flow ----

    void moneyFlow_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("row");
        // 3150 is 300 × 10.5, the product checked directly in moneyFlowProduct, and also (100 +
        // 200 + 300) × 10.5 / 2. The minimum is inclusive, since 3150 passes and 3151 does not.
        QTest::newRow("reaches the minimum") << 3150 << "M|" + pad("3150");
        QTest::newRow("one short") << 3151 << "";
    }
    void moneyFlow()
    {
        QFETCH(int, minimum);
        QFETCH(QString, row);
        storeBars(QStringLiteral("M"), volumes({100, 200, 300}, 10.5f));
        Window<MoneyFlow> window({QStringLiteral("M")});
        // Defaults are a period of 65 and a minimum of 30000, before the case overrides both.
        QCOMPARE(window.page->periodBox()->value(), 65);
        QCOMPARE(window.page->minimumBox()->value(), 30000);
        window.page->periodBox()->setValue(2);
        window.page->minimumBox()->setValue(minimum);
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void moneyFlowProduct()
    {
        qint64 flow = 0;
        QVERIFY(MoneyFlow::moneyFlow(10000000, 12.34f, &flow));
        QCOMPARE(flow, 123400000LL);
        // 16777217 is 2^24 + 1, which a float's 24-bit significand can't hold; the expected
        // 16777216 shows the volume passes through float.
        QVERIFY(MoneyFlow::moneyFlow(16777217, 1.0f, &flow));
        QCOMPARE(flow, 16777216LL);
        QVERIFY(MoneyFlow::moneyFlow(300, 10.5f, &flow));
        QCOMPARE(flow, 3150LL);
        // No number, or beyond what 64 bits hold: no conversion, no flow.
        flow = -1;
        QVERIFY(!MoneyFlow::moneyFlow(300, std::numeric_limits<float>::quiet_NaN(), &flow));
        QVERIFY(!MoneyFlow::moneyFlow(300, std::numeric_limits<float>::infinity(), &flow));
        // About 9.2 × 10^18 × 3 × 10^30 is far beyond the 64-bit range.
        QVERIFY(!MoneyFlow::moneyFlow(std::numeric_limits<qint64>::max(), 3.0e30f, &flow));
        QCOMPARE(flow, -1LL);
    }

    // ---- Volume break-out ----

    void breakOut_data()
    {
        QTest::addColumn<QVector<qint64>>("list");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("index"); // -1: no row
        QTest::addColumn<int>("ratio");
        QVector<qint64> flat22(22, 100);
        flat22[1] = 300;
        QVector<qint64> flat23(23, 100);
        flat23[1] = 300;
        QVector<qint64> flat24(24, 100);
        flat24[1] = 300;
        QVector<qint64> oldestBar(23, 100);
        oldestBar[0] = 10;
        // With 22 bars and period 22, no bar has both a predecessor and a place among the bars
        // judged; a break-out needs period + 1 bars.
        QTest::newRow("P bars give no row") << flat22 << 22 << 2 << -1 << 0;
        // Bar 1 holds 300 after 100, a ratio of 3 against factor 2; bar 0 serves only as its base.
        QTest::newRow("P + 1 bars reach bar 1") << flat23 << 22 << 2 << 1 << 3;
        // With 24 bars the newest 23 start at bar 1, which is then only a base, and bars 2 to 23
        // each give 100 / 100 = 1.
        QTest::newRow("bar 1 outside the window") << flat24 << 22 << 2 << -1 << 0;
        QTest::newRow("the oldest bar is only a base") << oldestBar << 22 << 2 << 1 << 10;
        // 250 / 100 = 2.5, cut to 2, meets factor 2; factor 3 in the next row fails on the same
        // bars.
        QTest::newRow("newest 250 after 100") << QVector<qint64>{100, 100, 250} << 2 << 2 << 2 << 2;
        QTest::newRow("factor 3 fails") << QVector<qint64>{100, 100, 250} << 2 << 3 << -1 << 0;
        // 399 / 200 = 1.995 is cut to 1, below factor 2.
        QTest::newRow("399 over 200 is 1") << QVector<qint64>{200, 200, 399} << 2 << 2 << -1 << 0;
        // Bar 1 gives 500 / 100 = 5, bar 2 gives 0, and bar 3 follows a 0, so it yields no ratio;
        // the row comes from bar 1.
        QTest::newRow("previous 0 passed over") << QVector<qint64>{100, 500, 0, 7} << 3 << 2 << 1 << 5;
        QTest::newRow("newest 0") << QVector<qint64>{100, 100, 0} << 2 << 2 << -1 << 0;
        // Bar 1 gives 5 and bar 3 gives 4; the row is bar 3's, so the newest qualifying bar wins
        // over the larger ratio.
        QTest::newRow("the newer of two") << QVector<qint64>{10, 50, 10, 40, 10} << 4 << 2 << 3 << 4;
    }
    void breakOut()
    {
        QFETCH(QVector<qint64>, list);
        QFETCH(int, period);
        QFETCH(int, factor);
        QFETCH(int, index);
        QFETCH(int, ratio);
        storeBars(QStringLiteral("B"), volumes(list));
        Window<VolumeBreakOut> window({QStringLiteral("B")});
        window.page->periodBox()->setValue(period);
        window.page->factorBox()->setValue(factor);
        window.page->slotFind();
        if (index < 0) {
            QCOMPARE(window.rows(), QStringList());
            return;
        }
        // 1 January 2024 is a Monday, so with three bars index 2 picks 3 January, written 1/3/2024
        // in the M/d/yyyy form used here.
        const QDate date = weekdays(QDate(2024, 1, 1), list.size()).at(index);
        QCOMPARE(window.rows(), QStringList(QStringLiteral("B|%1|%2").arg(ratio).arg(date.toString("M/d/yyyy"))));
    }

    void breakOutDateText_data()
    {
        QTest::addColumn<QString>("system"); // the process locale, as LANG sets it
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("row");
        QTest::newRow("English") << "C" << "en" << "B|2|1/3/2024";
        QTest::newRow("German") << "de_DE" << "de" << "B|2|03.01.2024";
        QTest::newRow("Russian") << "ru_RU" << "ru" << "B|2|03.01.2024";
        // Under the C process locale, a Russian window still writes day.month.year.
        QTest::newRow("Russian under a C locale") << "C" << "ru" << "B|2|03.01.2024";
    }

    // The date is written as the language of the window writes it, whatever
    // the process locale.
    void breakOutDateText()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(QString, row);
        // QCOMPARE returns from the slot on failure, so the guard below is what restores the C
        // locale and English language for the cases that follow.
        QLocale::setDefault(QLocale(system));
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            QVWidgets::App::theApp()->setCurrentLanguage(QStringLiteral("en"));
        });
        storeBars(QStringLiteral("B"), volumes({100, 100, 250}));
        Window<VolumeBreakOut> window({QStringLiteral("B")});
        // Bars 100, 100, 250 with period 2 give ratio 2 on 3 January, as in breakOut.
        window.page->periodBox()->setValue(2);
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList(row));
    }

    // ---- P/E ----

    void peRatios()
    {
        QVERIFY(openFundamentals(kConnection));
        // Bounds 15 and 20 both pass; 14.99, 20.01 and -16 fall outside; "", "N/A" and "nan" give
        // no ratio; 17.50 shows as 17.5 and 17.123456 as 17.1235, six significant digits.
        const QList<QStringList> rows = {{"E01", "15"},   {"E02", "20"},     {"E03", "14.99"}, {"E04", "20.01"},
                                         {"E05", "17.50"}, {"E06", "17.123456"}, {"E07", ""},   {"E08", "N/A"},
                                         {"E09", "nan"},  {"E10", "-16"}};
        QStringList symbols;
        for (const QStringList &row : rows) {
            QVERIFY(execute(kConnection, QStringLiteral("INSERT INTO metadata (symbol, pe) VALUES (?, ?)"), row));
            symbols << row.first();
        }
        // The browser meets a symbol without a record while no service
        // answers, so the record is still missing when the scan comes to it.
        symbols << QStringLiteral("E00NOREC");
        Window<PE> window(symbols);
        QCOMPARE(window.page->nameHint(), QStringLiteral("P/E Ratio"));
        QCOMPARE(window.page->fromBox()->value(), 15);
        QCOMPARE(window.page->toBox()->value(), 20);

        QTemporaryDir data;
        // Serves from a temporary directory and records the requests it receives.
        TestSupport::LoopbackService service(data.path());
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        service.useAsService();
        // Drops any request made while the window was opened, so only the scan's requests are
        // counted.
        service.clearRequests();
        window.page->slotFind();
        // Sorted by the ratio text, descending.
        QCOMPARE(window.rows(), QStringList({"E02|20", "E05|17.5", "E06|17.1235", "E01|15"}));
        QVERIFY(service.waitForRequests(1));
        // After the first request, a short wait lets any further request arrive before the count
        // below.
        QTest::qWait(200);
        const QStringList requests = service.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests.first().contains(QStringLiteral("E00NOREC")), qPrintable(requests.first()));
        // Points both URLs at port 1 on the loopback, as the local service ends with this scope.
        for (const char *key : {"QuotesServiceUrl", "MakerSiteUrl"})
            VTools::SettingsStore::setValue(QLatin1String(key), QStringLiteral("http://127.0.0.1:1"));
    }

    // A symbol without a record has it fetched during the scan, and that
    // fetch waits with events delivered: another row opened meanwhile makes
    // another symbol the current record. The symbol is judged by its own
    // ratio, never by the other's.
    void peOfARecordFetchedDuringTheScan_data()
    {
        QTest::addColumn<QByteArray>("ownRatio");
        QTest::addColumn<QByteArray>("otherRatio");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("its own in range, the other's not") << QByteArray("17.5") << QByteArray("30")
                                                           << QStringList{"PNEW|17.5"};
        QTest::newRow("its own out of range, the other's in") << QByteArray("30") << QByteArray("17.5")
                                                              << QStringList();
    }

    void peOfARecordFetchedDuringTheScan()
    {
        QFETCH(QByteArray, ownRatio);
        QFETCH(QByteArray, otherRatio);
        QFETCH(QStringList, rows);
        // The connection is opened here only if peRatios has not already opened it, so this case
        // also runs on its own.
        if (!QSqlDatabase::contains(kConnection))
            QVERIFY(openFundamentals(kConnection));
        // Removes the records a previous data row added, so each row starts without PNEW or
        // POTHER.
        QVERIFY(execute(kConnection, QStringLiteral("DELETE FROM metadata WHERE symbol IN ('PNEW', 'POTHER')")));
        QVERIFY(execute(kConnection, QStringLiteral("INSERT INTO metadata (symbol, name, pe) VALUES ('POTHER', 'Other', ?)"),
                        {QString::fromLatin1(otherRatio)}));
        // POTHER is the current record before the scan starts.
        QVBexorData::MetaData().setSymbol(QStringLiteral("POTHER"));
        int asked = 0;
        TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
            // Skips data that doesn't yet hold a full request head, and any later data on a socket
            // already answered, so each request is answered once.
            if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
                return;
            socket->setProperty("seen", true);
            ++asked;
            // The wait of the fetch: another row is opened.
            QVBexorData::MetaData().setSymbol(QStringLiteral("POTHER"));
            // A single CSV line whose eighth field is the ratio under test.
            TestSupport::ReplyServer::reply(socket, "200 OK",
                                            "\"New Corp\",\"NYSE\",1,2,3,4B,5B," + ownRatio
                                                + ",7,N/A,8,N/A,9,1,2,N/A,N/A,3,4,USD\r\n");
        });
        // The browser meets the symbol while no service answers; the scan
        // is the first to fetch its record.
        Window<PE> window({QStringLiteral("PNEW")});
        // The window above opened while no service answered, so PNEW still has no record until the
        // scan fetches it here.
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
        const auto closed = qScopeGuard([] {
            VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), TestSupport::closedPortUrl());
        });
        window.page->slotFind();
        // Exactly one fetch, for PNEW, during the scan.
        QCOMPARE(asked, 1);
        QCOMPARE(window.rows(), rows);
    }
};

// TestMain.h's macro supplies main for this class; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
ORVANTA_APP_TEST_MAIN(TestFilterValues)
#include "tst_filtervalues.moc"
