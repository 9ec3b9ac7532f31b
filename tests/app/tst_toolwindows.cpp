// The tool windows: the calculator's key sequences (decimal point included),
// the capitalization calculator's compound growth, and the web tool pages'
// addresses, sizes and titles.

#include "widgets/App.h"

#include "app/Calculator.h"
#include "app/Capitalization.h"
#include "app/DukascopyWidget.h"

#include "widgets/WebView.h"

#include "support/TestMain.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using QVBexorBrowser::Calculator;
using QVBexorBrowser::Capitalization;
using QVBexorBrowser::DukascopyWidget;

namespace {

// Clicks the keys named by the blank-separated `keys` on the calculator.
void type(Calculator &calculator, const QString &keys)
{
    // The button list is fetched once per call and searched again for every key, matching the
    // exact button text, such as "CE" or ".".
    const QList<QPushButton *> buttons = calculator.findChildren<QPushButton *>();
    // Qt::SkipEmptyParts lets extra blanks sit between keys, and each key is one button, so a
    // number like ten is typed as "1 0".
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        QPushButton *button = nullptr;
        // The loop does not stop at a match, so if two buttons carried the same text the last one
        // found would be clicked.
        for (QPushButton *candidate : buttons)
            if (candidate->text() == key)
                button = candidate;
        // On failure QVERIFY2 returns only from this helper, with the key that has no button as
        // its message.
        QVERIFY2(button, qPrintable(key));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Records what a web view clone is asked to load.
class RecordingView : public QWidget, public QVWidgets::WebViewInterface
{
public:
    // Static so that clones made through cloneObj record into the same list as the prototype; each
    // test that reads it clears it first.
    static QStringList loaded;
    void load(const QString &url) override { loaded << url; }
    // Only the address is kept and the other two arguments are dropped, so a translated load and a
    // plain load look the same to the checks.
    void loadTranslated(const QString &url, const QString &, const QString &) override { loaded << url; }
    // A clone is itself a recorder, so any view the window under test makes from the registered
    // prototype still logs into loaded.
    QWidget *cloneObj() override { return new RecordingView; }
};
QStringList RecordingView::loaded;

} // namespace

class TestToolWindows : public QObject
{
    Q_OBJECT

private slots:
    // Every expected address in webToolPages_data begins with the value set here.
    void initTestCase()
    {
        // The web views here only record what they are asked to load.
        QVWidgets::App::theApp()->setSettingsValue("MakerSiteUrl", "http://127.0.0.1:8642");
    }

    void calculatorLayout()
    {
        Calculator calculator;
        // keyAt assumes a QPushButton sits in the asked cell; an empty cell or another widget
        // there would dereference a null pointer instead of failing cleanly.
        auto *grid = qobject_cast<QGridLayout *>(calculator.layout());
        QVERIFY(grid);
        auto keyAt = [grid](int row, int column) {
            return qobject_cast<QPushButton *>(grid->itemAtPosition(row, column)->widget())->text();
        };
        QCOMPARE(keyAt(1, 3), QStringLiteral("CE"));
        QCOMPARE(keyAt(2, 0), QStringLiteral("7"));
        QCOMPARE(keyAt(3, 3), QStringLiteral("*"));
        QCOMPARE(keyAt(5, 1), QStringLiteral("."));
        QCOMPARE(keyAt(5, 3), QStringLiteral("+"));
        // findChildren counts every QPushButton below the calculator, not only those placed in the
        // grid.
        QCOMPARE(calculator.findChildren<QPushButton *>().size(), 17);
        auto *display = calculator.findChild<QLCDNumber *>();
        // Twelve digits is the width that calculatorLongNumberTakesTheExponentForm relies on for
        // the display text.
        QCOMPARE(display->digitCount(), 12);
        QCOMPARE(display->segmentStyle(), QLCDNumber::Flat);
    }

    void calculatorSequences_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("shown");
        QTest::newRow("2+3=") << "2 + 3 =" << 5.0;
        QTest::newRow("7-9=") << "7 - 9 =" << -2.0;
        QTest::newRow("8/2=") << "8 / 2 =" << 4.0;
        QTest::newRow("6*7=") << "6 * 7 =" << 42.0;
        // Pressing a second operator works out the pending 2 + 3 at once, so 5 is shown before the
        // next number is typed.
        QTest::newRow("intermediate result") << "2 + 3 *" << 5.0;
        QTest::newRow("the left operand stays shown") << "2 +" << 2.0;
        QTest::newRow("a digit after an operator starts a new number") << "2 + 3 * 4" << 4.0;
        // Worked left to right: 2 + 3 gives 5 when * is pressed, then 5 * 4 gives 20 at "=", not
        // 14 as operator precedence would give.
        QTest::newRow("a chain is worked left to right") << "2 + 3 * 4 =" << 20.0;
        // Traced: 9 - 4 = 5 at "/", 5 / 5 = 1 at "*", 1 * 10 = 10 at "+", 10 + 3 = 13 at "=".
        QTest::newRow("a longer chain") << "9 - 4 / 5 * 1 0 + 3 =" << 13.0;
        // The * replaces the pending +, so 6 * 2 = 12 rather than 6 + 2 = 8.
        QTest::newRow("a later operator replaces an earlier one") << "6 + * 2 =" << 12.0;
        // With no second number typed, the shown 2 becomes the right operand: 2 + 2 = 4.
        QTest::newRow("= without a second number takes the shown one") << "2 + =" << 4.0;
        QTest::newRow("= with nothing pending keeps the number") << "7 =" << 7.0;
        QTest::newRow("= = with nothing pending") << "7 = =" << 7.0;
        // A repeated "=" does not repeat the last operation, so 5 stays 5 instead of growing to 8.
        QTest::newRow("= after a result keeps it") << "2 + 3 = =" << 5.0;
        QTest::newRow("= = = after a result") << "2 + 3 = = =" << 5.0;
        QTest::newRow("a digit after = starts a new number") << "2 + 3 = 1" << 1.0;
        QTest::newRow("a new calculation after =") << "2 + 3 = 1 + 1 =" << 2.0;
        // The result 5 becomes the left operand of the new operator: 5 * 4 = 20.
        QTest::newRow("an operator after = goes on from the result") << "2 + 3 = * 4 =" << 20.0;
        QTest::newRow("leading zeros") << "0 0 7 + 1 =" << 8.0;
        // value() keeps 1234567 + 1 = 1234568 exactly, although the display text of such a number
        // takes the exponent form.
        QTest::newRow("every digit counts between steps") << "1 2 3 4 5 6 7 + 1 =" << 1234568.0;
        // CE drops both the 2 and the pending +, so "=" only has the 4.
        QTest::newRow("CE starts fresh") << "2 + 3 CE 4 =" << 4.0;
        QTest::newRow("CE then a calculation") << "9 CE 1 + 1 =" << 2.0;
        QTest::newRow("decimal point") << "2 . 5 =" << 2.5;
        QTest::newRow("decimals in a sum") << "2 . 5 + 1 . 2 5 =" << 3.75;
        // Without "=" the value is the number being typed; the zero right after the point must
        // survive, giving 1.05 and not 1.5.
        QTest::newRow("a zero after the point") << "1 . 0 5" << 1.05;
        QTest::newRow("a second point is ignored") << "1 . 2 . 5" << 1.25;
        // A leading point reads as 0.5, and 0.5 * 4 = 2.
        QTest::newRow("point first") << ". 5 * 4 =" << 2.0;
        QTest::newRow("a point after an operator starts a new number") << "1 + . 5 =" << 1.5;
        QTest::newRow("a point after = starts a new number") << "2 + 3 = . 5" << 0.5;
    }

    void calculatorSequences()
    {
        QFETCH(QString, keys);
        QFETCH(double, shown);
        Calculator calculator;
        type(calculator, keys);
        // QCOMPARE on doubles compares fuzzily, so decimal sums such as 2.5 + 1.25 need not match
        // bit for bit.
        QCOMPARE(calculator.value(), shown);
    }

    void calculatorStackAfterAnIntermediateResult()
    {
        Calculator calculator;
        type(calculator, "2 + 3 *");
        // After the intermediate result the stack holds the left operand as text and the pending
        // operator, in that order.
        QCOMPARE(calculator.stack().toList(), QList<QString>({"5", "*"}));
        type(calculator, "CE");
        QVERIFY(calculator.stack().isEmpty());
    }

    void calculatorDivisionByZeroIsNotGuarded()
    {
        Calculator calculator;
        type(calculator, "1 / 0 =");
        QVERIFY(qIsInf(calculator.value()));
    }

    void calculatorLongNumberTakesTheExponentForm()
    {
        Calculator calculator;
        type(calculator, "1 2 3 4 5 6 7");
        // The display text rounds 1234567 to six significant digits in exponent form, while
        // value() keeps every digit.
        QCOMPARE(calculator.displayText(), QStringLiteral("1.23457e+06"));
    }

    void capitalization_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("result");
        QTest::newRow("one tick") << 100.0 << 5.0 << 1 << "<H2>105</H2>";
        // 100 * 1.05^10 is about 162.89, which the label rounds to the whole number 163.
        QTest::newRow("ten ticks") << 100.0 << 5.0 << 10 << "<H2>163</H2>";
        QTest::newRow("no tick") << 100.0 << 5.0 << 0 << "<H2>100</H2>";
        QTest::newRow("no growth") << 100.0 << 0.0 << 25 << "<H2>100</H2>";
        // With no tick the start value is shown as it is, rounded to a whole number: 99.6 becomes
        // 100.
        QTest::newRow("rounding of the start value") << 99.6 << 5.0 << 0 << "<H2>100</H2>";
    }

    void capitalization()
    {
        QFETCH(double, value);
        QFETCH(double, percent);
        QFETCH(int, ticks);
        QFETCH(QString, result);
        Capitalization window;
        // Before any calculation the label shows 0, whatever values the boxes start with.
        QCOMPARE(window.resultLabel()->text(), QStringLiteral("<H2>0</H2>"));
        window.valueBox()->setValue(value);
        window.percentBox()->setValue(percent);
        window.ticksBox()->setValue(ticks);
        // Nothing is worked out before "=".
        QCOMPARE(window.resultLabel()->text(), QStringLiteral("<H2>0</H2>"));
        // The first QPushButton found is taken to be the "=" key.
        auto *equals = window.findChild<QPushButton *>();
        QTest::mouseClick(equals, Qt::LeftButton);
        QCOMPARE(window.resultLabel()->text(), result);
    }

    void capitalizationGrowsInSinglePrecision()
    {
        // grow works in float, so its result is compared against the single-precision value of 100
        // * 1.05^10.
        QCOMPARE(Capitalization::grow(100.0f, 5.0f, 10), 162.889297f);
    }

    void capitalizationStartValuesAndRanges()
    {
        Capitalization window;
        QCOMPARE(window.valueBox()->value(), 100.0);
        QCOMPARE(window.percentBox()->value(), 5.0);
        QCOMPARE(window.ticksBox()->value(), 1);
        QCOMPARE(window.valueBox()->maximum(), 1e9);
        QCOMPARE(window.percentBox()->maximum(), 10000.0);
        QCOMPARE(window.ticksBox()->maximum(), 10000);
    }

    void webToolPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        // The page column indexes the list of setters in webToolPages, so the rows follow that
        // list's order.
        QTest::newRow("economic calendar") << 0 << "http://127.0.0.1:8642/tool001.html" << QSize(590, 390) << " Economic Calendar";
        QTest::newRow("real-time converter") << 1 << "http://127.0.0.1:8642/tool002.html" << QSize(220, 300) << " Real Time Currency Converter";
        QTest::newRow("converter") << 2 << "http://127.0.0.1:8642/tool005.html" << QSize(220, 300) << " Currency Converter";
        QTest::newRow("market news") << 3 << "http://127.0.0.1:8642/tool003.html" << QSize(325, 330) << " Market News";
        QTest::newRow("dividends calendar") << 4 << "http://127.0.0.1:8642/tool010.html" << QSize(480, 420) << " Dividends Calendar";
    }

    void webToolPages()
    {
        QFETCH(int, page);
        QFETCH(QString, url);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        // The window's web view is expected to come from this registered prototype, so its loads
        // land in RecordingView::loaded.
        RecordingView prototype;
        QVWidgets::WebViewCreator::setWebView(&prototype);
        // Cleared before the window is built so only loads caused by this row are compared.
        RecordingView::loaded.clear();
        DukascopyWidget window;
        const QList<void (DukascopyWidget::*)()> setters = {
            &DukascopyWidget::setEconomicCalendar, &DukascopyWidget::setRTCurrencyConveter,
            &DukascopyWidget::setCurrencyConveter, &DukascopyWidget::setMarketNews,
            &DukascopyWidget::setDividendsCalendar};
        (window.*setters.at(page))();
        // Unregistered before the stack prototype goes out of scope, so later tests do not find a
        // dangling prototype.
        QVWidgets::WebViewCreator::setWebView(nullptr);
        // Exactly one load, of the expected address, must have happened.
        QCOMPARE(RecordingView::loaded, QStringList({url}));
        QCOMPARE(window.size(), size);
        // Equal minimum and maximum sizes make the tool window fixed in size.
        QCOMPARE(window.minimumSize(), size);
        QCOMPARE(window.maximumSize(), size);
        QCOMPARE(window.webView()->size(), size);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.layout()->contentsMargins(), QMargins(2, 2, 2, 2));
    }

    void webToolPageWithoutAWebView()
    {
        // With no prototype registered the window has no web view to load into, yet it still takes
        // the page's size and title.
        QVWidgets::WebViewCreator::setWebView(nullptr);
        DukascopyWidget window;
        window.setMarketNews();
        QVERIFY(window.loadedUrl().isEmpty());
        QCOMPARE(window.size(), QSize(325, 330));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Market News"));
    }
};

ORVANTA_APP_TEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
