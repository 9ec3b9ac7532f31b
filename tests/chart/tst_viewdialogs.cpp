// The property dialogs of the views: the chart dialog's switches (its run
// from the price view is in tst_chartview) and the live indicator dialog,
// here with real built-in indicators whose levels are negative.

#include "widgets/App.h"

#include "chart/IndicatorDialog.h"
#include "chart/IndicatorView.h"

#include "indicators/IndicatorFactory.h"

#include "widgets/ColorWidget.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <cmath>
#include <cstring>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// Three parameters whose names sort differently from their insertion, a
// fraction among them, and two buffers.
class Levels : public IndicatorLayer
{
    Q_OBJECT

public:
    Levels()
    {
        parameters().insert("Period", 14.0f);
        parameters().insert("LevelUp", 0.7f);
        parameters().insert("LevelDown", -0.333f);
        buffer("Main").color = Qt::red;
        buffer("Level").color = Qt::gray;
    }
    using IndicatorLayer::draw;
    void init() override { setLabel(QStringLiteral("Levels(%1)").arg(double(parameters().value("LevelDown")))); }
    void start() override {}
};

IndicatorLayer *make(const QString &name)
{
    if (name == "Levels")
        return new Levels;
    if (name == "StubMA")
        return new StubMA;
    return IndicatorFactory::create(name);
}

// The built-ins' parameters that count bars, with the least value each
// indicator can use: the periods (a window of at least one bar; Williams'
// bull and bear bars compare at least two), the shifts (none below 0),
// Consolidation's Interval (a stretch is at least one bar long) and its Typ,
// a choice read as a whole number that may be anything.
struct WholeNumber
{
    const char *indicator;
    const char *parameter;
    int least;
};

constexpr int anything = -(1 << 24);

const WholeNumber wholeNumbers[] = {
    {"RSI", "Period", 1},
    {"EMA", "Period", 1},
    {"WMA", "Period", 1},
    {"SMA", "Period", 1},
    {"SMMA", "Period", 1},
    {"Median", "Period", 1},
    {"MACD", "FastEMA", 1},
    {"MACD", "SlowEMA", 1},
    {"MACD", "Signal", 1},
    {"FRC", "Period", 1},
    {"OsMA", "FastEMA", 1},
    {"OsMA", "SlowEMA", 1},
    {"OsMA", "Signal", 1},
    {"ROC", "Period", 1},
    {"VROC", "Period", 1},
    {"ATR", "Period", 1},
    {"Momentum", "Period", 1},
    {"CHO", "Period1", 1},
    {"CHO", "Period2", 1},
    {"CHV", "Period", 1},
    {"CCI", "Period", 1},
    {"Bears", "Period", 1},
    {"Bulls", "Period", 1},
    {"DeMarker", "Period", 1},
    {"StdDev", "Period", 1},
    {"WilliamsPR", "Period", 1},
    {"RVI", "Period", 1},
    {"MFI", "Period", 1},
    {"Stochastic", "KPeriod", 1},
    {"Stochastic", "DPeriod", 1},
    {"Stochastic", "Slowing", 1},
    {"OVVolatility", "EMAPeriod", 1},
    {"OVVolatility", "MidEMAPeriod", 1},
    {"OVPriceChange", "EMAPeriod", 1},
    {"Impuls", "FastEMA", 1},
    {"Impuls", "SlowEMA", 1},
    {"Impuls", "Signal", 1},
    {"Impuls", "MACD_Fast", 1},
    {"Impuls", "MACD_Slow", 1},
    {"Impuls", "MACD_Signal", 1},
    {"Impuls", "EMA_Period", 1},
    {"Envelopes", "Period", 1},
    {"Envelopes", "Shift", 0},
    {"BollingerBands", "Period", 1},
    {"DPO", "Period", 1},
    {"DI", "Period", 1},
    {"ADX", "Period", 1},
    {"Consolidation", "Interval", 1},
    {"Consolidation", "Typ", anything},
    {"Alligator", "Jaws Period", 1},
    {"Alligator", "Teeth Period", 1},
    {"Alligator", "Lips Period", 1},
    {"Alligator", "Jaws Shift", 0},
    {"Alligator", "Teeth Shift", 0},
    {"Alligator", "Lips Shift", 0},
    {"Gator", "Jaws Period", 1},
    {"Gator", "Teeth Period", 1},
    {"Gator", "Lips Period", 1},
    {"Gator", "Jaws Shift", 0},
    {"Gator", "Teeth Shift", 0},
    {"Gator", "Lips Shift", 0},
    {"WilliamsBars", "Bars Number", 1},
    {"OVPriceChangeO", "EMAPeriod", 1},
    {"OVPriceChangeBulls", "EMAPeriod", 1},
};

// Bars that rise and fall in waves of several lengths, with changing
// volumes, so that a period one bar longer or shorter changes every
// indicator's values.
QVBexorData::ReaderH wavyReader(int count)
{
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i) {
        const float close = 50.0f + 6.0f * float(std::sin(i * 0.45)) + 3.0f * float(std::cos(i * 1.3)) + 0.1f * i;
        const float open = close - 1.5f * float(std::sin(i * 0.9));
        const float high = qMax(open, close) + 0.5f + float(i % 4);
        const float low = qMin(open, close) - 0.5f - float(i % 3);
        reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0)), open, high,
                                               low, close, 1000 + 37 * ((i * 7) % 11)));
    }
    return QVBexorData::ReaderH(reader);
}

// Where the buffers of two indicators differ, bit for bit (a 0/0 that one
// stores must be the other's too); empty when they are the same.
QString bufferDifference(const IndicatorLayer &layer, const IndicatorLayer &expected)
{
    if (layer.buffers().keys() != expected.buffers().keys())
        return "buffers " + layer.buffers().keys().join(',') + " against " + expected.buffers().keys().join(',');
    for (auto it = expected.buffers().constBegin(); it != expected.buffers().constEnd(); ++it) {
        const QVector<float> &want = it.value().data;
        const QVector<float> &got = layer.buffers().value(it.key()).data;
        if (got.size() != want.size())
            return QString("%1 holds %2 values, not %3").arg(it.key()).arg(got.size()).arg(want.size());
        for (int i = 0; i < want.size(); ++i) {
            if (std::memcmp(&got.at(i), &want.at(i), sizeof(float)) != 0)
                return QString("%1[%2] is %3, not %4").arg(it.key()).arg(i).arg(double(got.at(i))).arg(double(want.at(i)));
        }
    }
    return QString();
}

// The dialog's field for `parameter`.
QDoubleSpinBox *fieldOf(IndicatorDialog &dialog, const QString &parameter)
{
    for (QDoubleSpinBox *field : dialog.parameterFields()) {
        if (field->objectName() == parameter)
            return field;
    }
    return nullptr;
}

// Types `text` over the field's number and leaves it with Tab, as a user
// does; the dialog must be shown and active.
void typeAndLeave(QDoubleSpinBox *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

QGridLayout *rowsOf(IndicatorDialog &dialog)
{
    auto *outer = qobject_cast<QGridLayout *>(dialog.layout());
    return outer ? qobject_cast<QGridLayout *>(outer->itemAtPosition(0, 0)->layout()) : nullptr;
}

// What row `row` of the dialog shows: "name: field" or "name: swatch".
QString rowText(QGridLayout *rows, int row)
{
    QLayoutItem *label = rows->itemAtPosition(row, 0);
    QLayoutItem *editor = rows->itemAtPosition(row, 1);
    if (!label || !editor)
        return QString();
    QString text = qobject_cast<QLabel *>(label->widget())->text() + ": ";
    QWidget *widget = editor->widget();
    if (auto *field = qobject_cast<QDoubleSpinBox *>(widget))
        text += "field " + field->objectName() + " " + field->text();
    else if (qobject_cast<QVWidgets::ColorWidget *>(widget))
        text += "swatch " + widget->objectName();
    return text;
}

// Picks palette colour number `index` as the user does: a click in the
// swatch's palette.
QColor pick(QVWidgets::ColorWidget *swatch, int index)
{
    const QList<QPushButton *> buttons = swatch->popup()->findChildren<QPushButton *>();
    buttons.at(index)->click();
    return swatch->color();
}

} // namespace

class TestViewDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IndicatorFactory::install(); }

    void rowsFollowTheNameOrder()
    {
        Levels layer;
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Levels"));
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QGridLayout *rows = rowsOf(dialog);
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 5);
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rowText(rows, row);
        QCOMPARE(texts, (QStringList{"LevelDown: field LevelDown -0.333", "LevelUp: field LevelUp 0.70",
                                     "Period: field Period 14.00", "Level: swatch Level", "Main: swatch Main"}));
        QCOMPARE(dialog.parameterFields().size(), 3);
        QCOMPARE(dialog.colorSwatches().size(), 2);
        QCOMPARE(dialog.colorSwatches().at(1)->color(), QColor(Qt::red));

        // The "&Close" button sits alone below, between two stretches.
        auto *outer = qobject_cast<QGridLayout *>(dialog.layout());
        auto *buttons = qobject_cast<QHBoxLayout *>(outer->itemAtPosition(1, 0)->layout());
        QVERIFY(buttons);
        QCOMPARE(buttons->count(), 3);
        QCOMPARE(buttons->itemAt(1)->widget(), dialog.closeButton());
        QCOMPARE(dialog.closeButton()->text(), QString("&Close"));
    }

    void anIndicatorWithoutParametersGetsOnlyTheButton()
    {
        StubSeries layer;
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(rowsOf(dialog)->count(), 0);
        QVERIFY(dialog.parameterFields().isEmpty());
        QVERIFY(dialog.colorSwatches().isEmpty());
    }

    void buildingComputesNothing()
    {
        StubMA layer;
        layer.parameters()["Period"] = 20000.0f; // past the range a field once had
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(layer.inits, 0);
        QCOMPARE(layer.starts, 0);
        QCOMPARE(layer.parameters().value("Period"), 20000.0f);
        QCOMPARE(dialog.parameterFields().first()->value(), 20000.0);
    }

    void everyChangeWritesEveryFieldAndRecomputes()
    {
        StubMA layer;
        layer.setReader(dailyReader(10));
        IndicatorDialog dialog(&layer, nullptr);
        QSignalSpy refreshed(&dialog, &IndicatorDialog::refresh);
        dialog.parameterFields().first()->setValue(5.0);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(layer.inits, 1);
        QCOMPARE(layer.starts, 1);
        QCOMPARE(layer.parameters().value("Period"), 5.0f);
        QCOMPARE(layer.label(), QString("MA(5)"));
        QCOMPARE(layer.buffers().value("MA").data.at(4), (10.5f + 11.5f + 12.5f + 13.5f + 14.5f) / 5);

        // A parameter changed behind the dialog is written back from its field.
        layer.parameters()["Period"] = 2.0f;
        const QColor picked = pick(dialog.colorSwatches().first(), 3);
        QCOMPARE(refreshed.count(), 2);
        QCOMPARE(layer.starts, 2);
        QCOMPARE(layer.parameters().value("Period"), 5.0f);
        QCOMPARE(layer.buffers().value("MA").color, picked);
    }

    // A period typed in the user's locale reaches the indicator as typed,
    // and while it is typed the indicator never computes with digits joined
    // across the separator (Enter computes once more).
    void aTypedPeriodReachesTheIndicator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<float>>("periods");
        QTest::newRow("C, a comma") << "C" << "5,5" << QList<float>{5.0f, 5.5f, 5.5f};
        QTest::newRow("de_DE, a point") << "de_DE" << "12.5" << QList<float>{1.0f, 12.0f, 12.5f, 12.5f};
        QTest::newRow("ru_RU, a point") << "ru_RU" << "-0.5" << QList<float>{0.0f, -0.5f, -0.5f};
    }

    void aTypedPeriodReachesTheIndicator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QList<float>, periods);
        QLocale::setDefault(QLocale(locale));
        StubMA layer;
        layer.setReader(dailyReader(10));
        IndicatorDialog dialog(&layer, nullptr);
        QList<float> computed;
        connect(&dialog, &IndicatorDialog::refresh, [&] { computed << layer.parameters().value("Period"); });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QDoubleSpinBox *field = dialog.parameterFields().first();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Enter);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(computed, periods);
        QCOMPARE(field->value(), double(periods.last()));
    }

    // A field is at most 60 pixels wide, so a long number shows only in
    // part; the whole number is then in its tooltip, in the user's locale,
    // also after a change. The room is measured as the field's line edit
    // lays it out once the dialog is shown.
    void wholeNumbersReachTheReader_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("changed");
        for (const char *locale : {"en_US", "de_DE", "ru_RU"}) {
            QTest::newRow(qPrintable(QString("%1 -100").arg(locale))) << locale << -100.0f << 1000.5;
            QTest::newRow(qPrintable(QString("%1 1000.5").arg(locale))) << locale << 1000.5f << -100.0;
            QTest::newRow(qPrintable(QString("%1 -1000000").arg(locale))) << locale << -1000000.0f << 14.0;
            QTest::newRow(qPrintable(QString("%1 7 digits and decimals").arg(locale)))
                << locale << 9876543.0f << -9876543.0;
            QTest::newRow(qPrintable(QString("%1 short").arg(locale))) << locale << 14.0f << -0.125;
        }
    }

    void wholeNumbersReachTheReader()
    {
        QFETCH(QString, locale);
        QFETCH(float, value);
        QFETCH(double, changed);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        StubMA layer;
        layer.setReader(dailyReader(10));
        layer.parameters()["Period"] = value;
        IndicatorDialog dialog(&layer, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QDoubleSpinBox *field = dialog.parameterFields().first();
        QVERIFY(field->width() <= 60);
        QLocale shown(locale);
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString whole = shown.toString(double(value), 'f', field->decimals());
        QCOMPARE(field->text(), whole);
        auto readable = [field](const QString &text) {
            QLineEdit *edit = field->findChild<QLineEdit *>();
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps two pixels on either side of its text.
            const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(text);
            if (needed <= room || field->toolTip() == text)
                return QString();
            return QString("\"%1\" needs %2 pixels, has %3, tooltip \"%4\"")
                .arg(text).arg(needed).arg(room).arg(field->toolTip());
        };
        QString cut = readable(whole);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));

        field->setValue(changed);
        cut = readable(field->text());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The tooltip names the number the field holds, in the field's form,
    // whatever was typed to reach it: grouped digits, fewer decimals, a
    // fraction a whole-number field rounds.
    void aFieldsTooltipNamesItsNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // empty: whatever the field reads it as
        QTest::newRow("C, grouped") << "C" << "StubMA" << "Period" << "-1,234.5" << "-1234.50";
        QTest::newRow("C, one decimal") << "C" << "StubMA" << "Period" << "7.5" << "7.50";
        QTest::newRow("C, a leading zero") << "C" << "StubMA" << "Period" << "0,500" << "";
        QTest::newRow("en_US, a level") << "en_US" << "CCI" << "LevelDown" << "-1,234.5" << "-1234.50";
        QTest::newRow("de_DE, grouped") << "de_DE" << "StubMA" << "Period" << "-1.234,5" << "-1234,50";
        QTest::newRow("ru_RU, grouped") << "ru_RU" << "StubMA" << "Period" << "-1 234,5" << "-1234,50";
        QTest::newRow("tr_TR, grouped") << "tr_TR" << "StubMA" << "Period" << "-1.234,5" << "-1234,50";
        QTest::newRow("fr_CH, grouped") << "fr_CH" << "StubMA" << "Period" << "-1'234.5" << "";
        QTest::newRow("C, a period") << "C" << "Momentum" << "Period" << "5.5" << "6";
        QTest::newRow("de_DE, a period") << "de_DE" << "EMA" << "Period" << "12,5" << "13";
    }

    void aFieldsTooltipNamesItsNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, indicator);
        QFETCH(QString, parameter);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        std::unique_ptr<IndicatorLayer> layer(make(indicator));
        QVERIFY(layer);
        layer->setReader(dailyReader(30));
        IndicatorDialog dialog(layer.get(), nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QDoubleSpinBox *field = fieldOf(dialog, parameter);
        QVERIFY(field);
        typeAndLeave(field, typed);
        QVERIFY(!field->hasFocus());
        if (!shown.isEmpty())
            QCOMPARE(field->text(), shown);
        QCOMPARE(field->toolTip(), field->text());
    }

    // A number wider than its 60-pixel field shows from its sign on once
    // editing has finished, not its last digits; the rest is in the tooltip.
    // Where the line edit draws its text is measured after it has painted.
    void aLongNumberShowsItsSign_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("C -1234.5") << "C" << "-1234.5";
        QTest::newRow("C -1000000") << "C" << "-1000000";
        QTest::newRow("de_DE -98765,25") << "de_DE" << "-98765,25";
        QTest::newRow("ru_RU -1 234,5") << "ru_RU" << "-1 234,5";
        QTest::newRow("tr_TR -1234,5") << "tr_TR" << "-1234,5";
        QTest::newRow("fr_CH -1234.5") << "fr_CH" << "-1234.5";
    }

    void aLongNumberShowsItsSign()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        StubMA layer;
        layer.setReader(dailyReader(30));
        IndicatorDialog dialog(&layer, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QDoubleSpinBox *field = dialog.parameterFields().first();
        QVERIFY(field->width() <= 60);
        typeAndLeave(field, typed);
        QVERIFY(!field->hasFocus());
        QVERIFY(field->text().startsWith(QLocale().negativeSign()));

        QLineEdit *edit = field->findChild<QLineEdit *>();
        const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins());
        // Else the row shows nothing: the number must not fit.
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > room.width());
        edit->grab(); // scrolls the text where it is drawn
        // The character at the field's left edge is the first one.
        const int first = edit->cursorPositionAt(QPoint(room.left() + 3, room.center().y()));
        QVERIFY2(first == 0, qPrintable(QString("\"%1\" shows from \"%2\"").arg(edit->text(), edit->text().mid(first))));
    }

    // Every built-in parameter that counts bars has a whole-number field
    // starting at the least its indicator can use, and no other has one.
    void wholeNumberFieldsAreThoseThatCountBars_data()
    {
        QTest::addColumn<QString>("indicator");
        for (const QString &name : IndicatorFactory::builtinNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void wholeNumberFieldsAreThoseThatCountBars()
    {
        QFETCH(QString, indicator);
        QStringList expected;
        for (const WholeNumber &whole : wholeNumbers) {
            if (indicator == whole.indicator)
                expected << QString("%1 from %2").arg(whole.parameter).arg(qint64(whole.least));
        }
        std::unique_ptr<IndicatorLayer> layer(IndicatorFactory::create(indicator));
        QVERIFY(layer);
        IndicatorDialog dialog(layer.get(), nullptr);
        QStringList found;
        for (QDoubleSpinBox *field : dialog.parameterFields()) {
            if (field->decimals() == 0)
                found << QString("%1 from %2").arg(field->objectName()).arg(qint64(field->minimum()));
        }
        expected.sort();
        found.sort();
        QCOMPARE(found, expected);
    }

    // What a whole-number field shows after a value was typed into it or
    // read from a template is what the title says and what the indicator
    // computes with: a fraction rounds (halves away from zero), a number
    // below the least is raised to it, and a minus sign where no number
    // below zero is allowed is refused as it is typed.
    void aWholeNumberIsComputedAsShown_data()
    {
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("typed"); // else read from a template
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown");
        for (const WholeNumber &whole : wholeNumbers) {
            // Impuls sets these from its MACD_ periods (below).
            if (QByteArray(whole.indicator) == "Impuls" && !QByteArray(whole.parameter).contains('_'))
                continue;
            const int least = whole.least;
            auto row = [&](bool typed, const char *value, int shown) {
                QTest::addRow("%s %s, %s %s", whole.indicator, whole.parameter, typed ? "typed" : "stored", value)
                    << QString(whole.indicator) << QString(whole.parameter) << typed << QString(value)
                    << qMax(least, shown);
            };
            row(true, "5.5", 6);
            row(true, "12.7", 13);
            row(true, "2.5", 3);
            row(true, "0", 0);
            row(true, "-3", least >= 0 ? 3 : -3); // the minus is refused where nothing is below 0
            row(false, "7.5", 8);
            row(false, "7.49", 7);
            row(false, "-2.5", -3);
            row(false, "-3", -3);
            row(false, "0", 0);
        }
    }

    void aWholeNumberIsComputedAsShown()
    {
        QFETCH(QString, indicator);
        QFETCH(QString, parameter);
        QFETCH(bool, typed);
        QFETCH(QString, value);
        QFETCH(int, shown);
        const QVBexorData::ReaderH bars = wavyReader(80);
        std::unique_ptr<IndicatorLayer> layer(IndicatorFactory::create(indicator));
        QVERIFY(layer);
        QVERIFY(layer->parameters().contains(parameter));
        layer->setReader(bars);
        if (!typed) {
            QDomDocument document;
            QDomElement element = document.createElement("Indicator");
            element.setAttribute("name", indicator);
            QDomElement stored = document.createElement("Parameter");
            stored.setAttribute("name", parameter);
            stored.appendChild(document.createTextNode(value));
            element.appendChild(stored);
            layer->setDomTemplate(element);
        }
        layer->init();
        layer->start();

        IndicatorDialog dialog(layer.get(), nullptr);
        QDoubleSpinBox *field = fieldOf(dialog, parameter);
        QVERIFY(field);
        if (typed) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            typeAndLeave(field, value);
            QVERIFY(!field->hasFocus());
        }
        QCOMPARE(field->text(), QString::number(shown));
        QCOMPARE(field->toolTip(), QString::number(shown));

        std::unique_ptr<IndicatorLayer> expected(IndicatorFactory::create(indicator));
        expected->parameters()[parameter] = float(shown);
        expected->setReader(bars);
        expected->init();
        expected->start();
        QCOMPARE(layer->label(), expected->label());
        const QString difference = bufferDifference(*layer, *expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Impuls computes its histogram with copies of its MACD_ periods; the
    // copies' fields show the periods it computes with, whatever is typed
    // into them.
    void impulsShowsTheMacdPeriodsItComputesWith_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("shown");
        QTest::newRow("FastEMA") << "FastEMA" << "5.5" << "FastEMA" << "14";
        QTest::newRow("Signal") << "Signal" << "0" << "Signal" << "9";
        QTest::newRow("MACD_Fast") << "MACD_Fast" << "5.5" << "FastEMA" << "6";
        QTest::newRow("MACD_Slow") << "MACD_Slow" << "40.5" << "SlowEMA" << "41";
    }

    void impulsShowsTheMacdPeriodsItComputesWith()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, typed);
        QFETCH(QString, copy);
        QFETCH(QString, shown);
        std::unique_ptr<IndicatorLayer> layer(IndicatorFactory::create("Impuls"));
        layer->setReader(wavyReader(80));
        layer->init();
        layer->start();
        IndicatorDialog dialog(layer.get(), nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        typeAndLeave(fieldOf(dialog, parameter), typed);
        QCOMPARE(fieldOf(dialog, copy)->text(), shown);
        QCOMPARE(fieldOf(dialog, copy)->toolTip(), shown);
        QCOMPARE(layer->parameters().value(copy), shown.toFloat());
    }

    void aColourChangeKeepsTheParameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("CCI") << "CCI" << "CCI(14,-100,100)";
        QTest::newRow("Williams %R") << "WilliamsPR" << "";
        QTest::newRow("fractions") << "Levels" << "Levels(-0.333)";
        QTest::newRow("RSI") << "RSI" << "";
    }

    void aColourChangeKeepsTheParameters()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        CommonData common;
        IndicatorView pane(&common);
        pane.resize(300, 100);
        pane.setReader(dailyReader(60));
        std::unique_ptr<IndicatorLayer> created(make(name));
        QVERIFY(created);
        IndicatorLayer *layer = created.get();
        layer->setCommonData(&common);
        layer->setReader(pane.reader());
        pane.addIndicatorLayer(created.release());
        layer->start();
        const QMap<QString, float> before = layer->parameters();
        const QString labelBefore = layer->label();
        if (!label.isEmpty())
            QCOMPARE(labelBefore, label);

        IndicatorDialog dialog(layer, &pane);
        QSignalSpy refreshed(&dialog, &IndicatorDialog::refresh);
        QVERIFY(!dialog.colorSwatches().isEmpty());
        QVWidgets::ColorWidget *swatch = dialog.colorSwatches().last();
        const QColor picked = pick(swatch, 5);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(layer->buffers().value(swatch->objectName()).color, picked);
        QCOMPARE(layer->parameters(), before);
        QCOMPARE(layer->label(), labelBefore);
    }

    void theDialogClosesWhenItsIndicatorGoes()
    {
        CommonData common;
        IndicatorView pane(&common);
        auto *layer = new StubMA;
        pane.addIndicatorLayer(layer);
        QPointer<IndicatorDialog> dialog = new IndicatorDialog(layer, &pane);
        dialog->show();
        QDoubleSpinBox *field = dialog->parameterFields().first();
        pane.removeAllIndicatorLayers();
        QVERIFY(dialog);
        QVERIFY(dialog->isHidden());
        field->setValue(9.0); // writes into nothing
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void thePropertiesEntryOpensTheDialogBesideTheView()
    {
        CommonData common;
        IndicatorView pane(&common);
        pane.resize(300, 100);
        auto *layer = new StubMA;
        pane.addIndicatorLayer(layer);
        pane.setReader(dailyReader(20));
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));

        QCOMPARE(pane.propertiesMenu()->actions().size(), 1);
        pane.propertiesMenu()->actions().first()->trigger();
        const QList<IndicatorDialog *> dialogs = pane.findChildren<IndicatorDialog *>();
        QCOMPARE(dialogs.size(), 1);
        IndicatorDialog *dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog->windowTitle(), QString("StubMA"));
        QCOMPARE(dialog->indicator(), static_cast<IndicatorLayer *>(layer));

        // Each change repaints the view at once.
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        QCoreApplication::processEvents();
        pane.installEventFilter(&counter);
        dialog->parameterFields().first()->setValue(7.0);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(layer->label(), QString("MA(7)"));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pane.findChildren<IndicatorDialog *>().isEmpty());
    }
};

ORVANTA_APP_TEST_MAIN(TestViewDialogs)
#include "tst_viewdialogs.moc"
