// QVBexorView::CandlePattern: a recognised candlestick pattern and how
// strong it is.
//
// The pattern values are those the recogniser and the candle-pattern panel
// exchange; the strengths are single bits, so a set of admitted strengths is
// their sum (7 admits all three). The layers colour a pattern's box by its
// strength.
#pragma once

#include <QMetaType>

namespace QVBexorView {

class CandlePattern
{
public:
    enum Pattern : int {
        None = 0,
        Doji = 1,
        Riksha = 2,
        Dragon = 3,
        Gravestone = 4,
        Hammer = 5,
        HangingMan = 6,
        BeltHold = 7,
        Engulfing = 8,
        EngulfingCross = 9,
        Harami = 10,
        HaramiCross = 11,
        PiercingLine = 12,
        DarkCloudCover = 13,
        MorningStar = 14,
        EveningStar = 15,
        MorningDojiStar = 16,
        EveningDojiStar = 17,
        TriStar = 18,
        AbandonedBaby = 19,
        ThreeWhiteSoldiers = 20,
        ThreeBlackCrows = 21,
        ThreeIdenticalCrows = 22
    };

    enum Strength : int { Strong = 1, Normal = 2, Low = 4 };

    CandlePattern(Pattern pattern = None, Strength strength = Low)
        : m_pattern(pattern)
        , m_strength(strength)
    {
    }

    Pattern pattern() const { return m_pattern; }
    Strength strength() const { return m_strength; }

private:
    Pattern m_pattern;
    Strength m_strength;
};

} // namespace QVBexorView

// Carried by signals (the panel's selection) and kept in QVariants by spies.
Q_DECLARE_METATYPE(QVBexorView::CandlePattern::Pattern)
