#include "indicators/MFI.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

MFI::MFI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("Period"), 14.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelUp"), 80.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelDown"), 20.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("MFI"), Qt::cyan);
}

void MFI::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("MFI(%1,%2,%3)"), {"Period", "LevelDown", "LevelUp"},
                                       100.0f, 0.0f);
}

void MFI::start()
{
    const int p = BuiltinIndicator::period(*this, "Period");
    const QVector<float> typicals = typical();
    const QVector<float> volumes = volume();
    const int n = typicals.size();
    const float *tp = typicals.constData();
    const float *vol = volumes.constData();
    QVector<float> r(n, 0.0f);
    // Every window is summed afresh, newest bar first, so that each value
    // depends only on its own window.
    for (int i = qMax(p, 0); i < n; ++i) {
        float cur = tp[i];
        float pos = 0.0f;
        float neg = 0.0f;
        for (int k = 0; k < p; ++k) {
            const float prev = tp[i - k - 1];
            if (cur > prev)
                pos += cur * vol[i - k];
            else if (cur < prev)
                neg += cur * vol[i - k];
            cur = prev;
        }
        r[i] = neg == 0.0f ? 100.0f : 100.0f - 100.0f / (pos / neg + 1.0f);
    }
    buffer(QStringLiteral("MFI")).data = r;
}

void MFI::deinit() {}

void MFI::draw(QPainter *painter)
{
    BuiltinIndicator::drawLevels(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView
