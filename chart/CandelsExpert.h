// QVBexorView::CandelsExpert: decides whether one, two or three consecutive
// bars form a candlestick pattern, and how strong it is.
//
// It holds three settings, changed only through its setters and read by
// every recognition: the patterns searched for (none at first), blending
// (when a group of two or three bars forms no pattern of its own, merge it
// into one bar and test that) and the strength mask (the sum of the
// CandlePattern::Strength bits that may be reported; 7 at first).
// Recognition keeps nothing between calls; a result whose strength the mask
// excludes comes back as {None, Low}, and so does anything given fewer than
// one or more than three bars. Prices are compared in single precision, as
// the bars store them; a zero range or body makes its ratio infinite or not a
// number, and every comparison with it fails rather than the call.
//
// The price view's candle-pattern layer owns one recogniser, the candle-
// pattern panel another, used only for the names.
#pragma once

#include "chart/CandlePattern.h"

#include "data/Quote.h"

#include <QList>
#include <QMap>
#include <QString>

namespace QVBexorView {

class CandelsExpert
{
public:
    CandelsExpert();

    // Settings.
    void nothingRequired();
    void allRequired();
    void setRequired(CandlePattern::Pattern pattern, bool on);
    // Only the listed patterns become required; an empty list requires none.
    void setPatternRequirements(const QList<CandlePattern::Pattern> &patterns);
    bool required(CandlePattern::Pattern pattern) const;
    QMap<CandlePattern::Pattern, bool> currentPatternMapState() const { return m_patternMap; }
    // Stored as given: a bit other than 1, 2 or 4 simply never matches.
    void setStrength(int mask) { m_nStrength = mask; }
    int strength() const { return m_nStrength; }
    bool blending() const { return m_bBlending; }
    void setBlending(bool on) { m_bBlending = on; }

    // Bars oldest first; `upTrend` is the caller's view of the market at the
    // first of them.
    CandlePattern recognize(const QVBexorData::Quotes &quotes, bool upTrend) const;
    CandlePattern recognizeOneCandle(const QVBexorData::Quote &quote, bool upTrend) const;
    CandlePattern recognizeTwoCandles(const QVBexorData::Quotes &quotes, bool upTrend) const;
    CandlePattern recognizeThreeCandles(const QVBexorData::Quotes &quotes, bool upTrend) const;

    // The shape tests. Those with a strength argument write it only where a
    // pattern has a grade; the two doji-star tests write Strong as soon as
    // the middle bar is a doji, hit or not.
    static bool isDoji(const QVBexorData::Quote &q);
    // Close in the lowest third of a doji's range: reported as Gravestone.
    static bool isDragon(const QVBexorData::Quote &q, bool upTrend, CandlePattern::Strength *strength);
    // Close in the highest third of a doji's range: reported as Dragon.
    static bool isGraveStone(const QVBexorData::Quote &q, bool upTrend, CandlePattern::Strength *strength);
    static bool isHammer(const QVBexorData::Quote &q, bool upTrend, CandlePattern::Strength *strength);
    static bool isHangingMan(const QVBexorData::Quote &q, bool upTrend, CandlePattern::Strength *strength);
    static bool isHammerHangingManQoute(const QVBexorData::Quote &q, CandlePattern::Strength *strength);
    static bool isBeltHold(const QVBexorData::Quote &q, bool upTrend, CandlePattern::Strength *strength);

    static bool isEngulfingCross(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                                 CandlePattern::Strength *strength);
    static bool isEngulfing(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                            CandlePattern::Strength *strength);
    static bool isHaramiCross(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                              CandlePattern::Strength *strength);
    static bool isHarami(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                         CandlePattern::Strength *strength);
    static bool isPiercingLine(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                               CandlePattern::Strength *strength);
    static bool isDarkCloudCover(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2, bool upTrend,
                                 CandlePattern::Strength *strength);

    static bool isThreeWhiteSoldiers(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                     const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isThreeBlackCrows(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                  const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isThreeIdenticalCrows(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                      const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isAbandonedBaby(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isMorningDojiStar(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                  const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isMorningStar(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                              const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isEveningDojiStar(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                                  const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isEveningStar(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                              const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);
    static bool isTriStar(const QVBexorData::Quote &q1, const QVBexorData::Quote &q2,
                          const QVBexorData::Quote &q3, bool upTrend, CandlePattern::Strength *strength);

    // The translated display name; "Unknown" outside the enumeration.
    QString patternName(CandlePattern::Pattern pattern) const;
    // The inverse of patternName in the current language; None for any text
    // that names no pattern.
    CandlePattern::Pattern patternFromName(const QString &name) const;

private:
    QMap<CandlePattern::Pattern, bool> m_patternMap;
    bool m_bBlending = false;
    int m_nStrength = CandlePattern::Strong | CandlePattern::Normal | CandlePattern::Low;
};

} // namespace QVBexorView
