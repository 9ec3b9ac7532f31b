#include "indicators/MFaI.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

MFaI::MFaI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addBuffer(*this, QStringLiteral("MFaI"), Qt::cyan);
}

void MFaI::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("MFaI"));
}

void MFaI::start()
{
    const int n = numberOfQuotes();
    QVector<float> out(n);
    // A bar without volume gives an infinite (or NaN) index, which the
    // drawing leaves out.
    for (int i = 0; i < n; ++i)
        out[i] = (high(i) - low(i)) / float(volume(i));
    buffer(QStringLiteral("MFaI")).data = out;
}

void MFaI::deinit() {}

void MFaI::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("MFaI"));
}

} // namespace QVBexorView
