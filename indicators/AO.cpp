// The awesome oscillator; see AO.h.

#include "indicators/AO.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

AO::AO(QObject *parent)
    : IndicatorLayer(parent)
{
    // The buffer is drawn as a histogram, one bar per value, rather than as a line.
    Buffer &out = buffer(QStringLiteral("AO"));
    out.color = Qt::green;
    out.drawStyle = Buffer::Histogram;
}

void AO::init()
{
    setLabel(QStringLiteral("AO"));
    setMax(100.0f);
    setMin(0.0f);
}

void AO::start()
{
    // Midpoints come from median(), and both averages run over that same series.
    const QVector<float> midpoints = median();
    const QVector<float> fast = Intrinsic::sma(5, midpoints);
    const QVector<float> slow = Intrinsic::sma(34, midpoints);
    // 34 zeros even when there are fewer bars, so AC always finds them.
    QVector<float> ao(34, 0.0f);
    QMap<int, QColor> colours;
    float previous = 0.0f;
    // Starting at 34 keeps ao[i] on bar i, since the 34 leading zeros fill indices 0 to 33. With
    // fewer than 35 bars the loop never runs and only the zeros remain.
    for (int i = 34; i < midpoints.size(); ++i) {
        const float value = fast.at(i) - slow.at(i);
        ao.append(value);
        // The first computed bar is compared with 0, so a negative first value is red. For
        // example, fast 10.5 and slow 10.0 give 0.5, and a following 0.3 would then be red.
        if (previous > value)
            colours.insert(i, Qt::red);
        previous = value;
    }
    Buffer &out = buffer(QStringLiteral("AO"));
    out.data = ao;
    out.barColors = colours;
}

void AO::deinit() {}

void AO::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("AO"), QColor(255, 255, 0));
}

} // namespace QVBexorView
