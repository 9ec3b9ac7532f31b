// One frame of the chart work area as the user sees it: 10,000 day bars as
// candles (3D shading on, as the default colours have it) with three
// indicator layers on the prices (SMA, EMA and WMA, made by name as the
// indicator library makes them), rendered whole at 1920 x 1080 offscreen
// with the smallest zoom: tool bar, price view, date axis and overview bar.
// "WorkArea" renders it without and with week separators, the densest kind.
//
// "View" renders one part of the same frame alone, to show where the time
// goes: the second argument is the tool bar (0), the price view (1), the
// date axis (2) or the overview bar (3).
//
// "BarePainter" is the yardstick: a plain QPainter loop in the same program
// that draws as many candles (a wick and a solid body each) and three
// antialiased polylines over as many bars into an image of the same size.
// The closing line gives the work area's multiple of it; the goal is at
// most 2.
//
// Each benchmark runs seven times and the best run counts. Everything is
// written into a temporary home folder; nothing of the user's is read.

#include "BenchSupport.h"

#include "chart/ChartView.h"
#include "chart/CommonData.h"
#include "chart/View.h"
#include "chart/DateTimeView.h"
#include "chart/ScrollBarView.h"
#include "chart/ViewOperationsPanel.h"
#include "chart/ViewsContainer.h"

#include "indicators/IndicatorFactory.h"

#include "VTools/SettingsStore.h"
#include "widgets/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace QVBexorView;

namespace {

const QSize FrameSize(1920, 1080);
const int Days = 10000;

const QVBexorData::ReaderH &daySeries()
{
    static const QVBexorData::ReaderH reader(BenchSupport::priceWalk(Days, 1985, QDate(1985, 1, 2)));
    return reader;
}

// The work area, shown offscreen, with the bars, candles and indicators.
std::unique_ptr<ViewsContainer> workArea(View::TimeSeparator separator)
{
    auto area = std::make_unique<ViewsContainer>();
    area->hideTestWidgets();
    area->resize(FrameSize);
    area->setReader(daySeries());
    area->show();
    QCoreApplication::processEvents();
    area->slotSetCandle();
    area->slotTriggerChartIndicators({QStringLiteral("SMA"), QStringLiteral("EMA"), QStringLiteral("WMA")});
    area->commonData()->setZoom(1);
    area->commonData()->setTimeSeparator(separator);
    area->setToActualDataPosition();
    QCoreApplication::processEvents();
    return area;
}

int g_visibleBars = 0;

void WorkAreaFrame(benchmark::State &state)
{
    const std::unique_ptr<ViewsContainer> area = workArea(View::TimeSeparator(state.range(0)));
    if (area->chartView()->indicatorLayers().size() != 3) {
        state.SkipWithError("the indicators were not made");
        return;
    }
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    area->render(&frame); // warm the caches once
    for (auto _ : state) {
        area->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    g_visibleBars = area->chartView()->numberOfVisibleQuotes();
    state.counters["visible_bars"] = g_visibleBars;
}

void OneView(benchmark::State &state)
{
    const std::unique_ptr<ViewsContainer> area = workArea(View::TimeSeparator(state.range(0)));
    QWidget *const views[] = {area->toolBar(), area->chartView(), area->dateTimeView(), area->scrollBarView()};
    const char *const names[] = {"tool bar", "price view", "date axis", "overview bar"};
    QWidget *view = views[state.range(1)];
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    view->render(&image);
    for (auto _ : state) {
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(names[state.range(1)]);
}

// What the frame's drawing costs at the least: candles and three lines,
// scaled to the image, with nothing else.
void BarePainter(benchmark::State &state)
{
    const QVBexorData::Reader &bars = *daySeries();
    // As many bars as the price view shows at zoom 1.
    const int n = g_visibleBars > 0 ? g_visibleBars : FrameSize.width() - 46;
    const int first = bars.numberOfQuotes() - n;
    QVector<float> lines[3];
    for (int k = 0; k < 3; ++k) {
        const int period = 10 + 20 * k;
        for (int i = first; i < first + n; ++i) {
            float sum = 0.0f;
            for (int j = i - period + 1; j <= i; ++j)
                sum += bars.quoteRef(j).close();
            lines[k].append(sum / float(period));
        }
    }
    const QColor colours[3] = {Qt::yellow, Qt::magenta, Qt::white};
    QImage frame(FrameSize, QImage::Format_ARGB32_Premultiplied);
    QVector<QPointF> points(n);
    for (auto _ : state) {
        frame.fill(Qt::black);
        QPainter painter(&frame);
        float high = bars.quoteRef(first).high();
        float low = bars.quoteRef(first).low();
        for (int i = first; i < first + n; ++i) {
            high = qMax(high, bars.quoteRef(i).high());
            low = qMin(low, bars.quoteRef(i).low());
        }
        const float height = float(FrameSize.height() - 1);
        const auto row = [&](float value) { return int(height - (value - low) / (high - low) * height); };
        for (int i = 0; i < n; ++i) {
            const QVBexorData::Quote &quote = bars.quoteRef(first + i);
            const bool up = quote.close() >= quote.open();
            painter.setPen(up ? Qt::green : Qt::red);
            painter.drawLine(i, row(quote.high()), i, row(quote.low()));
            const int top = row(qMax(quote.open(), quote.close()));
            const int bottom = row(qMin(quote.open(), quote.close()));
            painter.fillRect(QRect(i - 1, top, 2, bottom - top + 1), up ? Qt::darkGreen : Qt::darkRed);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < n; ++i)
                points[i] = QPointF(i, row(lines[k].at(i)));
            painter.setPen(QPen(colours[k], 0));
            painter.drawPolyline(points.constData(), n);
        }
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["visible_bars"] = n;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QVWidgets::App app(argc, argv, QStringLiteral("Velmora"), QStringLiteral("Orvanta2"));
    BenchSupport::workOffline(home.path());
    IndicatorFactory::install();
    benchmark::Initialize(&argc, argv);
    // The argument is the time separator: none, the default, or week.
    BenchSupport::bestOf(benchmark::RegisterBenchmark("WorkArea", WorkAreaFrame))
        ->Arg(View::NoSeparator)
        ->Arg(View::WeekSeparator)
        ->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("View", OneView))
        ->ArgsProduct({{View::NoSeparator, View::WeekSeparator}, {0, 1, 2, 3}})
        ->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("BarePainter", BarePainter))->Unit(benchmark::kMillisecond);
    BenchSupport::BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double bare = reporter.best(QStringLiteral("BarePainter"));
    std::printf("\nBest of %d runs, per frame (load average %s):\n", BenchSupport::Repetitions,
                qPrintable(BenchSupport::loadAverage()));
    const std::pair<QString, const char *> rows[] = {
        {QStringLiteral("WorkArea/%1").arg(View::NoSeparator), "work area"},
        {QStringLiteral("WorkArea/%1").arg(View::WeekSeparator), "with weeks"},
        {QStringLiteral("BarePainter"), "bare loop"}};
    for (const auto &row : rows) {
        const double frame = reporter.best(row.first);
        if (frame > 0.0)
            std::printf("%-16s %8.3f ms %8.2f x the bare loop\n", row.second, frame * 1e3,
                        bare > 0.0 ? frame / bare : 0.0);
    }
    return 0;
}
