// Candle patterns: every pattern on bars that show it and on bars that just
// miss it, the strength mask, blending, the names in both directions, and
// the price view's layer that boxes what it finds, on the bars it may read.

#include "widgets/App.h"

#include "chart/CandelsExpert.h"
#include "chart/CandlesPatternLayer.h"
#include "chart/CommonData.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

using namespace QVBexorView;
using QVBexorData::Quote;
using QVBexorData::Quotes;

namespace {

// "o h l c | o h l c | ..." to bars, oldest first.
Quotes parseBars(const QString &text)
{
    // Each bar becomes a Quote with no date and volume 100; simplified() collapses the spaces
    // around the bars so the split yields exactly four numbers, and fewer than four would fail the
    // at() calls.
    Quotes bars;
    for (const QString &bar : text.split('|')) {
        const QStringList p = bar.simplified().split(' ');
        bars.append(Quote(QDateTime(), p.at(0).toFloat(), p.at(1).toFloat(), p.at(2).toFloat(), p.at(3).toFloat(),
                          100));
    }
    return bars;
}

// Builds an expert that requires only the named patterns; the default mask 7 admits Strong (1),
// Normal (2) and Low (4).
CandelsExpert expertRequiring(const QStringList &names, bool blending = false, int mask = 7)
{
    CandelsExpert expert;
    QList<CandlePattern::Pattern> patterns;
    for (const QString &name : names) {
        const CandlePattern::Pattern pattern = expert.patternFromName(name);
        // qFatal stops the whole run, so a misspelled name in a data row cannot quietly pass as
        // nothing being required.
        if (pattern == CandlePattern::None)
            qFatal("no pattern named %s", qPrintable(name));
        patterns << pattern;
    }
    expert.setPatternRequirements(patterns);
    expert.setBlending(blending);
    expert.setStrength(mask);
    return expert;
}

// Turns every translation into "T:" + source, so a name shown in another
// language is told apart from the English text.
class MarkingTranslator : public QTranslator
{
public:
    // Every source string gets the "T:" prefix, whatever its context, so every pattern name counts
    // as translated.
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("T:") + QString::fromLatin1(source);
    }
    // Reports itself non-empty, since no translation file is ever loaded into it.
    bool isEmpty() const override { return false; }
};

// A box as "first bar, bars covered, strength, caption".
QString box(int first, int count, int strength, const QString &caption)
{
    // Recorded and expected boxes are built with the same format, so the two lists can be compared
    // as strings.
    return QStringLiteral("%1 %2 %3 %4").arg(first).arg(count).arg(strength).arg(caption);
}

// The layer with every box it draws noted instead of painted.
class RecordingLayer : public CandlesPatternLayer
{
public:
    using Layer::drawBox;
    // The base's other drawBox overloads stay visible through the using line above, which this
    // override would otherwise hide.
    void drawBox(QPainter *, const QSize &, int first, int count, CandlePattern::Strength strength,
                 const QString &caption) override
    {
        boxes << box(first, count, int(strength), caption);
    }
    QStringList boxes;
};

// Daily bars rising by one a day (no pattern among them), with the bars
// given replaced by the shapes of the test.
QVBexorData::ReaderH seriesWith(int count, const QMap<int, QString> &shapes)
{
    // Bar i runs from open 10+i to close 10.5+i within 9+i to 11.5+i, so every plain bar is a
    // small bullish bar and each one sits a unit above the last.
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i) {
        Quote bar(QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0)), 10.0f + i, 11.5f + i, 9.0f + i,
                  10.5f + i, 1000);
        if (shapes.contains(i)) {
            // Only the first bar of a shape string is used, and the date of the plain bar is kept,
            // so a replaced bar stays in order.
            const Quote shape = parseBars(shapes.value(i)).at(0);
            bar = Quote(bar.datetime(), shape.open(), shape.high(), shape.low(), shape.close(), 1000);
        }
        reader->appendQuote(bar);
    }
    // The raw reader is wrapped in the handle that is returned, which the layers take through
    // setReader.
    return QVBexorData::ReaderH(reader);
}

} // namespace

class TestCandlePatterns : public QObject
{
    Q_OBJECT

private:
    static void addColumns()
    {
        QTest::addColumn<QString>("bars");
        QTest::addColumn<bool>("upTrend");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("strength");
    }

private slots:
    // One named row per shape: bars that show the pattern with their grade,
    // and bars that miss one condition (or face the wrong trend) and give
    // {None, Low}. Only the patterns listed are required; mask 7, no blending.
    void patterns_data()
    {
        addColumns();
        // The grades are the mask values 1, 2 and 4, so a row's strength can be removed from a
        // mask with a bitwise operation in patterns().
        const int S = CandlePattern::Strong, N = CandlePattern::Normal, L = CandlePattern::Low;
        const QStringList none;
        auto row = [](const char *name, const char *bars, bool up, const QStringList &required,
                      const char *pattern, int strength) {
            QTest::newRow(name) << QString(bars) << up << required << QString(pattern) << strength;
        };

        // One bar.
        row("doji", "10 12 8 10.1", false, {"Doji"}, "Doji", N);
        row("doji: body a twentieth of the range or more", "10 12 8 10.3", false, {"Doji"}, "None", L);
        row("doji: flat bar", "10 10 10 10", false, {"Doji"}, "None", L);
        row("doji: no range, open and close apart", "10 10 10 10.5", false, {"Doji"}, "None", L);
        // The close falls from 8 to 8.6 to 9.2 across the three grades; the failing close of 10
        // lies above 8 + 4/3, the top of the lowest third.
        row("gravestone: strong", "8.1 12 8 8", true, {"Gravestone"}, "Gravestone", S);
        row("gravestone: normal", "8.7 12 8 8.6", true, {"Gravestone"}, "Gravestone", N);
        row("gravestone: low", "9.3 12 8 9.2", true, {"Gravestone"}, "Gravestone", L);
        row("gravestone: needs a rising market", "8.1 12 8 8", false, {"Gravestone"}, "None", L);
        // The same bar fails Gravestone on the trend yet is still reported as a Doji, since body
        // 0.1 over range 4 is under a twentieth; other required patterns are still tried after one
        // fails.
        row("gravestone shape, falling market: doji", "8.1 12 8 8", false, {"Gravestone", "Doji"}, "Doji", N);
        row("gravestone: close above the lowest third", "9.9 12 8 10", true, {"Gravestone"}, "None", L);
        row("dragon: strong", "11.9 12 8 12", false, {"Dragon"}, "Dragon", S);
        row("dragon: needs a falling market", "11.9 12 8 12", true, {"Dragon"}, "None", L);
        row("hammer: strong", "11.6 12 8 11.9", false, {"Hammer"}, "Hammer", S);
        row("hammer: normal", "11 12 8 11.9", false, {"Hammer"}, "Hammer", N);
        row("hammer: needs a falling market", "11.6 12 8 11.9", true, {"Hammer"}, "None", L);
        row("hammer: long upper shadow", "9 12 8 9.5", false, {"Hammer"}, "None", L);
        row("hammer: body a third of the range", "10.5 12 8 11.9", false, {"Hammer"}, "None", L);
        row("hanging man", "11.6 12 8 11.9", true, {"HangingMan"}, "HangingMan", S);
        row("hanging man: needs a rising market", "11.6 12 8 11.9", false, {"HangingMan"}, "None", L);
        // The low bar has range 4 and the strong bar only 0.3, so the grade does not follow the
        // size of the range.
        row("belt hold up: low (graded in price units)", "12 12 8 8.2", true, {"BeltHold"}, "BeltHold", L);
        row("belt hold up: strong", "10 10 9.7 9.7", true, {"BeltHold"}, "BeltHold", S);
        row("belt hold up: close above the lowest third", "12 12 8 10", true, {"BeltHold"}, "None", L);
        row("belt hold up: shape of the falling market", "8 12 8 11.8", true, {"BeltHold"}, "None", L);
        row("belt hold down: low", "8 12 8 11.8", false, {"BeltHold"}, "BeltHold", L);
        row("belt hold down: strong", "9.7 10 9.7 10", false, {"BeltHold"}, "BeltHold", S);

        // Two bars.
        row("engulfing cross up", "10 11 9 10.02 | 10.5 10.6 9.4 9.5", true, {"EngulfingCross"},
            "EngulfingCross", S);
        row("engulfing cross up, falling market", "10 11 9 10.02 | 10.5 10.6 9.4 9.5", false,
            {"EngulfingCross"}, "None", L);
        row("engulfing cross down", "10.02 11 9 10 | 9.5 10.6 9.4 10.5", false, {"EngulfingCross"},
            "EngulfingCross", S);
        row("engulfing cross: first bar no doji", "10 11 9 10.3 | 10.5 10.6 9.4 9.5", true, {"EngulfingCross"},
            "None", L);
        row("engulfing up: strong", "10 10.2 9.9 10.1 | 10.5 10.6 9.4 9.5", true, {"Engulfing"}, "Engulfing", S);
        row("engulfing up: normal", "10 11.2 9.8 11 | 11.5 11.6 9.3 9.5", true, {"Engulfing"}, "Engulfing", N);
        row("engulfing up: low", "10 11 9.9 10.8 | 11 11.1 9.8 9.9", true, {"Engulfing"}, "Engulfing", L);
        // The second body ends at 10.5 and so leaves the first body's 10 to 11 uncovered.
        row("engulfing up: second body not covering", "10 11.2 9.8 11 | 11.5 11.6 9.3 10.5", true,
            {"Engulfing"}, "None", L);
        row("engulfing down", "11 11.2 9.8 10 | 9.5 11.6 9.4 11.5", false, {"Engulfing"}, "Engulfing", N);
        row("engulfing down, rising market", "11 11.2 9.8 10 | 9.5 11.6 9.4 11.5", true, {"Engulfing"}, "None",
            L);
        // The second bar's body, 11 to 11.01, lies inside the first body, 10 to 12, and is itself
        // a doji.
        row("harami cross up", "10 12.2 9.8 12 | 11 11.5 10.5 11.01", true, {"HaramiCross"}, "HaramiCross", S);
        row("harami cross down", "12 12.2 9.8 10 | 11.01 11.5 10.5 11", false, {"HaramiCross"}, "HaramiCross",
            S);
        row("harami cross: second bar no doji", "10 12.2 9.8 12 | 11 11.5 10.5 11.3", true, {"HaramiCross"},
            "None", L);
        row("harami up: normal", "10 12.2 9.8 12 | 11.5 11.6 10.4 10.5", true, {"Harami"}, "Harami", N);
        // The inside body 10.9 to 11.2 is smaller than the normal case's 10.5 to 11.5, and it
        // grades Strong.
        row("harami up: strong", "10 12.2 9.8 12 | 11.2 11.6 10.4 10.9", true, {"Harami"}, "Harami", S);
        row("harami up, falling market", "10 12.2 9.8 12 | 11.5 11.6 10.4 10.5", false, {"Harami"}, "None", L);
        row("harami down", "12 12.2 9.8 10 | 10.5 11.6 10.4 11.5", false, {"Harami"}, "Harami", N);
        row("harami: second body outside the first", "10 12.2 9.8 12 | 12.5 12.6 10.4 10.5", true, {"Harami"},
            "None", L);
        // The second bar opens at 9.5, below the first low, and its close is traced against the
        // first body's midpoint 11: 11.9 is Strong, 11.5 Normal, 11.2 Low, and 10.8 falls below
        // it.
        row("piercing line: strong", "12 12.2 9.8 10 | 9.5 11.9 9.4 11.9", false, {"PiercingLine"},
            "PiercingLine", S);
        row("piercing line: normal", "12 12.2 9.8 10 | 9.5 11.9 9.4 11.5", false, {"PiercingLine"},
            "PiercingLine", N);
        row("piercing line: low", "12 12.2 9.8 10 | 9.5 11.9 9.4 11.2", false, {"PiercingLine"}, "PiercingLine",
            L);
        row("piercing line: close below the midpoint", "12 12.2 9.8 10 | 9.5 11.9 9.4 10.8", false,
            {"PiercingLine"}, "None", L);
        row("piercing line: never in a rising market", "12 12.2 9.8 10 | 9.5 11.9 9.4 11.9", true,
            {"PiercingLine"}, "None", L);
        // The mirror of the piercing line: the midpoint is 11 again, and the closes of 10.9, 10.4
        // and 10.1 grade Strong, Normal and Low, while 11.5 stays above it.
        row("dark cloud: strong", "10 12.2 9.8 12 | 12.5 12.6 10.8 10.9", true, {"DarkCloudCover"},
            "DarkCloudCover", S);
        row("dark cloud: normal", "10 12.2 9.8 12 | 12.5 12.6 10.3 10.4", true, {"DarkCloudCover"},
            "DarkCloudCover", N);
        row("dark cloud: low", "10 12.2 9.8 12 | 12.5 12.6 10 10.1", true, {"DarkCloudCover"}, "DarkCloudCover",
            L);
        row("dark cloud: close above the midpoint", "10 12.2 9.8 12 | 12.5 12.6 11.4 11.5", true,
            {"DarkCloudCover"}, "None", L);
        row("dark cloud: never in a falling market", "10 12.2 9.8 12 | 12.5 12.6 10.8 10.9", false,
            {"DarkCloudCover"}, "None", L);

        // Three bars.
        const char *soldiers = "10 11.1 9.9 11 | 10.5 11.6 10.4 11.5 | 11 12.1 10.9 12";
        // Three rising bullish bars, each one opening inside the previous body; the upper shadows
        // are 0.1 each.
        row("three white soldiers: short upper shadows", soldiers, false, {"ThreeWhiteSoldiers"},
            "ThreeWhiteSoldiers", S);
        // A single upper shadow of 1 on the third bar drops the grade from Strong to Low.
        row("three white soldiers: one long upper shadow", "10 11.1 9.9 11 | 10.5 11.6 10.4 11.5 | 11 13 10.9 12",
            false, {"ThreeWhiteSoldiers"}, "ThreeWhiteSoldiers", L);
        row("three white soldiers, rising market", soldiers, true, {"ThreeWhiteSoldiers"}, "None", L);
        row("three white soldiers: third opens above the second close",
            "10 11.1 9.9 11 | 10.5 11.6 10.4 11.5 | 11.6 12.1 10.9 12", false, {"ThreeWhiteSoldiers"}, "None", L);
        const char *crows = "12 12.1 10.9 11 | 11.5 11.6 10.4 10.5 | 11 11.1 9.9 10";
        row("three black crows: short lower shadows", crows, true, {"ThreeBlackCrows"}, "ThreeBlackCrows", S);
        row("three black crows: one long lower shadow", "12 12.1 10.9 11 | 11.5 11.6 10.4 10.5 | 11 11.1 9 10",
            true, {"ThreeBlackCrows"}, "ThreeBlackCrows", L);
        row("three black crows, falling market", crows, false, {"ThreeBlackCrows"}, "None", L);
        const char *identical = "12 12.1 10.9 11 | 11 11.1 9.9 10 | 10 10.1 8.9 9";
        // Each crow opens at the previous close, 11 and then 10, and the grade is Low even with
        // short shadows.
        row("three identical crows: always low", identical, true, {"ThreeIdenticalCrows"}, "ThreeIdenticalCrows",
            L);
        // The second crow opens at 11.5, away from the first close of 11.
        row("three identical crows: gap between crows", "12 12.1 10.9 11 | 11.5 11.6 9.9 10 | 10 10.1 8.9 9",
            true, {"ThreeIdenticalCrows"}, "None", L);
        row("three identical crows, falling market", identical, false, {"ThreeIdenticalCrows"}, "None", L);

        // The three morning shapes share the first and third bars; the middle body is 0.3 in
        // morning and 0.01 over a range of 1 in the doji variants, and the baby's third low of 9.6
        // clears the star's high of 9.5, which the doji variant's 9.4 does not.
        const char *morning = "12 12.1 9.9 10 | 9.3 9.5 8.8 9 | 9.5 11.6 9.4 11.5";
        const char *morningDoji = "12 12.1 9.9 10 | 9.01 9.5 8.5 9 | 9.5 11.6 9.4 11.5";
        const char *morningBaby = "12 12.1 9.9 10 | 9.01 9.5 8.5 9 | 9.6 11.6 9.6 11.5";
        row("morning star", morning, false, {"MorningStar"}, "MorningStar", L);
        row("morning star, rising market", morning, true, {"MorningStar"}, "None", L);
        row("morning star: star body too large", "12 12.1 9.9 10 | 9.8 9.9 8.8 9 | 9.9 11.6 9.4 11.5", false,
            {"MorningStar"}, "None", L);
        row("morning star, doji middle", morningDoji, false, {"MorningStar"}, "MorningStar", L);
        // Requiring the baby as well lifts the same morning star from Low to Strong: the failed
        // baby test leaves Strong behind, and the later match keeps it.
        row("morning star, doji middle, baby also required (no gap)", morningDoji, false,
            {"AbandonedBaby", "MorningStar"}, "MorningStar", S);
        row("morning doji star", morningDoji, false, {"MorningDojiStar"}, "MorningDojiStar", S);
        row("morning doji star: middle no doji", morning, false, {"MorningDojiStar"}, "None", L);
        row("abandoned baby, morning", morningBaby, false, {"AbandonedBaby"}, "AbandonedBaby", S);
        // No pattern is found, but the grade stays Strong, which is what the failed doji-star test
        // leaves behind.
        row("abandoned baby: third bar overlaps the star", morningDoji, false, {"AbandonedBaby"}, "None", S);

        const char *evening = "10 12.1 9.9 12 | 12.3 12.6 12.2 12.5 | 12.2 12.3 10.4 10.5";
        const char *eveningDoji = "10 12.1 9.9 12 | 12.51 13 12.3 12.5 | 12.2 12.3 10.4 10.5";
        const char *eveningBaby = "10 12.1 9.9 12 | 12.51 13 12.3 12.5 | 12.2 12.25 10.4 10.5";
        row("evening star", evening, true, {"EveningStar"}, "EveningStar", L);
        row("evening star, falling market", evening, false, {"EveningStar"}, "None", L);
        row("evening star, doji middle", eveningDoji, true, {"EveningStar"}, "EveningStar", L);
        row("evening star, doji middle, morning doji star also required", eveningDoji, true,
            {"MorningDojiStar", "EveningStar"}, "EveningStar", S);
        row("evening doji star", eveningDoji, true, {"EveningDojiStar"}, "EveningDojiStar", S);
        row("abandoned baby, evening", eveningBaby, true, {"AbandonedBaby"}, "AbandonedBaby", S);
        // The third high of 12.3 only touches the star's low of 12.3, while the baby's 12.25 stays
        // clear of it.
        row("abandoned baby: star low equal to third high", eveningDoji, true, {"AbandonedBaby"}, "None", S);

        // Three dojis, with the middle body at 10.6 to 10.61 above the other two bodies, which end
        // at 10.01.
        const char *triStar = "10 10.5 9.5 10.01 | 10.6 11 10.1 10.61 | 10.01 10.5 9.5 10";
        row("tri-star", triStar, true, {"TriStar"}, "TriStar", L);
        // As with the morning star, the failed baby test lifts the tri-star found afterwards from
        // Low to Strong.
        row("tri-star, a doji-star test also required", triStar, true, {"AbandonedBaby", "TriStar"}, "TriStar",
            S);
        row("tri-star down", "10.01 10.5 9.5 10 | 9.4 9.9 9 9.41 | 10 10.5 9.5 10.01", false, {"TriStar"},
            "TriStar", L);
        // The third body is 0.39 over a range of 1, far from a doji.
        row("tri-star: third bar no doji", "10 10.5 9.5 10.01 | 10.6 11 10.1 10.61 | 10.01 10.5 9.5 10.4", true,
            {"TriStar"}, "None", L);

        // Nothing required, or only what has no test.
        row("nothing required", "10 12 8 10.1", false, none, "None", L);
        // Riksha can be required, but no shape ever reports it.
        row("riksha is never reported", "10 12 8 10.1", false, {"Riksha"}, "None", L);
    }

    void patterns()
    {
        QFETCH(QString, bars);
        QFETCH(bool, upTrend);
        QFETCH(QStringList, required);
        QFETCH(QString, pattern);
        QFETCH(int, strength);
        const Quotes quotes = parseBars(bars);
        // Each row uses mask 7 and no blending, so only the requirements and the trend decide the
        // result.
        const CandelsExpert expert = expertRequiring(required);

        const CandlePattern found = expert.recognize(quotes, upTrend);
        QCOMPARE(expert.patternName(found.pattern()), pattern);
        QCOMPARE(int(found.strength()), strength);

        // A mask without the found strength hides the bars altogether, and
        // the mask 0 hides everything.
        for (int mask : {7 & ~strength, 0}) {
            // Only the copy is masked, so every pass starts again from the unmasked expert.
            CandelsExpert masked = expert;
            masked.setStrength(mask);
            const CandlePattern hidden = masked.recognize(quotes, upTrend);
            QCOMPARE(int(hidden.pattern()), int(CandlePattern::None));
            QCOMPARE(int(hidden.strength()), int(CandlePattern::Low));
        }
    }

    // The mask and blending.
    void settings_data()
    {
        QTest::addColumn<QString>("bars");
        QTest::addColumn<bool>("upTrend");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<bool>("blending");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("strength");
        const int S = CandlePattern::Strong, N = CandlePattern::Normal, L = CandlePattern::Low;
        auto row = [](const char *name, const char *bars, bool up, const QStringList &required, bool blending,
                      int mask, const char *pattern, int strength) {
            QTest::newRow(name) << QString(bars) << up << required << blending << mask << QString(pattern)
                                << strength;
        };

        const char *harami = "10 12.2 9.8 12 | 11.5 11.6 10.4 10.5";
        // Mask 1 admits only Strong, so the Normal harami is hidden; mask 2 admits exactly Normal.
        row("mask 1 hides a normal harami", harami, true, {"Harami"}, false, 1, "None", L);
        row("mask 2 shows a normal harami", harami, true, {"Harami"}, false, 2, "Harami", N);
        // 8 shares no bit with 1, 2 or 4, so even a plain doji is hidden.
        row("mask 8 matches no strength", "10 12 8 10.1", false, {"Doji"}, false, 8, "None", L);
        // A normal harami that is also a strong dark cloud cover (the first
        // bar closes above its high): the harami decides, and the mask hides
        // it without the dark cloud being tried.
        const char *haramiAndCloud = "10 11 9.8 12 | 11.5 11.6 10.3 10.35";
        row("strong dark cloud alone", haramiAndCloud, true, {"DarkCloudCover"}, false, 1, "DarkCloudCover", S);
        // The harami matches first, and once the mask hides it the result is None/Low, although
        // the dark cloud would be Strong; recognition ends at the first match.
        row("mask 1: a hidden harami hides a later strong pattern", haramiAndCloud, true,
            {"Harami", "DarkCloudCover"}, false, 1, "None", L);

        // Neither bar is a doji on its own (bodies 1.5 and 1.45), but together the two run from
        // the first open of 10 to the last close of 10.05 inside the range 8 to 12.
        const char *twoMakeDoji = "10 12 9.9 11.5 | 11.5 11.6 8 10.05";
        row("two bars, blending off", twoMakeDoji, false, {"Doji"}, false, 7, "None", L);
        row("two bars, blending on: the merged bar is a doji", twoMakeDoji, false, {"Doji"}, true, 7, "Doji", N);
        const char *secondDoji = "10 12 9 11.9 | 12 12.5 11.5 12.01";
        // The second bar alone is a doji (body 0.01 over range 1), yet within a pair it is not
        // reported with blending either on or off.
        row("second bar a doji, blending off", secondDoji, false, {"Doji"}, false, 7, "None", L);
        row("second bar a doji, blending on: only the merged bar counts", secondDoji, false, {"Doji"}, true, 7,
            "None", L);
        // With blending on, the pair is still tested as a harami before any merged bar is.
        row("a two-bar pattern goes before blending", harami, true, {"Harami", "Doji"}, true, 7, "Harami", N);
        // Taken together, the three bars run from the open of 10 to the close of 10.02 within the
        // range 8 to 11.5.
        const char *threeMakeDoji = "10 11 9.5 10.8 | 10.8 11.5 10.5 11.2 | 11.2 11.3 8 10.02";
        row("three bars, blending off", threeMakeDoji, false, {"Doji"}, false, 7, "None", L);
        row("three bars, blending on", threeMakeDoji, false, {"Doji"}, true, 7, "Doji", N);

        // A doji in the middle leaves Strong behind even without a hit.
        const char *morningDoji = "12 12.1 9.9 10 | 9.01 9.5 8.5 9 | 9.5 11.6 9.4 11.5";
        // In a rising market the morning doji star fails, yet the result keeps Strong; mask 6
        // lacks the Strong bit 1, which brings it back to Low.
        row("failed morning doji star, mask with strong", morningDoji, true, {"MorningDojiStar"}, false, 7, "None",
            S);
        row("failed morning doji star, mask without strong", morningDoji, true, {"MorningDojiStar"}, false, 6,
            "None", L);
    }

    void settings()
    {
        QFETCH(QString, bars);
        QFETCH(bool, upTrend);
        QFETCH(QStringList, required);
        QFETCH(bool, blending);
        QFETCH(int, mask);
        QFETCH(QString, pattern);
        QFETCH(int, strength);
        const CandelsExpert expert = expertRequiring(required, blending, mask);
        const CandlePattern found = expert.recognize(parseBars(bars), upTrend);
        QCOMPARE(expert.patternName(found.pattern()), pattern);
        QCOMPARE(int(found.strength()), strength);
    }

    void onlyOneToThreeBars()
    {
        CandelsExpert expert;
        // With every pattern required, a single doji bar is found, while zero bars and four bars
        // give None/Low.
        expert.allRequired();
        const Quotes doji = parseBars("10 12 8 10.1");
        QCOMPARE(int(expert.recognize(doji, false).pattern()), int(CandlePattern::Doji));
        const Quotes four = parseBars("10 12 8 10.1 | 10 12 8 10.1 | 10 12 8 10.1 | 10 12 8 10.1");
        for (const Quotes &quotes : {Quotes(), four}) {
            const CandlePattern found = expert.recognize(quotes, false);
            QCOMPARE(int(found.pattern()), int(CandlePattern::None));
            QCOMPARE(int(found.strength()), int(CandlePattern::Low));
        }
    }

    void requirements()
    {
        CandelsExpert expert;
        // 21 entries, so the map leaves out None and Riksha; the defaults are mask 7 and no
        // blending.
        QCOMPARE(expert.currentPatternMapState().size(), 21);
        QVERIFY(!expert.currentPatternMapState().contains(CandlePattern::None));
        QVERIFY(!expert.currentPatternMapState().contains(CandlePattern::Riksha));
        QCOMPARE(expert.strength(), 7);
        QVERIFY(!expert.blending());

        expert.setPatternRequirements({CandlePattern::Doji, CandlePattern::Hammer});
        QVERIFY(expert.required(CandlePattern::Doji));
        // A new list replaces the old one.
        expert.setPatternRequirements({CandlePattern::Harami, CandlePattern::Riksha});
        QVERIFY(!expert.required(CandlePattern::Doji));
        QVERIFY(!expert.required(CandlePattern::Hammer));
        QVERIFY(expert.required(CandlePattern::Harami));
        QVERIFY(expert.required(CandlePattern::Riksha));
        expert.setPatternRequirements({});
        for (int value = 1; value <= 22; ++value) {
            if (value != CandlePattern::Riksha)
                QVERIFY2(!expert.required(CandlePattern::Pattern(value)), qPrintable(QString::number(value)));
        }
    }

    void names()
    {
        CandelsExpert expert;
        QCOMPARE(expert.patternName(CandlePattern::ThreeIdenticalCrows), QString("ThreeIdenticalCrows"));
        // Values outside 1 to 22 are named Unknown, and Unknown, None, an empty string and the
        // lowercase doji all map back to None, so the lookup is an exact match.
        QCOMPARE(expert.patternName(CandlePattern::Pattern(23)), QString("Unknown"));
        QCOMPARE(expert.patternName(CandlePattern::Pattern(-1)), QString("Unknown"));
        for (const QString &text : {QString("Unknown"), QString("None"), QString(), QString("doji")})
            QCOMPARE(int(expert.patternFromName(text)), int(CandlePattern::None));

        // Every name leads back to its pattern, in English and in another
        // language alike, and the names differ from each other.
        MarkingTranslator marking;
        // The first pass checks the English names, the second pass the same 22 values with every
        // name marked "T:"; in both passes each name must be unique and must lead back to its
        // value.
        for (bool translated : {false, true}) {
            if (translated)
                QVERIFY(QCoreApplication::installTranslator(&marking));
            QSet<QString> seen;
            for (int value = 1; value <= 22; ++value) {
                const auto pattern = CandlePattern::Pattern(value);
                const QString name = expert.patternName(pattern);
                QCOMPARE(name.startsWith("T:"), translated);
                QVERIFY(!seen.contains(name));
                seen.insert(name);
                QCOMPARE(int(expert.patternFromName(name)), value);
            }
            // An English name no longer matches once the names are translated.
            QCOMPARE(int(expert.patternFromName("Doji")), translated ? 0 : int(CandlePattern::Doji));
        }
        // The translator lives on the stack, so it has to be removed before the test returns, or
        // later tests would see translated names.
        QCoreApplication::removeTranslator(&marking);
    }

    // The layer: which bars it tests together, and with which trend.

    void layerTestsTheVisibleGroups_data()
    {
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("boxes");
        // 20 bars: bars 17 and 18 a harami, bars 18 and 19 a harami cross,
        // bar 19 a doji.
        const int S = CandlePattern::Strong, N = CandlePattern::Normal;
        // position is the first visible bar, and the first field of a box counts from it: bars 17
        // and 19 become 2 and 4 at position 15, and 0 and 1 at position 18.
        QTest::newRow("doji on the newest bar, alone")
            << QStringList{"Doji"} << 0 << QStringList{box(19, 1, N, "Doji")};
        QTest::newRow("pair before the newest bar")
            << QStringList{"Harami"} << 0 << QStringList{box(17, 2, N, "Harami")};
        QTest::newRow("pair ending on the newest bar")
            << QStringList{"HaramiCross"} << 0 << QStringList{box(18, 2, S, "HaramiCross")};
        QTest::newRow("scrolled: the same bars at visible places")
            << QStringList{"Harami", "Doji"} << 15 << QStringList{box(2, 2, N, "Harami"), box(4, 1, N, "Doji")};
        QTest::newRow("only the two newest bars visible: both alone and as a pair")
            << QStringList{"HaramiCross", "Doji"} << 18
            << QStringList{box(0, 2, S, "HaramiCross"), box(1, 1, N, "Doji")};
        // With only bar 19 visible nothing is tested, while at position 18 the same doji is found
        // once the pair is visible too.
        QTest::newRow("a single visible bar is not tested") << QStringList{"Doji"} << 19 << QStringList{};
        QTest::newRow("first visible bar past the series") << QStringList{"Doji"} << 25 << QStringList{};
    }

    void layerTestsTheVisibleGroups()
    {
        QFETCH(QStringList, required);
        QFETCH(int, position);
        QFETCH(QStringList, boxes);
        CommonData common;
        // The position sets the first visible bar, and the boxes are numbered from it.
        common.setZoom(4);
        common.setPosition(position);
        RecordingLayer layer;
        layer.setCommonData(&common);
        // A bearish bar at 17 closing below the mean of the closes before
        // it, so the market counts as falling there, and a bullish inside
        // bar at 18.
        layer.setReader(seriesWith(20, {{17, "27 27.2 23.8 24"}, {18, "24.5 25.6 24.4 25.5"},
                                        {19, "25 25.5 24.5 25.01"}}));
        // keys(true) picks the patterns whose entry in the expert's map is true, which turns the
        // names into the layer's requirement list.
        layer.setPatternRequirements(expertRequiring(required).currentPatternMapState().keys(true));
        // Nothing is really painted, because RecordingLayer only notes its boxes, so the image is
        // never filled.
        QImage image(400, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        layer.draw(&painter, image.size());
        QCOMPARE(layer.boxes, boxes);
    }

    // Bars 0 to 10 always count as falling; later, a close above the mean
    // of the last six closes counts as rising.
    void layerTrend()
    {
        CommonData common;
        RecordingLayer layer;
        layer.setCommonData(&common);
        // A hanging-man shape with the series' own close at bars 5 and 15.
        layer.setReader(seriesWith(20, {{5, "15 15.55 9 15.5"}, {15, "25 25.55 19 25.5"}}));
        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);

        layer.setPatternRequirements({CandlePattern::HangingMan});
        layer.draw(&painter, image.size());
        // At bar 15 the market counts as rising, so the shape is a hanging man; at bar 5, which
        // falls, the same shape is a hammer.
        QCOMPARE(layer.boxes, (QStringList{box(15, 1, CandlePattern::Strong, "HangingMan")}));

        layer.boxes.clear();
        layer.setPatternRequirements({CandlePattern::Hammer});
        layer.draw(&painter, image.size());
        QCOMPARE(layer.boxes, (QStringList{box(5, 1, CandlePattern::Strong, "Hammer")}));

        QVERIFY(!layer.upTrendAt(10));
        // Bar 11 closes at 21.5, above 19, the mean of the closes of bars 6 to 11 (16.5 to 21.5).
        QVERIFY(layer.upTrendAt(11));
        // A close equal to the mean is no rise.
        layer.setReader(seriesWith(12, {{6, "10 11 9 15.5"}, {7, "10 11 9 15.5"}, {8, "10 11 9 15.5"},
                                        {9, "10 11 9 15.5"}, {10, "10 11 9 15.5"}, {11, "10 11 9 15.5"}}));
        // Bars 6 to 11 all close at 15.5, so the mean of those six closes equals bar 11's own
        // close.
        QVERIFY(!layer.upTrendAt(11));
    }

    // Drawn for real: a Normal doji gets a yellow box over its column, and
    // the rest of the chart stays untouched; a mask without Normal, or no
    // pattern required, leaves the picture blank.
    void layerDrawsTheBox_data()
    {
        QTest::addColumn<bool>("requireDoji");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("boxed");
        QTest::newRow("doji required") << true << 7 << true;
        // Mask 5 is Strong plus Low, without the Normal bit 2 that the doji needs.
        QTest::newRow("normal not admitted") << true << 5 << false;
        QTest::newRow("nothing required") << false << 7 << false;
    }

    void layerDrawsTheBox()
    {
        QFETCH(bool, requireDoji);
        QFETCH(int, mask);
        QFETCH(bool, boxed);
        CommonData common;
        // Zoom 8 together with the 215-pixel height gives the pixel positions worked out below: 8
        // pixels per bar and 10 pixels per price unit over the 21.5 units from 9 to 30.5.
        common.setZoom(8);
        CandlesPatternLayer layer;
        layer.setCommonData(&common);
        // Bars 0..19 span prices 9 to 30.5; the doji at 10 spans 18 to 22.
        layer.setReader(seriesWith(20, {{10, "20 22 18 20.05"}}));
        if (requireDoji)
            layer.setPatternRequirements({CandlePattern::Doji});
        layer.setStrength(mask);

        QImage image(200, 215, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            layer.draw(&painter, image.size());
        }
        // Box columns 8 * 10 - 4 = 76 to 83; rows of prices 22 down to 18:
        // 215 - (22 - 9) * 10 = 85 to 215 - (18 - 9) * 10 = 125.
        const QColor inside = image.pixelColor(80, 105);
        // (80, 105) lies in the middle of the box, both across and down.
        if (!boxed) {
            QCOMPARE(inside, QColor(Qt::white));
        } else {
            // A yellowish box: red and green within 8 of each other, red below 255 so not white,
            // and blue at least 40 below red.
            QVERIFY2(inside.red() < 255 && qAbs(inside.red() - inside.green()) < 8
                         && inside.blue() < inside.red() - 40,
                     qPrintable(inside.name()));
            // Row 135 lies below the box's bottom row, 125.
            QVERIFY(image.pixelColor(80, 135) == QColor(Qt::white)); // below the box
        }
        // Nothing outside the doji's columns (the caption above the box is
        // wider than the bar).
        for (int x : {20, 60, 100, 150})
            for (int y = (x == 20 || x == 150) ? 0 : 85; y < image.height(); y += 5)
                QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
};

ORVANTA_APP_TEST_MAIN(TestCandlePatterns)
#include "tst_candlepatterns.moc"
