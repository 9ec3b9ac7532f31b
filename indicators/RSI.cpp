#include "indicators/RSI.h"

#include "indicators/BuiltinIndicator.h"

#include "data/SymbolCheck.h"

#include "VTools/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace QVBexorView {

RSI::RSI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 7);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelUp"), 70.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelDown"), 30.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("RSI"), Qt::red);
}

void RSI::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("RSI(%1,%2,%3)"), {"Period", "LevelDown", "LevelUp"},
                                       100.0f, 0.0f);
}

namespace {

// Bars per block of start(): few enough that the values of one block are
// worked out while the averages of the next one run (the processor looks a
// few hundred instructions ahead), enough for whole vectors.
const int Block = 32;

// A bar's value from its two averages. No loss at all is full strength,
// even when nothing was gained.
inline float strength(float averageGain, float averageLoss)
{
    const float x = averageGain / averageLoss + 1.0f;
    const float value = float(100.0 - 100.0 / double(x));
    return averageLoss == 0.0f ? 100.0f : value;
}

} // namespace

void RSI::start()
{
    const int p = BuiltinIndicator::period(*this, "Period");
    const QVector<float> closes = close();
    const int n = closes.size();
    // A period below 1 has no seed window; such an RSI stays at 0.
    const bool hasValues = p >= 1 && n > p;
    // The values are written over the last run's, in the buffer's own
    // storage (a copy someone holds keeps the old ones): a fresh series,
    // cleared and then written again, costs a few per cent more.
    QVector<float> &rsi = buffer(QStringLiteral("RSI")).data;
    rsi.resize(n);
    std::fill(rsi.begin(), rsi.begin() + (hasValues ? p : n), 0.0f);
    if (hasValues) {
        const float *c = closes.constData();
        float *out = rsi.data();
        float gains = 0.0f;
        float losses = 0.0f;
        for (int t = 1; t <= p; ++t) {
            const float d = c[t] - c[t - 1];
            if (d > 0.0f)
                gains += d;
            else
                losses -= d;
        }
        const float divisor = float(p);
        const float keep = float(p - 1);
        float averageGain = gains / divisor;
        float averageLoss = losses / divisor;
        out[p] = strength(averageGain, averageLoss);
        // Each average is a serial chain of a multiply, an add and a divide
        // per bar, and the two chains set the pace; the rest of a bar's work
        // does not hold them up if it is kept out of their way. So the bars
        // go in blocks: the gains and losses of a block in vector lanes, then
        // the two chains alone, with no branch on the sign of a change to be
        // mispredicted, then the values in vector lanes, which the processor
        // works out while it runs the chains of the next block. Every value
        // is the same arithmetic in the same order as one bar at a time.
        float gain[Block];
        float loss[Block];
        float averageGains[Block];
        float averageLosses[Block];
        for (int first = p + 1; first < n; first += Block) {
            const int count = std::min(Block, n - first);
            const float *from = c + first;
            for (int i = 0; i < count; ++i) {
                const float d = from[i] - from[i - 1];
                gain[i] = d > 0.0f ? d : 0.0f;
                loss[i] = d > 0.0f ? 0.0f : -d;
            }
            for (int i = 0; i < count; ++i) {
                averageGain = (gain[i] + averageGain * keep) / divisor;
                averageLoss = (loss[i] + averageLoss * keep) / divisor;
                averageGains[i] = averageGain;
                averageLosses[i] = averageLoss;
            }
            float *to = out + first;
            for (int i = 0; i < count; ++i)
                to[i] = strength(averageGains[i], averageLosses[i]);
        }
    }
}

void RSI::deinit() {}

void RSI::draw(QPainter *painter)
{
    BuiltinIndicator::drawLevels(*this, painter, {"LevelUp", "LevelDown"});
}

QVector<BayAndSale> RSI::simulate(int bars, int period, int low, int high)
{
    if (float(period) != parameters().value(QStringLiteral("Period"))) {
        setParameter(QStringLiteral("Period"), float(period));
        start();
    }
    QVector<BayAndSale> trades;
    const QVector<float> rsi = buffer(QStringLiteral("RSI")).data;
    const int n = rsi.size();
    if (bars <= 0)
        return trades;
    // The bars before the first RSI value hold 0 for want of a value. They are
    // no reading of the market: taken as one, that 0 would count as having
    // been below the low level and make a purchase on the first real value.
    // So the window starts at the first value, whatever the bars asked for.
    const int p = BuiltinIndicator::period(*this, "Period");
    if (p < 1)
        return trades;
    const int first = qMax(n - bars, p);

    const float lowLevel = float(low);
    const float highLevel = float(high);
    bool holding = false;
    int bought = 0;
    bool wasLow = false;
    bool wasHigh = false;
    for (int i = first; i < n; ++i) {
        const float r = rsi.at(i);
        if (wasLow && !holding && r > lowLevel) {
            holding = true;
            bought = i;
        } else if (wasHigh && holding && r < highLevel) {
            trades.append(BayAndSale(bought, i));
            holding = false;
        }
        if (r <= lowLevel) {
            wasLow = true;
        } else if (r < highLevel) {
            wasLow = false;
            wasHigh = false;
        } else {
            wasHigh = true;
        }
    }
    return trades;
}

QString RSI::reportPath(const QString &folder, const QString &symbol, int bars)
{
    return folder + QStringLiteral("/RSI_") + symbol + QLatin1Char('_') + QString::number(bars)
           + QStringLiteral(".csv");
}

QString RSI::reportHeader()
{
    return QStringLiteral("Period,LowLevel,HighLevel,Trades,DayProfit, Days, TotalProfit");
}

RSI::TradeSummary RSI::summarize(const QVector<float> &closes, const QVector<BayAndSale> &trades)
{
    TradeSummary summary;
    summary.trades = trades.size();
    for (const BayAndSale &trade : trades) {
        const float bought = closes.value(trade.bay());
        const float sold = closes.value(trade.sale());
        // The gain in percent of the sale's close, not of the purchase's.
        summary.total += (sold - bought) / sold * 100.0f;
        summary.days += trade.sale() - trade.bay();
    }
    // Without a trade this is 0 / 0, which no comparison passes.
    summary.dayProfit = summary.total / float(summary.days);
    return summary;
}

bool RSI::isReported(float dayProfit, float last)
{
    return double(dayProfit) > 0.3 && dayProfit != last;
}

QString RSI::reportRow(int period, int low, int high, const TradeSummary &summary)
{
    QString row;
    QTextStream out(&row);
    out << period << ',' << low << ',' << high << ',' << summary.trades << ',' << summary.dayProfit << ','
        << summary.days << ',' << summary.total;
    out.flush();
    return row;
}

void RSI::failCalibration(const QString &reason)
{
    m_strCalibrationError = reason;
    qWarning() << "RSI calibration:" << reason;
    emit calibrationFailed(reason);
}

void RSI::calibrate(int bars, int unused)
{
    Q_UNUSED(unused)
    qDebug() << "RSI::calibrate()";
    m_strCalibrationError.clear();
    if (reader().isNull()) {
        failCalibration(tr("There is no series to calibrate."));
        return;
    }
    // The symbol names the report, so it passes the same gate as a stored file.
    const QString symbol = reader()->symbol();
    QString reason;
    if (!QVBexorData::SymbolCheck::isValid(symbol, &reason)) {
        failCalibration(reason);
        return;
    }
    QDir().mkpath(calibrationDirectory());
    const QString path = reportPath(calibrationDirectory(), symbol, bars);
    // A report that cannot be made is refused before the long run, not
    // after it; the report itself is written whole at the end.
    {
        QSaveFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            failCalibration(tr("The report \"%1\" cannot be written: %2").arg(path, probe.errorString()));
            return;
        }
        probe.cancelWriting();
    }
    QByteArray report;
    QTextStream out(&report, QIODevice::WriteOnly);
    out << reportHeader() << '\n';

    const QVector<float> closes = close();
    // The search recomputes the RSI only when the period changes; a buffer
    // that is not the RSI of these bars yet is made so first.
    if (buffer(QStringLiteral("RSI")).data.size() != closes.size())
        start();
    float last = 0.0f;
    for (int period = 2; period <= 99; ++period) {
        emit progress(period);
        for (int high = 2; high <= 98; ++high) {
            for (int low = 1; low < high; ++low) {
                if (high - low < 33)
                    continue;
                const TradeSummary summary = summarize(closes, simulate(bars, period, low, high));
                if (isReported(summary.dayProfit, last)) {
                    out << reportRow(period, low, high, summary) << '\n';
                    last = summary.dayProfit;
                }
            }
        }
    }
    out.flush();
    QString why;
    if (!VTools::WholeFile::write(path, report, &why))
        failCalibration(tr("The report \"%1\" could not be written: %2").arg(path, why));
}

} // namespace QVBexorView
