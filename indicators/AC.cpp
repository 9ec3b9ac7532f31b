// The acceleration/deceleration oscillator; see AC.h.

#include "indicators/AC.h"

#include "indicators/AO.h"
#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

AC::AC(QObject *parent)
    : IndicatorLayer(parent)
{
    // start() and draw() find this buffer by the name "AC"; start() replaces its data and bar
    // colours on each run.
    Buffer &out = buffer(QStringLiteral("AC"));
    out.color = Qt::green;
    out.drawStyle = Buffer::Histogram;
}

void AC::init()
{
    setLabel(QStringLiteral("AC"));
    setMax(100.0f);
    setMin(0.0f);
}

void AC::start()
{
    // A private AO over the same reader; it holds at least 34 values.
    AO oscillator;
    // The reader is set before init() and start() so that the private AO reads the same quotes as
    // this layer.
    oscillator.setReader(reader());
    oscillator.init();
    oscillator.start();
    const QVector<float> ao = oscillator.buffer(QStringLiteral("AO")).data;
    const int n = numberOfQuotes();
    const QVector<float> average = Intrinsic::sma(5, ao);
    QVector<float> ac;
    ac.reserve(n);
    QMap<int, QColor> colours;
    float previous = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float value = ao.at(i) - average.at(i);
        ac.append(value);
        // The first bar is compared with 0, so a negative first value, such as -0.2, is red; after
        // 0.5, a value of 0.3 is red too.
        if (previous > value)
            colours.insert(i, Qt::red);
        previous = value;
    }
    Buffer &out = buffer(QStringLiteral("AC"));
    out.data = ac;
    // Only falling bars get an entry in this map.
    out.barColors = colours;
}

void AC::deinit() {}

void AC::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("AC"), QColor(255, 255, 0));
}

} // namespace QVBexorView
