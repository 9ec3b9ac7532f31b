#include "indicators/MFI.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Deadline.h"

#include <emmintrin.h>

namespace QVBexorView {

namespace {

// The windows from `first` on, 32 at a time while a whole block fits, one
// per vector lane: each lane makes exactly the additions of the scalar loop
// in its order, so the values keep their bits. Returns the first window
// not done.
int flowBlocks(const float *tp, const float *vol, float *out, int first, int size, int period)
{
    constexpr int Lanes = 4;
    constexpr int Vectors = 8;
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 hundred = _mm_set1_ps(100.0f);
    int i = first;
    for (; i + Lanes * Vectors <= size; i += Lanes * Vectors) {
        __m128 pos[Vectors];
        __m128 neg[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            pos[b] = neg[b] = zero;
        for (int k = 0; k < period; ++k) {
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b) {
                const int at = i + Lanes * b - k;
                const __m128 cur = _mm_loadu_ps(tp + at);
                const __m128 prev = _mm_loadu_ps(tp + at - 1);
                const __m128 flow = _mm_mul_ps(cur, _mm_loadu_ps(vol + at));
                pos[b] = _mm_add_ps(pos[b], _mm_and_ps(_mm_cmpgt_ps(cur, prev), flow));
                neg[b] = _mm_add_ps(neg[b], _mm_and_ps(_mm_cmplt_ps(cur, prev), flow));
            }
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            const __m128 value = _mm_sub_ps(
                hundred, _mm_div_ps(hundred, _mm_add_ps(_mm_div_ps(pos[b], neg[b]), one)));
            const __m128 noLoss = _mm_cmpeq_ps(neg[b], zero);
            _mm_storeu_ps(out + i + Lanes * b,
                          _mm_or_ps(_mm_and_ps(noLoss, hundred), _mm_andnot_ps(noLoss, value)));
        }
    }
    return i;
}

} // namespace

MFI::MFI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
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
    // The typical prices (high + low + close) / 3 and the volumes as floats,
    // taken out of the bars once and shared with the chart's other layers.
    const QVector<float> typicals = typical();
    const QVector<float> volumes = volume();
    const int n = typicals.size();
    const float *tp = typicals.constData();
    const float *vol = volumes.constData();
    QVector<float> r(n, 0.0f);
    float *out = r.data();
    const int first = qMax(p, 0);
    // Every window is summed afresh, newest bar first, so that each value
    // depends only on its own window. Adding 0 for a bar that does not
    // count leaves a sum's bits as they are (it is never -0) and spares
    // the branch that rising and falling prices would mispredict.
    Deadline::pieces(first, n, p, 32, [&](int from, int to) {
        const int rest = p > 0 ? flowBlocks(tp, vol, out, from, to, p) : from;
        for (int i = rest; i < to; ++i) {
            float cur = tp[i];
            float pos = 0.0f;
            float neg = 0.0f;
            for (int k = 0; k < p; ++k) {
                const float prev = tp[i - k - 1];
                const float flow = cur * vol[i - k];
                pos += cur > prev ? flow : 0.0f;
                neg += cur < prev ? flow : 0.0f;
                cur = prev;
            }
            out[i] = neg == 0.0f ? 100.0f : 100.0f - 100.0f / (pos / neg + 1.0f);
        }
    });
    buffer(QStringLiteral("MFI")).data = r;
}

void MFI::deinit() {}

void MFI::draw(QPainter *painter)
{
    BuiltinIndicator::drawLevels(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView
