#include "indicators/AD.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

AD::AD(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addBuffer(*this, QStringLiteral("AD"), Qt::yellow);
}

void AD::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("A/D"));
}

void AD::start()
{
    const int n = numberOfQuotes();
    QVector<float> line(n, 0.0f);
    float total = 0.0f;
    for (int i = 0; i < n; ++i) {
        float v = (close(i) - low(i)) - (high(i) - close(i));
        // A close in the middle of the range adds nothing and divides by
        // nothing; a bar of no range with the close apart from it gives an
        // infinite share, which the drawing leaves out.
        if (v != 0.0f)
            v = v / (high(i) - low(i)) * float(volume(i));
        total = i == 0 ? v : total + v;
        line[i] = total;
    }
    buffer(QStringLiteral("AD")).data = line;
}

QVector<float> AD::generateData()
{
    init();
    start();
    return buffer(QStringLiteral("AD")).data;
}

void AD::deinit() {}

void AD::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("AD"));
}

} // namespace QVBexorView
