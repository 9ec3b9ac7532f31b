// One frame of the price view: 10,000 daily bars as candles (3D shading on,
// as the default colours have it) with three moving-average indicator layers
// over the prices, the grid and the margin gradient, without and with week
// separators,
// rendered offscreen at 1920 x 1080 with the smallest zoom, so that 1,875
// bars are visible. The goal is a frame in under 8 ms.
//
// The price view's own class comes later; the stand-in below paints in its
// order (base view, separators, drawing objects, margin gradient and chart
// layer, caption, indicator layers) and times each part, so that the output
// gives each part's share of the frame (the "share_*" counters).
//
// Everything is written into a temporary home folder; nothing of the user's
// is read.

#include "chart/CandleChartLayer.h"
#include "chart/CommonData.h"
#include "chart/IndicatorLayer.h"
#include "chart/View.h"

#include "widgets/App.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace QVBexorView;

namespace {

// Weekday bars from 1985 on, a random walk.
QVBexorData::ReaderH daySeries(int bars)
{
    QRandomGenerator random(1985);
    auto *reader = new QVBexorData::Reader;
    QDate date(1985, 1, 2);
    float close = 40.0f;
    for (int i = 0; i < bars; ++i) {
        while (date.dayOfWeek() > 5)
            date = date.addDays(1);
        const float open = close * float(1.0 + (random.generateDouble() - 0.5) * 0.02);
        close = open * float(1.0 + (random.generateDouble() - 0.5) * 0.04);
        const float high = qMax(open, close) * float(1.0 + random.generateDouble() * 0.01);
        const float low = qMin(open, close) * float(1.0 - random.generateDouble() * 0.01);
        reader->appendQuote(QVBexorData::Quote(QDateTime(date, QTime(0, 0)), open, high, low, close,
                                               qint64(100000 + random.bounded(900000))));
        date = date.addDays(1);
    }
    return QVBexorData::ReaderH(reader);
}

// A stand-in indicator: the simple moving average of the closes.
class MovingAverage : public IndicatorLayer
{
public:
    MovingAverage(int period, const QColor &colour)
    {
        parameters().insert(QStringLiteral("Period"), float(period));
        buffer(QStringLiteral("MA")).color = colour;
    }
    using IndicatorLayer::draw;
    QString name() const override { return QStringLiteral("MA"); }
    void init() override { setLabel(QStringLiteral("MA(%1)").arg(int(parameters().value("Period")))); }
    void start() override
    {
        const int period = int(parameters().value(QStringLiteral("Period")));
        const QVector<float> closes = close();
        QVector<float> &out = buffer(QStringLiteral("MA")).data;
        out.fill(0.0f, closes.size());
        double sum = 0.0;
        for (int i = 0; i < closes.size(); ++i) {
            sum += closes.at(i);
            if (i >= period)
                sum -= closes.at(i - period);
            if (i >= period - 1)
                out[i] = float(sum / period);
        }
    }
    void draw(QPainter *painter) override
    {
        adjustMaxMin(QStringLiteral("MA"));
        IndicatorLayer::draw(painter);
    }
};

enum Part { BasePart, SeparatorPart, ChartPart, Indicator1, Indicator2, Indicator3, PartCount };
const char *const PartNames[PartCount] = {"share_base_grid", "share_separators", "share_candles",
                                          "share_ma20", "share_ma50", "share_ma200"};
qint64 g_partNanoseconds[PartCount];

class PriceView : public View
{
public:
    explicit PriceView(CommonData *common)
        : View(common)
    {
        m_candles.setCommonData(common);
    }
    bool isPriceView() const override { return true; }
    float masterMax() const override { return m_candles.max(); }
    float masterMin() const override { return m_candles.min(); }
    void setReader(QVBexorData::ReaderH reader) override
    {
        View::setReader(reader);
        m_candles.setReader(reader);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QElapsedTimer timer;
        timer.start();
        View::paintEvent(event);
        QPainter painter(this);
        g_partNanoseconds[BasePart] += timer.nsecsElapsed();
        timer.restart();
        showTimeSeparators(&painter);
        drawDrawObjects(&painter);
        g_partNanoseconds[SeparatorPart] += timer.nsecsElapsed();

        timer.restart();
        const int W = width();
        const int H = height();
        m_candles.setHeight(H);
        m_candles.setWidth(W);
        m_candles.setRightMargin(rightMargin());
        drawMarginGradient(&painter);
        m_candles.draw(&painter, QSize(W - rightMargin(), H));
        painter.setFont(commonData()->font());
        painter.setPen(commonData()->labelColor());
        painter.drawText(QPoint(10, 20), QStringLiteral("BENCH (Bench Inc.); "));
        g_partNanoseconds[ChartPart] += timer.nsecsElapsed();

        int part = Indicator1;
        for (IndicatorLayer *layer : indicatorLayers()) {
            timer.restart();
            layOutIndicatorLayer(layer);
            layer->draw(&painter);
            painter.drawText(QPoint(200, 20), layer->label());
            g_partNanoseconds[part++] += timer.nsecsElapsed();
        }
    }

private:
    CandleChartLayer m_candles;
};

void BM_PriceViewFrame(benchmark::State &state)
{
    CommonData common;
    common.setTimeSeparator(View::TimeSeparator(state.range(0)));
    PriceView view(&common);
    view.resize(1920, 1080);
    const QVBexorData::ReaderH reader = daySeries(10000);
    view.setReader(reader);
    int period = 20;
    for (const QColor &colour : {QColor(Qt::yellow), QColor(Qt::magenta), QColor(Qt::white)}) {
        auto *layer = new MovingAverage(period, colour);
        layer->setCommonData(&common);
        layer->setReader(reader);
        view.addIndicatorLayer(layer);
        layer->start();
        period = period == 20 ? 50 : 200;
    }
    common.setPosition(reader->numberOfQuotes() - view.numberOfVisibleQuotes());

    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&frame); // warm the caches once
    for (qint64 &nanoseconds : g_partNanoseconds)
        nanoseconds = 0;
    for (auto _ : state) {
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    qint64 total = 0;
    for (qint64 nanoseconds : g_partNanoseconds)
        total += nanoseconds;
    for (int part = 0; part < PartCount; ++part)
        state.counters[PartNames[part]] = total ? double(g_partNanoseconds[part]) / double(total) : 0.0;
    state.counters["visible_bars"] = view.numberOfVisibleQuotes();
}
// The argument is the time separator: none (4), the default, or week (0),
// the densest kind.
BENCHMARK(BM_PriceViewFrame)->Arg(View::NoSeparator)->Arg(View::WeekSeparator)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QVWidgets::App app(argc, argv, QStringLiteral("Velmora"), QStringLiteral("Orvanta2"));
    QDir::setCurrent(home.path()); // the indicators make their "Calibrator" folder here
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
