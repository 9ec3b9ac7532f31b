// The candle-pattern recogniser; see CandelsExpert.h.
//
// Every price, difference and ratio is a float, as the bars hold them. The
// thresholds written as double constants (the doji's 0.05, the hammer and
// doji grades, the identical crows' 0.1) are compared after widening the
// float ratio; the others are float constants. Both are kept on purpose: a
// bar just at a threshold then falls on the same side every time.

#include "chart/CandelsExpert.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QVBexorView {

using QVBexorData::Quote;
using QVBexorData::Quotes;
using Strength = CandlePattern::Strength;

namespace {

// a / b with the IEEE outcome spelled out for a zero divisor, so that a bar
// without range or body yields a ratio every comparison rejects.
float ratio(float a, float b)
{
    // With a non-zero divisor this is plain division: ratio(0.5f, 2.0f) gives 0.25.
    if (b != 0.0f)
        return a / b;
    // 0/0, and NaN divided by 0, give NaN; every "<" test on NaN is false.
    if (a == 0.0f || std::isnan(a))
        return std::numeric_limits<float>::quiet_NaN();
    // The sign comes from both operands' sign bits, so ratio(1, -0.0f) gives negative infinity, as
    // IEEE division would.
    const bool negative = std::signbit(a) != std::signbit(b);
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// Below `low` Strong, strictly between Normal, anything else (the bounds
// themselves, above, not a number) Low.
Strength gradeDouble(float r, double low, double high)
{
    // Widening matters at the bound: 0.3f becomes 0.30000001192..., which is above the double 0.3.
    // So g1 grades r = 0.3f as Normal, while g3, with float bounds, grades the same value Low.
    const double d = double(r);
    if (d < low)
        return CandlePattern::Strong;
    // Both bounds are excluded, so r exactly at low or high falls through to Low, and so does NaN.
    if (low < d && d < high)
        return CandlePattern::Normal;
    return CandlePattern::Low;
}

Strength gradeFloat(float r, float low, float high)
{
    if (r < low)
        return CandlePattern::Strong;
    if (low < r && r < high)
        return CandlePattern::Normal;
    return CandlePattern::Low;
}

// g1 compares against double bounds; g2 and g3 use float bounds and differ only in the Strong
// limit, 0.2 against 0.3.
Strength g1(float r) { return gradeDouble(r, 0.3, 0.7); }
Strength g2(float r) { return gradeFloat(r, 0.2f, 0.7f); }
Strength g3(float r) { return gradeFloat(r, 0.3f, 0.7f); }

// A third of the bar's range, used as the yardstick for shadows and bodies: high 12 and low 9 give
// 1.
float third(const Quote &q) { return (q.high() - q.low()) / 3.0f; }

// A bar with open equal to close is neither bullish nor bearish, so it fails both tests.
bool bullish(const Quote &q) { return q.close() > q.open(); }
bool bearish(const Quote &q) { return q.open() > q.close(); }

// A group of bars that formed no pattern of its own, as one bar: the first
// open, the last close and the whole range.
Quote merged(const Quotes &quotes, int count)
{
    // count must be from 1 to quotes.size(); the callers pass 2 or 3 only after checking the size.
    float high = quotes.at(0).high();
    float low = quotes.at(0).low();
    for (int k = 1; k < count; ++k) {
        high = std::max(high, quotes.at(k).high());
        low = std::min(low, quotes.at(k).low());
    }
    // The merged bar has no date and zero volume; only its four prices feed the one-bar tests.
    return Quote(QDateTime(), quotes.at(0).open(), high, low, quotes.at(count - 1).close(), 0);
}

// Indexed by pattern value.
const char *const PatternTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "None"),
    QT_TRANSLATE_NOOP("QObject", "Doji"),
    QT_TRANSLATE_NOOP("QObject", "Riksha"),
    QT_TRANSLATE_NOOP("QObject", "Dragon"),
    QT_TRANSLATE_NOOP("QObject", "Gravestone"),
    QT_TRANSLATE_NOOP("QObject", "Hammer"),
    QT_TRANSLATE_NOOP("QObject", "HangingMan"),
    QT_TRANSLATE_NOOP("QObject", "BeltHold"),
    QT_TRANSLATE_NOOP("QObject", "Engulfing"),
    QT_TRANSLATE_NOOP("QObject", "EngulfingCross"),
    QT_TRANSLATE_NOOP("QObject", "Harami"),
    QT_TRANSLATE_NOOP("QObject", "HaramiCross"),
    QT_TRANSLATE_NOOP("QObject", "PiercingLine"),
    QT_TRANSLATE_NOOP("QObject", "DarkCloudCover"),
    QT_TRANSLATE_NOOP("QObject", "MorningStar"),
    QT_TRANSLATE_NOOP("QObject", "EveningStar"),
    QT_TRANSLATE_NOOP("QObject", "MorningDojiStar"),
    QT_TRANSLATE_NOOP("QObject", "EveningDojiStar"),
    QT_TRANSLATE_NOOP("QObject", "TriStar"),
    QT_TRANSLATE_NOOP("QObject", "AbandonedBaby"),
    QT_TRANSLATE_NOOP("QObject", "ThreeWhiteSoldiers"),
    QT_TRANSLATE_NOOP("QObject", "ThreeBlackCrows"),
    QT_TRANSLATE_NOOP("QObject", "ThreeIdenticalCrows"),
};
// patternName rejects any value outside 0 to PatternCount - 1 before it indexes PatternTexts.
constexpr int PatternCount = int(sizeof(PatternTexts) / sizeof(PatternTexts[0]));

// Every pattern a test exists for: all but None and Riksha.
const CandlePattern::Pattern Recognisable[] = {
    CandlePattern::Doji,           CandlePattern::Dragon,          CandlePattern::Gravestone,
    CandlePattern::Hammer,         CandlePattern::HangingMan,      CandlePattern::BeltHold,
    CandlePattern::Engulfing,      CandlePattern::EngulfingCross,  CandlePattern::Harami,
    CandlePattern::HaramiCross,    CandlePattern::PiercingLine,    CandlePattern::DarkCloudCover,
    CandlePattern::MorningStar,    CandlePattern::EveningStar,     CandlePattern::MorningDojiStar,
    CandlePattern::EveningDojiStar, CandlePattern::TriStar,        CandlePattern::AbandonedBaby,
    CandlePattern::ThreeWhiteSoldiers, CandlePattern::ThreeBlackCrows, CandlePattern::ThreeIdenticalCrows,
};

// The order in which a name is looked up; where two translations coincide,
// the earlier pattern wins.
const CandlePattern::Pattern LookupOrder[] = {
    CandlePattern::Engulfing,       CandlePattern::EngulfingCross,  CandlePattern::Harami,
    CandlePattern::HaramiCross,     CandlePattern::Doji,            CandlePattern::Riksha,
    CandlePattern::Dragon,          CandlePattern::Gravestone,      CandlePattern::Hammer,
    CandlePattern::HangingMan,      CandlePattern::BeltHold,        CandlePattern::PiercingLine,
    CandlePattern::DarkCloudCover,  CandlePattern::MorningStar,     CandlePattern::EveningStar,
    CandlePattern::MorningDojiStar, CandlePattern::EveningDojiStar, CandlePattern::TriStar,
    CandlePattern::AbandonedBaby,   CandlePattern::ThreeWhiteSoldiers, CandlePattern::ThreeBlackCrows,
    CandlePattern::ThreeIdenticalCrows,
};

} // namespace

// Settings.

CandelsExpert::CandelsExpert()
{
    // Each recognisable pattern starts switched off; nothing is recognised until patterns are
    // required.
    nothingRequired();
}

void CandelsExpert::nothingRequired()
{
    // None and Riksha get no entry, so required() answers false for them through its default.
    for (CandlePattern::Pattern pattern : Recognisable)
        m_patternMap.insert(pattern, false);
}

void CandelsExpert::allRequired()
{
    for (CandlePattern::Pattern pattern : Recognisable)
        m_patternMap.insert(pattern, true);
}

void CandelsExpert::setRequired(CandlePattern::Pattern pattern, bool on)
{
    // Any pattern can be set here, including one no test exists for; required() then reports it,
    // but no recognizer looks at it.
    m_patternMap.insert(pattern, on);
}

void CandelsExpert::setPatternRequirements(const QList<CandlePattern::Pattern> &patterns)
{
    // The map is reset first, so a pattern missing from the list ends up off instead of keeping
    // its earlier setting.
    nothingRequired();
    for (CandlePattern::Pattern pattern : patterns)
        m_patternMap.insert(pattern, true);
}

bool CandelsExpert::required(CandlePattern::Pattern pattern) const
{
    // A pattern never inserted counts as not required.
    return m_patternMap.value(pattern, false);
}

// Recognition.

CandlePattern CandelsExpert::recognize(const Quotes &quotes, bool upTrend) const
{
    CandlePattern result;
    // Only groups of one, two or three bars are tested; an empty group or one of four or more
    // returns None/Low without the strength check.
    switch (quotes.size()) {
    case 1:
        result = recognizeOneCandle(quotes.at(0), upTrend);
        break;
    case 2:
        result = recognizeTwoCandles(quotes, upTrend);
        break;
    case 3:
        result = recognizeThreeCandles(quotes, upTrend);
        break;
    default:
        return CandlePattern(CandlePattern::None, CandlePattern::Low);
    }
    // An excluded strength hides the bars: nothing else is searched for in
    // place of the pattern that held.
    if ((int(result.strength()) & m_nStrength) == 0)
        return CandlePattern(CandlePattern::None, CandlePattern::Low);
    return result;
}

CandlePattern CandelsExpert::recognizeOneCandle(const Quote &q, bool upTrend) const
{
    Strength s = CandlePattern::Low;
    if (required(CandlePattern::Gravestone) && isDragon(q, upTrend, &s))
        return CandlePattern(CandlePattern::Gravestone, s);
    if (required(CandlePattern::Dragon) && isGraveStone(q, upTrend, &s))
        return CandlePattern(CandlePattern::Dragon, s);
    // A doji always gets Normal.
    if (required(CandlePattern::Doji) && isDoji(q))
        return CandlePattern(CandlePattern::Doji, CandlePattern::Normal);
    // Hammer and HangingMan share one shape test; only the trend decides which name applies.
    if (required(CandlePattern::Hammer) && !upTrend && isHammerHangingManQoute(q, &s))
        return CandlePattern(CandlePattern::Hammer, s);
    if (required(CandlePattern::HangingMan) && upTrend && isHammerHangingManQoute(q, &s))
        return CandlePattern(CandlePattern::HangingMan, s);
    if (required(CandlePattern::BeltHold) && isBeltHold(q, upTrend, &s))
        return CandlePattern(CandlePattern::BeltHold, s);
    return CandlePattern(CandlePattern::None, CandlePattern::Low);
}

CandlePattern CandelsExpert::recognizeTwoCandles(const Quotes &quotes, bool upTrend) const
{
    // This guards direct calls; recognize() only dispatches here with exactly two bars.
    if (quotes.size() < 2)
        return CandlePattern(CandlePattern::None, CandlePattern::Low);
    const Quote &q1 = quotes.at(0);
    const Quote &q2 = quotes.at(1);
    Strength s = CandlePattern::Low;
    using Test = bool (*)(const Quote &, const Quote &, bool, Strength *);
    // The table order is the priority: the first required test that holds names the pattern. The
    // cross variants come before the plain ones, so a doji first or second bar is named as a
    // cross.
    const struct {
        CandlePattern::Pattern pattern;
        Test test;
    } tests[] = {
        {CandlePattern::EngulfingCross, &isEngulfingCross}, {CandlePattern::Engulfing, &isEngulfing},
        {CandlePattern::HaramiCross, &isHaramiCross},       {CandlePattern::Harami, &isHarami},
        {CandlePattern::PiercingLine, &isPiercingLine},     {CandlePattern::DarkCloudCover, &isDarkCloudCover},
    };
    for (const auto &t : tests) {
        // Each two-bar test writes the strength only when it holds, so the strength returned is
        // the winning test's own.
        if (required(t.pattern) && t.test(q1, q2, upTrend, &s))
            return CandlePattern(t.pattern, s);
    }
    if (!m_bBlending)
        return CandlePattern(CandlePattern::None, CandlePattern::Low);
    // With blending, the two bars are tested as one candle. For example, opens 10 and 11, closes
    // 11 and 12, highs 11.5 and 12.4 and lows 9.8 and 10.9 merge into open 10, high 12.4, low 9.8,
    // close 12.
    return recognizeOneCandle(merged(quotes, 2), upTrend);
}

CandlePattern CandelsExpert::recognizeThreeCandles(const Quotes &quotes, bool upTrend) const
{
    // This guards direct calls; recognize() only dispatches here with exactly three bars.
    if (quotes.size() < 3)
        return CandlePattern(CandlePattern::None, CandlePattern::Low);
    const Quote &q1 = quotes.at(0);
    const Quote &q2 = quotes.at(1);
    const Quote &q3 = quotes.at(2);
    // The doji-star tests leave Strong here even when they fail, and a later
    // hit that grades nothing reports it: a star group with a doji in the
    // middle is worth more whatever finally names it.
    Strength s = CandlePattern::Low;
    using Test = bool (*)(const Quote &, const Quote &, const Quote &, bool, Strength *);
    const struct {
        CandlePattern::Pattern pattern;
        Test test;
    } tests[] = {
        {CandlePattern::ThreeWhiteSoldiers, &isThreeWhiteSoldiers},
        {CandlePattern::ThreeBlackCrows, &isThreeBlackCrows},
        {CandlePattern::ThreeIdenticalCrows, &isThreeIdenticalCrows},
        {CandlePattern::AbandonedBaby, &isAbandonedBaby},
        {CandlePattern::MorningDojiStar, &isMorningDojiStar},
        {CandlePattern::MorningStar, &isMorningStar},
        {CandlePattern::EveningDojiStar, &isEveningDojiStar},
        {CandlePattern::EveningStar, &isEveningStar},
        {CandlePattern::TriStar, &isTriStar},
    };
    // Earlier entries win: the soldier and crow runs are tested before the star patterns, and each
    // doji star before its plain star.
    for (const auto &t : tests) {
        if (required(t.pattern) && t.test(q1, q2, q3, upTrend, &s))
            return CandlePattern(t.pattern, s);
    }
    if (!m_bBlending)
        return CandlePattern(CandlePattern::None, s);
    // The three bars are merged as in the two-bar case and named by the one-bar tests.
    return recognizeOneCandle(merged(quotes, 3), upTrend);
}

// One bar.

bool CandelsExpert::isDoji(const Quote &q)
{
    // The body must be under 5% of the range: open 10, close 10.04, high 11 and low 10 give 0.04.
    // A bar with no range and no body gives NaN and is not a doji.
    const float r = ratio(std::fabs(q.open() - q.close()), std::fabs(q.high() - q.low()));
    return double(r) < 0.05;
}

bool CandelsExpert::isDragon(const Quote &q, bool upTrend, Strength *strength)
{
    // Applies only in an up trend, and only to a doji.
    if (!upTrend || !isDoji(q))
        return false;
    const float t = third(q);
    const float shadow = q.close() - q.low();
    // The lower shadow must be under a third of the range. High 12, low 9, open 9.25 and close 9.2
    // give a shadow of 0.2 against a third of 1, graded Strong.
    if (!(shadow < t))
        return false;
    *strength = g1(ratio(shadow, t));
    return true;
}

bool CandelsExpert::isGraveStone(const Quote &q, bool upTrend, Strength *strength)
{
    // The mirror of isDragon: down trend only, and the upper shadow is measured instead.
    if (upTrend || !isDoji(q))
        return false;
    const float t = third(q);
    const float shadow = q.high() - q.close();
    if (!(shadow < t))
        return false;
    *strength = g1(ratio(shadow, t));
    return true;
}

bool CandelsExpert::isHammer(const Quote &q, bool upTrend, Strength *strength)
{
    // recognizeOneCandle tests the trend itself and calls the shared shape test directly, so
    // neither wrapper is used on that path.
    return !upTrend && isHammerHangingManQoute(q, strength);
}

bool CandelsExpert::isHangingMan(const Quote &q, bool upTrend, Strength *strength)
{
    return upTrend && isHammerHangingManQoute(q, strength);
}

bool CandelsExpert::isHammerHangingManQoute(const Quote &q, Strength *strength)
{
    const float t = third(q);
    const float upper = q.high() - std::max(q.open(), q.close());
    const float body = std::fabs(q.open() - q.close());
    // The upper shadow must be under 0.3 of a third of the range, and the body under a full third.
    // High 10, low 7, open 9.8 and close 9.9 give an upper shadow of 0.1 and a body of 0.1, graded
    // Strong.
    if (!(ratio(upper, t) < 0.3f && body < t))
        return false;
    *strength = g1(ratio(body, t));
    return true;
}

bool CandelsExpert::isBeltHold(const Quote &q, bool upTrend, Strength *strength)
{
    const float range = std::fabs(q.high() - q.low());
    float margin = 0.0f;
    if (upTrend) {
        // In an up trend, the bar must open at its high, within 0.0001 price units.
        if (!(std::fabs(q.open() - q.high()) < 0.0001f))
            return false;
        // The margin is positive only when the close lies within a third of the range from the
        // low. High 10, low 7, open 10 and close 7.5 give 1 - 0.5 = 0.5, graded Normal.
        margin = range / 3.0f - std::fabs(q.low() - q.close());
    } else {
        if (!(std::fabs(q.open() - q.low()) < 0.0001f))
            return false;
        margin = range / 3.0f - std::fabs(q.high() - q.close());
    }
    if (!(margin > 0.0f))
        return false;
    // Graded by the margin itself, in price units.
    *strength = g1(margin);
    return true;
}

// Two bars.

bool CandelsExpert::isEngulfingCross(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    // In an up trend, the doji first bar lies inside a bearish second bar's body; in a down trend,
    // the second bar is bullish. The grade is always Strong.
    const bool holds = upTrend
        ? q1.open() > q2.close() && q1.close() < q2.open() && isDoji(q1) && q2.close() < q2.open()
        : q1.open() < q2.close() && q1.close() > q2.open() && isDoji(q1) && q2.close() > q2.open();
    if (holds)
        *strength = CandlePattern::Strong;
    return holds;
}

bool CandelsExpert::isEngulfing(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    // The first bar's body lies inside the second bar's, and the two bars have opposite colours:
    // bullish then bearish in an up trend, the reverse in a down trend.
    const bool holds = upTrend
        ? q1.open() > q2.close() && q1.close() < q2.open() && q1.close() > q1.open() && q2.close() < q2.open()
        : q1.open() < q2.close() && q1.close() > q2.open() && q1.close() < q1.open() && q2.close() > q2.open();
    if (holds)
        *strength = g2(ratio(std::fabs(q1.close() - q1.open()), std::fabs(q2.close() - q2.open())));
    return holds;
}

bool CandelsExpert::isHaramiCross(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    // The reverse of the engulfing cross: the second bar is a doji inside the first bar's body.
    const bool holds = upTrend
        ? q1.open() < q2.close() && q1.close() > q2.open() && q1.close() > q1.open() && isDoji(q2)
        : q1.open() > q2.close() && q1.close() < q2.open() && q1.close() < q1.open() && isDoji(q2);
    if (holds)
        *strength = CandlePattern::Strong;
    return holds;
}

bool CandelsExpert::isHarami(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    const bool holds = upTrend
        ? q1.open() < q2.close() && q1.close() > q2.open() && q1.close() > q1.open() && q2.close() < q2.open()
        : q1.open() > q2.close() && q1.close() < q2.open() && q1.close() < q1.open() && q2.close() > q2.open();
    if (holds)
        *strength = g2(ratio(std::fabs(q2.close() - q2.open()), std::fabs(q1.close() - q1.open())));
    return holds;
}

bool CandelsExpert::isPiercingLine(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    if (upTrend)
        return false;
    // A bearish first bar, then a second bar that opens below the first bar's low and closes below
    // its open.
    if (!(q1.low() > q2.open() && q1.open() > q2.close() && q1.open() > q1.close()))
        return false;
    const float half = (q1.high() - q1.low()) * 0.5f;
    // How far the close stays below the first bar's high.
    const float depth = q1.high() - q2.close();
    if (!(depth < half))
        return false;
    *strength = g3(ratio(depth, half));
    return true;
}

bool CandelsExpert::isDarkCloudCover(const Quote &q1, const Quote &q2, bool upTrend, Strength *strength)
{
    if (!upTrend)
        return false;
    // A bullish first bar, then a second bar that opens above the first bar's high and closes
    // above its open.
    if (!(q2.open() > q1.high() && q2.close() > q1.open() && q1.close() > q1.open()))
        return false;
    const float half = (q1.high() - q1.low()) * 0.5f;
    // Low 8 and high 10 give half = 1; a second close at 8.8 gives depth 0.8 and a graded ratio of
    // 0.2/1, which is Strong.
    const float depth = q2.close() - q1.low();
    if (!(depth < half))
        return false;
    // A close just under the first bar's midpoint grades Strong.
    *strength = g3(ratio(half - depth, half));
    return true;
}

// Three bars.

bool CandelsExpert::isThreeWhiteSoldiers(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                         Strength *strength)
{
    // Recognised only in a down trend, with three bullish bars.
    if (upTrend)
        return false;
    if (!(bullish(q1) && bullish(q2) && bullish(q3)))
        return false;
    // Each bar opens inside the previous body, and each close is higher than the last.
    if (!(q1.close() > q2.open() && q2.open() > q1.open()))
        return false;
    if (!(q2.close() > q3.open() && q3.open() > q2.open()))
        return false;
    if (!(q2.close() > q1.close() && q3.close() > q2.close()))
        return false;
    const auto shortUpperShadow = [](const Quote &q) {
        return ratio(q.high() - q.close(), q.high() - q.low()) < 0.2f;
    };
    // Strong is written only when all three upper shadows are under a fifth of their range;
    // otherwise the caller's strength stands, which is Low since this test runs first.
    if (shortUpperShadow(q1) && shortUpperShadow(q2) && shortUpperShadow(q3))
        *strength = CandlePattern::Strong;
    return true;
}

bool CandelsExpert::isThreeBlackCrows(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                      Strength *strength)
{
    // The mirror of the white soldiers: up trend only, with three bearish bars, each opening
    // inside the previous body and closing lower.
    if (!upTrend)
        return false;
    if (!(bearish(q1) && bearish(q2) && bearish(q3)))
        return false;
    if (!(q1.open() > q2.open() && q2.open() > q1.close()))
        return false;
    if (!(q2.open() > q3.open() && q3.open() > q2.close()))
        return false;
    if (!(q1.close() > q2.close() && q2.close() > q3.close()))
        return false;
    const auto shortLowerShadow = [](const Quote &q) {
        return ratio(q.close() - q.low(), q.high() - q.low()) < 0.2f;
    };
    if (shortLowerShadow(q1) && shortLowerShadow(q2) && shortLowerShadow(q3))
        *strength = CandlePattern::Strong;
    return true;
}

// This test takes no strength, so a hit reports whatever the caller's variable holds.
bool CandelsExpert::isThreeIdenticalCrows(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                          Strength *)
{
    if (!upTrend)
        return false;
    if (!(bearish(q1) && bearish(q2) && bearish(q3)))
        return false;
    // Each crow opens at about the previous close.
    return double(ratio(std::fabs(q1.close() - q2.open()), q2.open() - q2.close())) < 0.1
        && double(ratio(std::fabs(q2.close() - q3.open()), q3.open() - q3.close())) < 0.1;
}

bool CandelsExpert::isAbandonedBaby(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                    Strength *strength)
{
    bool holds = false;
    // The doji-star tests settle the shape and the trend. The baby also needs a true gap: for the
    // morning form, the star's high lies below both neighbours' lows; for the evening form, its
    // low lies above both neighbours' highs.
    if (isMorningDojiStar(q1, q2, q3, upTrend, strength))
        holds = q1.low() > q2.high() && q3.low() > q2.high();
    else if (isEveningDojiStar(q1, q2, q3, upTrend, strength))
        holds = q2.low() > q1.high() && q2.low() > q3.high();
    if (holds)
        *strength = CandlePattern::Strong;
    return holds;
}

bool CandelsExpert::isMorningDojiStar(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                      Strength *strength)
{
    if (!isDoji(q2))
        return false;
    *strength = CandlePattern::Strong;
    // The shape test is left to isMorningStar; the doji in the middle is the only extra condition.
    return isMorningStar(q1, q2, q3, upTrend, strength);
}

bool CandelsExpert::isMorningStar(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend, Strength *)
{
    if (upTrend)
        return false;
    // A positive body1 means the first bar is bearish.
    const float body1 = q1.open() - q1.close();
    const float starTop = std::max(q2.open(), q2.close());
    // Example: first bar opens 12 and closes 10, so body1 = 2; the star opens 9.5 and closes 9.7,
    // so its top is 9.7 and its ratio is |-0.2/2| = 0.1; a bullish third bar opening at 9.8
    // completes the pattern.
    return body1 > 0.0f && q1.close() > starTop && bullish(q3)
        && std::fabs(ratio(q2.open() - q2.close(), body1)) < 0.3f && q3.open() > starTop;
}

bool CandelsExpert::isEveningDojiStar(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend,
                                      Strength *strength)
{
    if (!isDoji(q2))
        return false;
    *strength = CandlePattern::Strong;
    return isEveningStar(q1, q2, q3, upTrend, strength);
}

bool CandelsExpert::isEveningStar(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend, Strength *)
{
    if (!upTrend)
        return false;
    // A negative body1 means a bullish first bar; the ratio is then negative, which is why fabs is
    // taken before comparing with 0.3.
    const float body1 = q1.open() - q1.close();
    const float starBottom = std::min(q2.open(), q2.close());
    return body1 < 0.0f && starBottom > q1.close() && bearish(q3)
        && std::fabs(ratio(q2.open() - q2.close(), body1)) < 0.3f && starBottom > q3.open();
}

bool CandelsExpert::isTriStar(const Quote &q1, const Quote &q2, const Quote &q3, bool upTrend, Strength *)
{
    // All three bars must be dojis.
    if (!(isDoji(q1) && isDoji(q2) && isDoji(q3)))
        return false;
    // In an up trend, the middle doji opens above the first close and closes above the third open;
    // in a down trend, it sits below both instead.
    return upTrend ? q2.open() > q1.close() && q2.close() > q3.open()
                   : q1.close() > q2.open() && q3.open() > q2.close();
}

// Names.

QString CandelsExpert::patternName(CandlePattern::Pattern pattern) const
{
    const int value = int(pattern);
    // A value outside the table returns an untranslated "Unknown".
    if (value < 0 || value >= PatternCount)
        return QStringLiteral("Unknown");
    // The "QObject" context matches the one the texts were marked with, so the translation is
    // found.
    return QCoreApplication::translate("QObject", PatternTexts[value]);
}

CandlePattern::Pattern CandelsExpert::patternFromName(const QString &name) const
{
    // Names are compared in their translated form, so the name must be in the current language.
    // None is not in the list, so both "None" and any unmatched name end in the fallback.
    for (CandlePattern::Pattern pattern : LookupOrder) {
        if (name == patternName(pattern))
            return pattern;
    }
    return CandlePattern::None;
}

} // namespace QVBexorView
