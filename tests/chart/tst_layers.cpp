// The layers: an indicator's template element and reading it back, the
// drawing of buffers (nothing for values without a row), the scale of the
// price chart and of indicators, the scale numbers (their fit in the margin,
// the price scale's telling small prices apart, and their give and take
// with badges) and the grid, and the pens they draw with.

#include "widgets/App.h"

#include "chart/BarChartLayer.h"
#include "chart/CandleChartLayer.h"
#include "chart/ChartLayer.h"
#include "chart/EmptyChartLayer.h"
#include "chart/GridLayer.h"
#include "chart/LineChartLayer.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QDomDocument>

#include <cmath>
#include <memory>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// An indicator with two parameters and two buffers, as the golden file has it.
std::unique_ptr<StubMA> templateIndicator()
{
    auto indicator = std::make_unique<StubMA>();
    indicator->parameters()["Period"] = 8.5f;
    indicator->parameters()["Shift"] = 70.0f;
    indicator->buffer("Signal").color = QColor(0, 255, 0, 40); // alpha is not written
    return indicator;
}

// The layer whose value scale a test reads: the price view's chart layer,
// or a pane's indicator layer.
std::unique_ptr<Layer> scaleLayer(bool price)
{
    if (price)
        return std::make_unique<ChartLayer>();
    return std::make_unique<IndicatorLayer>();
}

QDomElement parse(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

// The pens in force whenever the layer drew a line.
class PenRecorder : public QPaintEngine
{
public:
    PenRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawLines(const QLine *, int) override { pens << m_pen; }
    void drawLines(const QLineF *, int) override { pens << m_pen; }
    void drawRects(const QRect *, int) override { pens << m_pen; }
    void drawRects(const QRectF *, int) override { pens << m_pen; }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<QPen> pens;

private:
    QPen m_pen;
};

class PenDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return const_cast<PenRecorder *>(&engine); }
    PenRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }
};

// A layer 145 wide (100 high unless told) with the usual 45-pixel margin
// and the scale min..max.
void setUpScale(Layer &layer, CommonData &common, float min, float max, int height = 100)
{
    layer.setCommonData(&common);
    layer.setWidth(145);
    layer.setHeight(height);
    layer.setRightMargin(45);
    layer.setMin(min);
    layer.setMax(max);
}

// Lets `layer` write its value margin onto `device`.
void drawMarginOn(Layer &layer, RecordingDevice &device)
{
    QPainter painter(&device);
    layer.drawMarginValues(&painter);
}

// `count` daily bars of a stock falling from 60.10 to close at its low,
// 28.00, on the newest bar; the last `flat` of them stand at 28.00. Each
// bar opens where the one before closed, its high the open, its low the
// close.
QVBexorData::ReaderH fallingReader(int count, int flat)
{
    auto *reader = new QVBexorData::Reader;
    const int falling = count - flat;
    const auto price = [&](int i) { return i < falling ? 60.10f - 32.10f * float(i) / float(falling) : 28.0f; };
    for (int i = 0; i < count; ++i) {
        reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0)), price(i),
                                               price(i), price(i + 1), price(i + 1), 1000));
    }
    return QVBexorData::ReaderH(reader);
}

// Whether a pixel drawn over black is of the newest close's level and badge
// (rgb(10, 100, 147) at alpha 225), also where the level lies over a candle.
bool levelColoured(const QColor &pixel)
{
    return pixel.blue() > 110 && pixel.red() < 60 && pixel.green() > 70 && pixel.green() < 130;
}

// Draws the bars of `reader` as candles, `shown` of them in view from the
// first, on black, in a view `height` high with the usual 45-pixel margin.
QImage drawCandles(CandleChartLayer &layer, CommonData &common, const QVBexorData::ReaderH &reader, int shown,
                   int height)
{
    common.setZoom(8);
    common.setThreeD(false);
    common.setUpCandleColor(Qt::green);
    common.setUpCandleBorderColor(Qt::green);
    common.setDownCandleColor(Qt::red);
    common.setDownCandleBorderColor(Qt::red);
    common.setMarginNumbersColor(Qt::white);
    layer.setCommonData(&common);
    layer.setReader(reader);
    const int width = 45 + 8 * shown;
    layer.setWidth(width);
    layer.setHeight(height);
    layer.setRightMargin(45);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    layer.draw(&painter, QSize(width - 45, height));
    return image;
}

// The newest close's badge and level as a picture of the price chart shows
// them: the rows of the badge's left edge in the margin, the light pixels
// of its text, and the row in its colour across the chart area (-1: none).
struct LevelAndBadge
{
    QList<int> badge;
    int white = 0;
    int level = -1;
};

LevelAndBadge levelAndBadge(const QImage &image)
{
    LevelAndBadge found;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        if (levelColoured(image.pixelColor(width - 44, y)))
            found.badge << y;
    }
    for (int y : qAsConst(found.badge)) {
        for (int x = width - 42; x < width; ++x)
            found.white += image.pixelColor(x, y).lightness() > 200;
    }
    for (int y = 0; y < image.height(); ++y) {
        int coloured = 0;
        for (int x = 0; x < width - 45; ++x)
            coloured += levelColoured(image.pixelColor(x, y));
        if (coloured == width - 45)
            found.level = y;
    }
    return found;
}

// The faults of the scale numbers (scaleNumberFaults) that `layer`, the
// price chart's or an indicator's, draws over min..max in a pane `height`
// high with the usual 45-pixel margin and badges at `badges`; `drawn`
// counts the numbers drawn.
QStringList scaleFaults(Layer &layer, CommonData &common, float min, float max, int height,
                        const QVector<float> &badges, int *drawn)
{
    setUpScale(layer, common, min, max, height);
    layer.setMarginBadges(badges);
    RecordingDevice device(QSize(145, height));
    drawMarginOn(layer, device);
    *drawn = device.texts.size();
    return scaleNumberFaults(device.texts, min, max, QSize(145, height), QFontMetrics(common.font()));
}

// Every height from `from` to `to` in steps of `by`, and `more`.
QList<int> heights(int from, int to, int by, const QList<int> &more = {})
{
    QList<int> all = more;
    for (int height = from; height <= to; height += by)
        all << height;
    return all;
}

// The columns of the tests of scale numbers standing on their lines: the
// price chart's scale or an indicator's, min..max, the pane heights, whether
// a zero level's badge stands beside the numbers, and whether every line not
// under a badge has its number (else, where even the margin's widest form
// cannot tell the lines apart, fewer numbers stand).
void addScaleColumns()
{
    QTest::addColumn<bool>("price");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<bool>("zeroBadge");
    QTest::addColumn<bool>("complete");
}

// Checks the scale numbers of the current row of addScaleColumns at each of
// its heights (scaleFaults).
void numbersStandOnTheirLines()
{
    QFETCH(bool, price);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QList<int>, heights);
    QFETCH(bool, zeroBadge);
    QFETCH(bool, complete);
    CommonData common;
    const std::unique_ptr<Layer> layer = scaleLayer(price);
    QStringList faults;
    for (int height : qAsConst(heights)) {
        int drawn = 0;
        const QStringList found = scaleFaults(*layer, common, min, max, height,
                                              zeroBadge ? QVector<float>{0.0f} : QVector<float>(), &drawn);
        for (const QString &fault : found)
            faults << QString("%1 high: %2").arg(height).arg(fault);
        // A badge 14 rows high covers no more than two numbers.
        if (complete && drawn < height / 34 + 1 - (zeroBadge ? 2 : 0))
            faults << QString("%1 high: %2 of %3 numbers drawn").arg(height).arg(drawn).arg(height / 34 + 1);
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 faults, the first: %2").arg(faults.size()).arg(faults.mid(0, 6).join("; "))));
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void templateElementMatchesTheGoldenFile()
    {
        const std::unique_ptr<StubMA> indicator = templateIndicator();
        QDomDocument document;
        document.appendChild(indicator->domTemplateElement(document));
        const QByteArray golden = TestSupport::readFile(TestSupport::sourcePath("tests/chart/data/indicator.xml"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(document.toString(1).toUtf8(), golden);
    }

    void templateRoundTrip()
    {
        const std::unique_ptr<StubMA> written = templateIndicator();
        written->parameters()["Period"] = 1.23456789f;
        written->buffer("MA").color = QColor(1, 2, 3, 4);
        QDomDocument document;
        document.appendChild(written->domTemplateElement(document));

        StubMA read;
        read.parameters()["Shift"] = 0.0f;
        read.buffer("Signal");
        read.setDomTemplate(document.documentElement());
        QCOMPARE(read.parameters().value("Period"), 1.23457f); // six significant digits
        QCOMPARE(read.parameters().value("Shift"), 70.0f);
        QCOMPARE(read.buffer("MA").color, QColor(1, 2, 3)); // without its alpha
        QCOMPARE(read.buffer("Signal").color, QColor(0, 255, 0));
        QCOMPARE(read.inits, 1);
        QCOMPARE(read.label(), QString("MA(1)"));
    }

    void templateReading_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<float>("period");
        QTest::addColumn<QColor>("colour");
        // The indicator starts with Period 3 and MA #ff8000.
        QTest::newRow("a number") << "<Parameter name=\"Period\">8.5</Parameter>" << 8.5f << QColor("#ff8000");
        QTest::newRow("an exponent") << "<Parameter name=\"Period\">1e2</Parameter>" << 100.0f << QColor("#ff8000");
        QTest::newRow("not a number") << "<Parameter name=\"Period\">abc</Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("a comma is no decimal point") << "<Parameter name=\"Period\">8,5</Parameter>" << 3.0f
                                                     << QColor("#ff8000");
        QTest::newRow("nan") << "<Parameter name=\"Period\">nan</Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("inf") << "<Parameter name=\"Period\">inf</Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("empty text") << "<Parameter name=\"Period\"></Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("without a name") << "<Parameter>9</Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("a misspelt name") << "<Parameter name=\"Periood\">9</Parameter>" << 3.0f << QColor("#ff8000");
        QTest::newRow("tags are case-sensitive") << "<parameter name=\"Period\">9</parameter>" << 3.0f
                                                 << QColor("#ff8000");
        QTest::newRow("an unknown tag") << "<Level name=\"Period\">9</Level>" << 3.0f << QColor("#ff8000");
        QTest::newRow("the later one wins") << "<Parameter name=\"Period\">9</Parameter>"
                                               "<Parameter name=\"Period\">11</Parameter>"
                                            << 11.0f << QColor("#ff8000");
        QTest::newRow("text and comments between") << "x<!-- c --><Parameter name=\"Period\">9</Parameter>y" << 9.0f
                                                   << QColor("#ff8000");
        QTest::newRow("a colour") << "<Color name=\"MA\">#102030</Color>" << 3.0f << QColor("#102030");
        QTest::newRow("a colour of another buffer") << "<Color name=\"Signal\">#102030</Color>" << 3.0f
                                                    << QColor("#ff8000");
        QTest::newRow("a colour without a name") << "<Color>#102030</Color>" << 3.0f << QColor("#ff8000");
    }

    void templateReading()
    {
        QFETCH(QString, children);
        QFETCH(float, period);
        QFETCH(QColor, colour);
        StubMA indicator;
        indicator.setDomTemplate(parse("<Indicator name=\"StubMA\">" + children + "</Indicator>"));
        QCOMPARE(indicator.parameters().value("Period"), period);
        QCOMPARE(indicator.parameters().keys(), QStringList{"Period"}); // nothing new
        QCOMPARE(indicator.buffers().keys(), QStringList{"MA"});
        QCOMPARE(indicator.buffer("MA").color, colour);
        QCOMPARE(indicator.inits, 1);
    }

    void nameIsTheClassName()
    {
        StubMA indicator;
        QCOMPARE(indicator.name(), QString("StubMA"));
        IndicatorLayer base;
        QCOMPARE(base.name(), QString("IndicatorLayer"));
        QVERIFY(QDir("Calibrator").exists());
    }

    void buffersSkipPointsWithoutARow_data()
    {
        QTest::addColumn<QVector<float>>("data");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("lines");
        const float nan = qQNaN();
        const float inf = float(qInf());
        QTest::newRow("line") << QVector<float>{1, 2, 3, 4} << int(Buffer::Line) << 3;
        QTest::newRow("line around a NaN") << QVector<float>{1, nan, 3, 4} << int(Buffer::Line) << 1;
        QTest::newRow("line around an infinity") << QVector<float>{1, 2, inf, 4, 5} << int(Buffer::Line) << 2;
        // A flat scale draws its value on the middle row.
        QTest::newRow("flat line") << QVector<float>{5, 5, 5, 5} << int(Buffer::Line) << 3;
        QTest::newRow("flat line at 0") << QVector<float>{0, 0, 0, 0} << int(Buffer::Line) << 3;
        QTest::newRow("histogram") << QVector<float>{-1, 2, 3, 4} << int(Buffer::Histogram) << 4;
        QTest::newRow("histogram with a NaN") << QVector<float>{-1, nan, 3, 4} << int(Buffer::Histogram) << 3;
        QTest::newRow("flat histogram") << QVector<float>{2, 2} << int(Buffer::Histogram) << 2;
        QTest::newRow("shorter than the bars") << QVector<float>{1, 2} << int(Buffer::Line) << 1;
        QTest::newRow("an unknown style") << QVector<float>{1, 2, 3} << 7 << 0;
    }

    void buffersSkipPointsWithoutARow()
    {
        QFETCH(QVector<float>, data);
        QFETCH(int, style);
        QFETCH(int, lines);
        CommonData common;
        common.setZoom(10);
        common.setPointerInfoMode(true);
        common.setPointerPosition(15); // over bar 1
        StubSeries series;
        series.setCommonData(&common);
        series.setReader(dailyReader(4));
        series.setMaster(true);
        series.setWidth(100);
        series.setHeight(100);
        series.setRightMargin(45);
        series.setNumberOfVisibleQuotes(4);
        series.buffer("S").data = data;
        series.buffer("S").drawStyle = style;
        RecordingDevice device(QSize(100, 100));
        QPainter painter(&device);
        series.draw(&painter);
        painter.end();
        // The value label of the pointer is a box, not a line; only the series draws lines.
        QCOMPARE(device.lines.size(), lines);
    }

    void masterScaleReadsOnlyWithinTheBuffer()
    {
        CommonData common;
        common.setPosition(3);
        StubSeries series;
        series.setCommonData(&common);
        series.setMaster(true);
        series.setNumberOfVisibleQuotes(10);
        series.setMax(7.0f);
        series.setMin(6.0f);
        series.buffer("S").data = {1, 2, 3, 4, 9, -2};
        series.adjustMaxMin("S");
        QCOMPARE(series.max(), 9.0f);
        QCOMPARE(series.min(), -2.0f);
        series.buffer("S").data = {1, 2}; // nothing visible: the scale stays
        series.adjustMaxMin("S");
        QCOMPARE(series.max(), 9.0f);
        QCOMPARE(series.min(), -2.0f);
    }

    void priceLayersScaleToTheVisibleBars_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("line") << 0;
        QTest::newRow("candle") << 1;
        QTest::newRow("bar") << 2;
        QTest::newRow("empty") << 3;
    }

    void priceLayersScaleToTheVisibleBars()
    {
        QFETCH(int, kind);
        CommonData common;
        common.setZoom(10);
        common.setPosition(2);
        std::unique_ptr<ChartLayer> layer;
        switch (kind) {
        case 0: layer.reset(new LineChartLayer); break;
        case 1: layer.reset(new CandleChartLayer); break;
        case 2: layer.reset(new BarChartLayer); break;
        default: layer.reset(new EmptyChartLayer); break;
        }
        layer->setCommonData(&common);
        layer->setReader(dailyReader(20));
        layer->setWidth(95);
        layer->setHeight(100);
        layer->setRightMargin(45);
        QImage image(95, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        layer->draw(&painter, QSize(50, 100)); // five bars: 2 to 6
        QCOMPARE(layer->max(), 10.0f + 6 + 1.5f);
        QCOMPARE(layer->min(), 10.0f + 2 - 1.0f);

        // Scrolled past the series, nothing is read beyond it.
        common.setPosition(25);
        layer->draw(&painter, QSize(50, 100));
    }

    // A series whose visible bars all stand at one price shows them on the
    // middle row, with the newest close's level there too.
    void aFlatSeriesDrawsItsBarsOnTheMiddleRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("price");
        QTest::addColumn<int>("bars");
        const char *kinds[] = {"line", "candle", "bar"};
        for (int kind = 0; kind < 3; ++kind) {
            QTest::addRow("%s, 10.00", kinds[kind]) << kind << 10.0f << 5;
            QTest::addRow("%s, 0.00210", kinds[kind]) << kind << 0.0021f << 5;
            QTest::addRow("%s, 0", kinds[kind]) << kind << 0.0f << 5;
            QTest::addRow("%s, -7.5", kinds[kind]) << kind << -7.5f << 5;
            if (kind > 0) // a line needs two bars
                QTest::addRow("%s, one bar", kinds[kind]) << kind << 10.0f << 1;
        }
    }

    void aFlatSeriesDrawsItsBarsOnTheMiddleRow()
    {
        QFETCH(int, kind);
        QFETCH(float, price);
        QFETCH(int, bars);
        CommonData common;
        common.setZoom(10);
        common.setThreeD(false);
        const auto picture = [&](ChartLayer *layer) {
            std::unique_ptr<ChartLayer> owner(layer);
            auto *reader = new QVBexorData::Reader;
            for (int i = 0; i < bars; ++i)
                reader->appendQuote(
                    QVBexorData::Quote(QDateTime(QDate(2024, 1, 1 + i), QTime()), price, price, price, price, 1));
            layer->setCommonData(&common);
            layer->setReader(QVBexorData::ReaderH(reader));
            layer->setWidth(95);
            layer->setHeight(100);
            layer->setRightMargin(45);
            QImage image(95, 100, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            layer->draw(&painter, QSize(50, 100));
            return image;
        };
        const QImage empty = picture(new EmptyChartLayer);
        const QImage drawn = picture(kind == 0 ? static_cast<ChartLayer *>(new LineChartLayer)
                                     : kind == 1 ? static_cast<ChartLayer *>(new CandleChartLayer)
                                                 : static_cast<ChartLayer *>(new BarChartLayer));
        // The newest close's level crosses the middle row, its badge in the
        // margin there.
        QVERIFY(empty.pixelColor(25, 50) != QColor(Qt::black));
        QCOMPARE(empty.pixelColor(25, 40), QColor(Qt::black));
        QVERIFY(empty.pixelColor(80, 50).blue() > 100);
        // The bars differ from the empty chart, on the middle rows alone.
        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 50; ++x) {
                if (drawn.pixel(x, y) == empty.pixel(x, y))
                    continue;
                QVERIFY2(y >= 48 && y <= 51, qPrintable(QString("%1,%2").arg(x).arg(y)));
                ++differing;
            }
        }
        QVERIFY2(differing >= bars, qPrintable(QString::number(differing)));
    }

    void scaleNumbers_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<QStringList>("texts");
        // 100 / 34 gives two numbers 2.94th of the range apart, then max at
        // the top; as many decimals as tell the numbers apart.
        QTest::newRow("0 to 68: 23.12 apart")
            << 0.0f << 68.0f << QStringList({"103,96 0", "103,62 23", "103,12 68"});
        QTest::newRow("0 to 1.5: 0.51 apart")
            << 0.0f << 1.5f << QStringList({"103,96 0.00", "103,62 0.51", "103,12 1.50"});
        QTest::newRow("-0.2 to 0.1: 0.102 apart")
            << -0.2f << 0.1f << QStringList({"103,96 -0.20", "103,62 -0.10", "103,12 0.10"});
        QTest::newRow("-1 to 9: 3.4 apart")
            << -1.0f << 9.0f << QStringList({"103,96 -1.0", "103,62 2.4", "103,12 9.0"});
        // Whole numbers too wide for the margin, in millions; the scale's
        // other numbers read in millions with them.
        QTest::newRow("-3589776 to 250000: 1305524 apart")
            << -3589776.0f << 250000.0f << QStringList({"103,96 -3.59M", "103,62 -2.28M", "103,12 0.25M"});
        QTest::newRow("1000000 to 44290000: 14718600 apart")
            << 1000000.0f << 44290000.0f << QStringList({"103,96 1.00M", "103,62 15.72M", "103,12 44.29M"});
    }

    void scaleNumbers()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(QStringList, texts);
        CommonData common;
        IndicatorLayer layer;
        setUpScale(layer, common, min, max);
        RecordingDevice device(QSize(145, 100));
        drawMarginOn(layer, device);
        QStringList drawn;
        for (const RecordingDevice::Text &text : device.texts)
            drawn << QString("%1,%2 %3").arg(text.at.x()).arg(text.at.y()).arg(text.text);
        QCOMPARE(drawn, texts);

        layer.setHeight(30); // below 34 pixels only max stands
        RecordingDevice small(QSize(145, 30));
        drawMarginOn(layer, small);
        QCOMPARE(small.texts.size(), 1);
    }

    // The numbers a scale gets: once one of them has to be shortened, all
    // of them read in the same form (unit and decimals, or exponent form
    // and decimals), whatever the decimals asked for; each still fits.
    void scaleNumbersShareOneForm_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("decimals"); // -1: as many as the spacing asks for
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("a million under 44.29M, price scale")
            << 1000000.0f << 44290000.0f << 2 << 100 << QStringList({"1.00M", "15.72M", "44.29M"});
        QTest::newRow("1458892 among 114.93M")
            << 1458892.0f << 114930000.0f << -1 << 100 << QStringList({"1.46M", "40.04M", "114.93M"});
        QTest::newRow("a small negative rounds to 0.00M")
            << -400.0f << 19000000.0f << -1 << 100 << QStringList({"0.00M", "6.46M", "19.00M"});
        QTest::newRow("beyond trillions, in exponent form")
            << -1.0e18f << 3.0e18f << -1 << 100 << QStringList({"-1.0e+18", "3.6e+17", "3.0e+18"});
        QTest::newRow("nothing shortened, nothing changed")
            << 0.0f << 68.0f << -1 << 100 << QStringList({"0", "23", "68"});
        // A price scale too fine for decimals in the margin reads in exponent
        // form; finer than anything the margin holds, a number that would
        // stand more than a tenth of the spacing off its line is left out,
        // the top number too, as in a band of a billion whose "1.00B" at the
        // top would lie three lines below it; a flat one reads as its value
        // throughout.
        QTest::newRow("millionths in exponent form, price scale")
            << 0.000012f << 0.000030f << 2 << 100 << QStringList({"1.2e-05", "1.8e-05", "3.0e-05"});
        QTest::newRow("a range finer than the margin, price scale")
            << 1.28780f << 1.28781f << 2 << 100 << QStringList({"1.28780", "", "1.28781"});
        QTest::newRow("billions alike but for their last digits, price scale")
            << 1.0e9f << 1.001e9f << 2 << 100 << QStringList({"1.000e9", "", "1.001e9"});
        QTest::newRow("a flat penny stock, price scale")
            << 0.0025f << 0.0025f << 2 << 100 << QStringList({"0.0025", "0.0025", "0.0025"});
        QTest::newRow("a flat price, price scale")
            << 10.0f << 10.0f << 2 << 115 << QStringList({"10.00", "10.00", "10.00", "10.00"});
        // A pane's numbers read apart as the price scale's do: the MACD of a
        // coin in millionths, a script's scale around 1e-30, in exponent
        // form; what no form the margin holds tells apart is left out but
        // for the top number. An oscillator still reads in whole numbers.
        QTest::newRow("an indicator in millionths, 115 high")
            << -0.0000026f << 0.0000031f << -1 << 115 << QStringList({"-2.6e-06", "-9.1e-07", "7.7e-07", "3.1e-06"});
        QTest::newRow("an indicator in millionths, 230 high")
            << -0.0000026f << 0.0000031f << -1 << 230
            << QStringList({"-2.6e-06", "-1.8e-06", "-9.1e-07", "-7.2e-08", "7.7e-07", "1.6e-06", "3.1e-06"});
        // Taller, one place more stands each number within a tenth of the
        // spacing of its line; the margin holds it with the exponents short.
        QTest::newRow("an indicator in millionths, 460 high")
            << -0.0000026f << 0.0000031f << -1 << 460
            << QStringList({"-2.60e-6", "-2.18e-6", "-1.76e-6", "-1.34e-6", "-9.15e-7", "-4.93e-7", "-7.22e-8",
                            "3.49e-7", "7.70e-7", "1.19e-6", "1.61e-6", "2.03e-6", "2.46e-6", "3.10e-6"});
        QTest::newRow("a script's -1e-30 to 1e-30")
            << -1e-30f << 1e-30f << -1 << 460
            << QStringList({"-1.0e-30", "-8.5e-31", "-7.0e-31", "-5.6e-31", "-4.1e-31", "-2.6e-31", "-1.1e-31",
                            "3.5e-32", "1.8e-31", "3.3e-31", "4.8e-31", "6.3e-31", "7.7e-31", "1.0e-30"});
        QTest::newRow("a script's 1 to the next float")
            << 1.0f << 1.0000001f << -1 << 460
            << (QStringList() << "1.00000" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "" << ""
                              << "" << "");
        QTest::newRow("Momentum of 612,345 to 612,346")
            << 99.99984f << 100.00016f << -1 << 115 << QStringList({"", "", "", ""});
        QTest::newRow("an oscillator's 0 to 100") << 0.0f << 100.0f << -1 << 115 << QStringList({"0", "30", "59", "100"});
        QTest::newRow("a penny stock's indicator across 0")
            << -0.0012f << 0.0030f << -1 << 463
            << QStringList({"-0.00120", "-0.00089", "-0.00058", "-0.00027", "0.00003", "0.00034", "0.00065",
                            "0.00096", "0.00127", "0.00158", "0.00188", "0.00219", "0.00250", "0.00300"});
        // Less than a cent apart, each price lies within a tenth of the
        // spacing of its line, as far as the margin holds the places; a cent
        // or more apart, two decimals as prices are quoted.
        QTest::newRow("a currency pair, 115 high, price scale")
            << 1.2878f << 1.2938f << 2 << 115 << QStringList({"1.2878", "1.2896", "1.2913", "1.2938"});
        QTest::newRow("a penny stock, 463 high, price scale")
            << 0.0012f << 0.0030f << 2 << 463
            << QStringList({"0.00120", "0.00133", "0.00146", "0.00160", "0.00173", "0.00186", "0.00199", "0.00213",
                            "0.00226", "0.00239", "0.00252", "0.00265", "0.00279", "0.00300"});
        // A short pane of millionths: "0.00001" would stand a sixth of the
        // spacing off its line, where the exponent form fits.
        QTest::newRow("millionths, 45 high, price scale")
            << 0.000012f << 0.000030f << 2 << 45 << QStringList({"1.2e-05", "3.0e-05"});
        QTest::newRow("millionths, 60 high, price scale")
            << 0.000012f << 0.000030f << 2 << 60 << QStringList({"1.2e-05", "3.0e-05"});
        QTest::newRow("millionths, 80 high, price scale")
            << 0.000012f << 0.000030f << 2 << 80 << QStringList({"1.2e-05", "2.0e-05", "3.0e-05"});
        QTest::newRow("millionths, 463 high, price scale")
            << 0.000012f << 0.000030f << 2 << 463
            << QStringList({"1.20e-05", "1.33e-05", "1.46e-05", "1.60e-05", "1.73e-05", "1.86e-05", "1.99e-05",
                            "2.13e-05", "2.26e-05", "2.39e-05", "2.52e-05", "2.65e-05", "2.79e-05", "3.00e-05"});
        QTest::newRow("12.5 to 13.1, 115 high, price scale")
            << 12.5f << 13.1f << 2 << 115 << QStringList({"12.50", "12.68", "12.85", "13.10"});
        QTest::newRow("150 to 180, 115 high, price scale")
            << 150.0f << 180.0f << 2 << 115 << QStringList({"150.00", "158.87", "167.74", "180.00"});
    }
    void scaleNumbersShareOneForm()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, decimals);
        QFETCH(int, height);
        QFETCH(QStringList, numbers);
        CommonData common;
        IndicatorLayer layer;
        setUpScale(layer, common, min, max, height);
        const QFontMetrics metrics(common.font());
        QCOMPARE(layer.scaleNumbers(decimals, metrics), numbers);
    }

    // A number that would lie under a level's badge is left out: the badge
    // shows the value there.
    void scaleNumbersMakeWayForBadges()
    {
        CommonData common;
        IndicatorLayer layer;
        setUpScale(layer, common, 0.0f, 68.0f);
        // The number 23.12 stands on row 62, its text reaching up about ten
        // rows; a badge at 30 takes rows 50 to 63.
        layer.setMarginBadges({30.0f});
        RecordingDevice device(QSize(145, 100));
        drawMarginOn(layer, device);
        QStringList drawn;
        for (const RecordingDevice::Text &text : device.texts)
            drawn << text.text;
        QCOMPARE(drawn, QStringList({"0", "68"}));
        // Its tick stays.
        QCOMPARE(device.lines.size(), 3);
    }

    // A badge stands beside its value's row, its level: one that would
    // cover the top number (the newest close at the top of the price scale)
    // reaches down from the top edge and the top number gives way to it, as
    // the others do. A value beyond the scale has no badge; the top number
    // stands then.
    void topNumberGivesWayToABadge_data()
    {
        QTest::addColumn<float>("badge");
        QTest::addColumn<int>("baseline"); // of the badge's text; 0: no badge
        QTest::addColumn<bool>("topStands");
        QTest::newRow("at the top") << 68.0f << 11 << false;
        QTest::newRow("near the top") << 66.0f << 11 << false;
        QTest::newRow("in the middle") << 30.0f << 61 << true;
        QTest::newRow("above the scale, out of sight") << 90.0f << 0 << true;
    }

    void topNumberGivesWayToABadge()
    {
        QFETCH(float, badge);
        QFETCH(int, baseline);
        QFETCH(bool, topStands);
        CommonData common;
        IndicatorLayer layer;
        setUpScale(layer, common, 0.0f, 68.0f);
        layer.setMarginBadges({badge});
        RecordingDevice numbers(QSize(145, 100));
        drawMarginOn(layer, numbers);
        bool top = false;
        for (const RecordingDevice::Text &text : numbers.texts) {
            if (text.text == "68" && qRound(text.at.y()) == 12)
                top = true;
        }
        QCOMPARE(top, topStands);
        RecordingDevice device(QSize(145, 100));
        {
            QPainter painter(&device);
            layer.drawHighlightedMarginValue(&painter, badge, Qt::blue, Qt::white);
        }
        if (baseline == 0) {
            QVERIFY(device.texts.isEmpty());
            return;
        }
        QCOMPARE(device.texts.size(), 1);
        QCOMPARE(device.texts.first().text, QString::number(badge));
        QCOMPARE(qRound(device.texts.first().at.y()), baseline);
    }

    // A badge's text stands whole inside the view: as the value reads with
    // six digits where that fits, else shortened as the scale's numbers
    // are, an exponent form keeping its form. It reads as the numbers of
    // the scale beside it do, in one form with them, and names its value as
    // finely as they tell theirs apart, never as a value another number
    // stands for.
    void badgeTextFitsTheView_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("price"); // the price chart's scale, else an indicator's
        QTest::addColumn<float>("min"); // of the scale; NaN: the value in its middle
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("height");
        const float middle = qQNaN();
        QTest::newRow("a price") << 12.5f << "12.5" << false << middle << middle << 100;
        QTest::newRow("a level") << 70.0f << "70" << false << middle << middle << 100;
        QTest::newRow("a penny stock") << 0.0021f << "0.0021" << false << middle << middle << 100;
        QTest::newRow("six digits") << 1.28781f << "1.28781" << false << middle << middle << 100;
        QTest::newRow("millionths, four digits")
            << 1.822e-05f << "1.82e-05" << true << 1.2e-05f << 3.0e-05f << 100;
        QTest::newRow("millionths, five digits")
            << 8.4615e-05f << "8.46e-05" << true << 8.0e-05f << 9.0e-05f << 100;
        QTest::newRow("negative millionths")
            << -8.4615e-05f << "-8.5e-05" << false << -1.2e-04f << -2.0e-05f << 100;
        QTest::newRow("ten-thousandths") << 0.000123456f << "0.00012" << false << middle << middle << 100;
        QTest::newRow("a negative accumulated volume") << -3589776.0f << "-3.59M" << false << middle << middle << 100;
        QTest::newRow("beyond trillions") << 3.0e18f << "3e18" << false << middle << middle << 100;
        QTest::newRow("negative billions") << -1.2345679e9f << "-1.23B" << false << middle << middle << 100;
        // A coin in ten-thousandths, whose scale the margin holds only in
        // exponent form: "0.00052" would lie above its top number.
        QTest::newRow("0.000515 among 0.000512 to 0.000519, 230 high")
            << 0.000515f << "5.150e-4" << true << 0.000512f << 0.000519f << 230;
        QTest::newRow("0.000515 among 0.000512 to 0.000519, 460 high")
            << 0.000515f << "5.150e-4" << true << 0.000512f << 0.000519f << 460;
        // A short pane of millionths reads in exponent form with its badge.
        for (int height : {45, 60, 80}) {
            QTest::addRow("2.98e-05 among 0.000012 to 0.000030, %d high", height)
                << 2.98e-05f << "2.98e-05" << true << 0.000012f << 0.000030f << height;
        }
        // Beside a "0", the scale's other numbers still tell its form, also
        // where the "0" is the top number.
        QTest::newRow("1.2e-06 among 0 to 1.8e-06, 400 high")
            << 1.2e-06f << "1.2e-06" << false << 0.0f << 1.8e-06f << 400;
        QTest::newRow("-2.6e-06 among -5.2e-06 to 0, 115 high")
            << -2.6e-06f << "-2.6e-06" << false << -5.2e-06f << 0.0f << 115;
        // Beside a scale whose exponents are written short, so is the badge.
        QTest::newRow("-1.647e-06 among -1.8e-06 to 0, 400 high")
            << -1.647e-06f << "-1.65e-6" << false << -1.8e-06f << 0.0f << 400;
        QTest::newRow("1.02e20 among 0 to 3e20, 400 high") << 1.02e20f << "1.02e20" << false << 0.0f << 3e20f << 400;
    }

    void badgeTextFitsTheView()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(bool, price);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, height);
        CommonData common;
        const std::unique_ptr<Layer> layer = scaleLayer(price);
        if (std::isnan(min)) {
            min = value - std::abs(value) - 1.0f;
            max = value + std::abs(value) + 1.0f;
        }
        setUpScale(*layer, common, min, max, height);
        RecordingDevice device(QSize(145, height));
        {
            QPainter painter(&device);
            layer->drawMarginValues(&painter);
            layer->drawHighlightedMarginValue(&painter, value, Qt::blue, Qt::white);
        }
        QVERIFY(device.texts.size() >= 2);
        const RecordingDevice::Text badge = device.texts.last();
        QCOMPARE(badge.text, text);
        const QFontMetrics metrics(common.font());
        const QRect ink = metrics.boundingRect(badge.text).translated(badge.at.toPoint());
        const int right = qMax(ink.right() + 1, qRound(badge.at.x()) + metrics.horizontalAdvance(badge.text));
        QVERIFY2(right <= 145, qPrintable(QString("%1 ends at %2").arg(badge.text).arg(right)));

        double read = 0.0;
        double place = 0.0;
        QChar form;
        QVERIFY(readNumber(badge.text, &read, &place, &form));
        double coarsest = 0.0;
        for (int i = 0; i + 1 < device.texts.size(); ++i) {
            const QString number = device.texts.at(i).text;
            double numberValue = 0.0;
            double numberPlace = 0.0;
            QChar numberForm;
            QVERIFY(readNumber(number, &numberValue, &numberPlace, &numberForm));
            if (numberValue == 0.0)
                continue; // nought reads alike in every form
            QVERIFY2(numberForm == form,
                     qPrintable(QString("the badge %1 beside the scale's %2").arg(badge.text, number)));
            coarsest = qMax(coarsest, numberPlace);
        }
        QVERIFY2(std::abs(read - double(value)) <= 0.5 * coarsest * (1.0 + 1e-6),
                 qPrintable(QString("%1 for %2 beside numbers to %3").arg(badge.text).arg(value).arg(coarsest)));
    }

    // A falling stock that closes at its low, the commonest new low: min
    // maps to the row just below the pane's last one, yet the newest
    // close's badge lies whole in the pane, just above its bottom edge, and
    // its level stands on a row in sight, beside the badge. The same for a
    // last stretch standing at the low.
    void newestCloseAtTheLowStandsInSight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("flat"); // of the newest bars, at the low
        for (int height : {115, 230, 463})
            QTest::addRow("falling to its low, %d high", height) << height << 0;
        for (int height : {115, 230})
            QTest::addRow("a last stretch at the low, %d high", height) << height << 12;
    }

    void newestCloseAtTheLowStandsInSight()
    {
        QFETCH(int, height);
        QFETCH(int, flat);
        CommonData common;
        CandleChartLayer layer;
        const QImage image = drawCandles(layer, common, fallingReader(40, flat), 40, height);
        QCOMPARE(layer.min(), 28.0f);
        QCOMPARE(layer.max(), 60.1f);
        const LevelAndBadge found = levelAndBadge(image);
        const QList<int> &badge = found.badge;
        QVERIFY2(badge.size() == 14 && badge.last() - badge.first() == 13,
                 qPrintable(QString("%1 rows of the badge in sight, from %2")
                                .arg(badge.size())
                                .arg(badge.isEmpty() ? -1 : badge.first())));
        QVERIFY2(found.white >= 10, "the badge shows its text");
        QVERIFY2(found.level >= badge.first() && found.level <= badge.last(),
                 qPrintable(QString("the level on row %1, the badge on rows %2 to %3")
                                .arg(found.level)
                                .arg(badge.first())
                                .arg(badge.last())));
    }

    // The newest close's badge stands where its level does, or not at all:
    // never at a row of the scale that is not its price. Near the top it
    // stays beside its level and the top number gives way to it, as the
    // bottom number does at the low; scrolled back so that the close lies
    // beyond the shown range, neither its level nor its badge is in sight.
    // No scale number lies under the badge.
    void theNewestClosesBadgeMeetsItsLevel_data()
    {
        QTest::addColumn<float>("low"); // of the shown bars
        QTest::addColumn<float>("high");
        QTest::addColumn<float>("newest"); // close
        QTest::addColumn<bool>("scrolledBack"); // the newest bar beyond the view
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("inSight"); // the level and its badge
        QTest::newRow("near the top, 45 high") << 19.0f << 21.0f << 20.5f << false << 45 << true;
        QTest::newRow("millionths near the top, 45 high") << 1.2e-05f << 3.0e-05f << 2.98e-05f << false << 45 << true;
        QTest::newRow("millionths near the top, 463 high")
            << 1.2e-05f << 3.0e-05f << 2.98e-05f << false << 463 << true;
        QTest::newRow("on the top number, 45 high") << 19.0f << 21.0f << 21.0f << false << 45 << true;
        QTest::newRow("on the bottom number, 45 high") << 19.0f << 21.0f << 19.0f << false << 45 << true;
        QTest::newRow("in the middle, 115 high") << 55.0f << 61.0f << 58.0f << false << 115 << true;
        QTest::newRow("near the top, 30 high") << 19.0f << 21.0f << 20.5f << false << 30 << true;
        QTest::newRow("scrolled back, the close above the view")
            << 55.0f << 61.0f << 61.25f << true << 115 << false;
        QTest::newRow("scrolled back, the close below the view")
            << 55.0f << 61.0f << 54.8f << true << 115 << false;
        QTest::newRow("scrolled back, the close just above a 45-high view")
            << 19.0f << 21.0f << 21.2f << true << 45 << false;
        QTest::newRow("scrolled back, the close within the view")
            << 55.0f << 61.0f << 58.0f << true << 115 << true;
    }

    void theNewestClosesBadgeMeetsItsLevel()
    {
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(float, newest);
        QFETCH(bool, scrolledBack);
        QFETCH(int, height);
        QFETCH(bool, inSight);
        // 20 bars in view, swinging between the low and the high, then the
        // newest bar: in view, or after four more beyond it.
        auto *reader = new QVBexorData::Reader;
        const int swinging = scrolledBack ? 20 : 19;
        const int count = swinging + (scrolledBack ? 5 : 1);
        for (int i = 0; i < count; ++i) {
            const QDateTime day(QDate(2024, 1, 1).addDays(i), QTime(0, 0));
            const float open = i >= swinging ? newest : i % 2 ? high : low;
            const float close = i >= swinging ? newest : i % 2 ? low : high;
            reader->appendQuote(QVBexorData::Quote(day, open, qMax(open, close), qMin(open, close), close, 1000));
        }
        CommonData common;
        CandleChartLayer layer;
        const QVBexorData::ReaderH bars(reader);
        const QImage image = drawCandles(layer, common, bars, 20, height);
        QCOMPARE(layer.min(), low);
        QCOMPARE(layer.max(), high);
        const LevelAndBadge found = levelAndBadge(image);
        const QList<int> &badge = found.badge;
        if (!inSight) {
            QVERIFY2(found.level < 0 && badge.isEmpty(),
                     qPrintable(QString("a badge on %1 rows from %2 for %3 beyond the view, its level on row %4")
                                    .arg(badge.size())
                                    .arg(badge.isEmpty() ? -1 : badge.first())
                                    .arg(newest)
                                    .arg(found.level)));
            return;
        }
        QVERIFY2(badge.size() == 14 && badge.last() - badge.first() == 13,
                 qPrintable(QString("%1 rows of the badge in sight, from %2")
                                .arg(badge.size())
                                .arg(badge.isEmpty() ? -1 : badge.first())));
        QVERIFY2(found.white >= 10, "the badge shows its text");
        QVERIFY2(found.level >= badge.first() && found.level <= badge.last(),
                 qPrintable(QString("the level on row %1, the badge on rows %2 to %3")
                                .arg(found.level)
                                .arg(badge.first())
                                .arg(badge.last())));

        // The same paint, its texts recorded: the scale numbers, then the
        // badge's.
        RecordingDevice device(image.size());
        {
            QPainter painter(&device);
            layer.draw(&painter, QSize(image.width() - 45, height));
        }
        QVERIFY(!device.texts.isEmpty());
        const QFontMetrics metrics(common.font());
        for (int i = 0; i + 1 < device.texts.size(); ++i) {
            const RecordingDevice::Text &number = device.texts.at(i);
            const int baseline = qRound(number.at.y());
            QVERIFY2(baseline + metrics.descent() < badge.first() || baseline - metrics.ascent() > badge.last(),
                     qPrintable(QString("the number %1 on baseline %2 under the badge on rows %3 to %4")
                                    .arg(number.text)
                                    .arg(baseline)
                                    .arg(badge.first())
                                    .arg(badge.last())));
        }
    }

    void scaleNumbersFitTheMargin_data()
    {
        QTest::addColumn<bool>("price"); // the price chart's scale, else an indicator's
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("decimals"); // of every number; -1: not checked
        QTest::newRow("accumulated volume") << false << -3589776.0f << 250000.0f << 100 << -1;
        QTest::newRow("millions") << false << 0.0f << 12345678.0f << 100 << -1;
        QTest::newRow("hundred thousands") << false << -358977.0f << 999999.0f << 100 << -1;
        QTest::newRow("billions") << false << -2.5e9f << 7.25e9f << 100 << -1;
        QTest::newRow("trillions") << false << 1.0e12f << 9.87e13f << 100 << -1;
        QTest::newRow("beyond trillions") << false << -1.0e18f << 3.0e18f << 100 << -1;
        QTest::newRow("thousands with decimals") << false << 9000.5f << 9999.99f << 100 << -1;
        // A script may set any finite max and min; their distance may not
        // be one, and the numbers between them are still numbers.
        QTest::newRow("the whole float range") << false << -3.4e38f << 3.4e38f << 100 << -1;
        // The price scale: two decimals as prices are quoted, else the fewest
        // more that tell neighbours apart, are no coarser than their spacing
        // and put each number within a tenth of the spacing of its line (0.5
        // to 0.6 in lines 0.034 apart takes a third); a pane below 34 pixels
        // shows max alone, told from min.
        const struct
        {
            const char *name;
            float min;
            float max;
            int decimals[4]; // at the heights below
        } prices[] = {
            {"penny stock", 0.0012f, 0.0030f, {4, 4, 5, 5}},
            {"currency pair in a week", 1.2878f, 1.2938f, {3, 3, 4, 5}},
            {"0.5 to 0.6", 0.5f, 0.6f, {2, 3, 3, 3}},
            {"12.5 to 13.1", 12.5f, 13.1f, {2, 2, 2, 3}},
            {"150 to 180", 150.0f, 180.0f, {2, 2, 2, 2}},
            {"10000 to 40000", 10000.0f, 40000.0f, {1, 1, 1, 1}},
        };
        const int heights[] = {30, 100, 250, 700};
        for (const auto &row : prices) {
            for (int k = 0; k < 4; ++k) {
                QTest::addRow("price, %s, %d high", row.name, heights[k])
                    << true << row.min << row.max << heights[k] << row.decimals[k];
            }
        }
        for (int height : {45, 60, 80})
            QTest::addRow("price, millionths, %d high", height) << true << 0.000012f << 0.000030f << height << -1;
        // A pane of tiny values from 0 (the ATR or a deviation of a coin):
        // its zero is no wider than the others' form lets it be, and a short
        // pane reads in the exponent form of the price scale above it.
        for (int height : {400, 680})
            QTest::addRow("tiny from 0 to 1.8e-06, %d high", height) << false << 0.0f << 1.8e-06f << height << -1;
        for (int height : {45, 60}) {
            QTest::addRow("tiny from 0 to 5.2e-06, %d high", height) << false << 0.0f << 5.2e-06f << height << -1;
            QTest::addRow("price, tiny from 0 to 5.2e-06, %d high", height)
                << true << 0.0f << 5.2e-06f << height << -1;
        }
        QTest::newRow("tiny from 0 to 5.2e-06, 30 high") << false << 0.0f << 5.2e-06f << 30 << -1;
        QTest::newRow("tiny across 0, 400 high") << false << -3e-07f << 1.2e-06f << 400 << -1;
        QTest::newRow("0 to a billion, 400 high") << false << 0.0f << 1.0e9f << 400 << -1;
        // Tiny values on a tall pane, or negative ones, need a place more
        // than the margin holds with the exponent's sign and leading zero:
        // the whole scale is written with the exponent short ("-1.65e-6").
        for (int height : {460, 680})
            QTest::addRow("tiny across 0, %d high", height) << false << -3e-07f << 1.2e-06f << height << -1;
        QTest::newRow("price, tiny across 0, 680 high") << true << -3e-07f << 1.2e-06f << 680 << -1;
        QTest::newRow("tiny to 0, 400 high") << false << -1.8e-06f << 0.0f << 400 << -1;
        QTest::newRow("tiny around 0, 800 high") << false << -5e-08f << 5e-08f << 800 << -1;
        QTest::newRow("tiny, all negative, 400 high") << false << -2e-05f << -1e-05f << 400 << -1;
        QTest::newRow("price, tiny, all negative, 400 high") << true << -2e-05f << -1e-05f << 400 << -1;
        QTest::newRow("0 to 3e20, 400 high") << false << 0.0f << 3e20f << 400 << -1;
    }

    // Every scale number lies whole in the 45-pixel margin, its ink
    // included, reads apart from its neighbours, in the one form of all the
    // scale's numbers (a zero reads alike in every form), and reads back as
    // the value it stands for: an indicator's within half a percent of the
    // scale's largest size, a price as that value rounded to its decimals,
    // and either within a tenth of the spacing.
    void scaleNumbersFitTheMargin()
    {
        QFETCH(bool, price);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, height);
        QFETCH(int, decimals);
        CommonData common;
        const std::unique_ptr<Layer> layer = scaleLayer(price);
        setUpScale(*layer, common, min, max, height);
        RecordingDevice device(QSize(145, height));
        drawMarginOn(*layer, device);
        QCOMPARE(device.texts.size(), height / 34 + 1);
        const QFontMetrics metrics(common.font());
        const double step = (double(max) - double(min)) / (height / 34.0);
        const double size = qMax(std::abs(double(min)), std::abs(double(max)));
        QString below;
        QString formed; // the first number that shows the scale's form
        for (const RecordingDevice::Text &text : device.texts) {
            QVERIFY2(text.text != below, qPrintable(QString("%1 twice in a row").arg(text.text)));
            below = text.text;
            double number = 0.0;
            double place = 0.0;
            QChar form;
            QVERIFY2(readNumber(text.text, &number, &place, &form), qPrintable(text.text));
            if (number != 0.0) {
                QChar scaleForm = form;
                if (!formed.isEmpty())
                    readNumber(formed, &number, &place, &scaleForm);
                else
                    formed = text.text;
                QVERIFY2(form == scaleForm, qPrintable(QString("%1 beside %2").arg(text.text, formed)));
            }
            const int baseline = qRound(text.at.y());
            const double value =
                baseline == 12 ? double(max) : double(min) + step * ((height - 4 - baseline) / 34);
            const QRect ink = metrics.boundingRect(text.text).translated(text.at.toPoint());
            const int right = qMax(ink.right() + 1, qRound(text.at.x()) + metrics.horizontalAdvance(text.text));
            QVERIFY2(right <= 145, qPrintable(QString("%1 ends at %2").arg(text.text).arg(right)));
            QString digits = text.text;
            double unit = 1.0;
            const QString units = "KMBT";
            if (units.contains(digits.right(1))) {
                unit = std::pow(1000.0, units.indexOf(digits.right(1)) + 1);
                digits.chop(1);
            }
            bool ok = false;
            const double read = digits.toDouble(&ok) * unit;
            QVERIFY2(ok, qPrintable(text.text));
            const int places = digits.contains('.') ? digits.size() - 1 - digits.indexOf('.') : 0;
            if (decimals >= 0)
                QVERIFY2(places == decimals, qPrintable(QString("%1 for %2 decimals").arg(text.text).arg(decimals)));
            double tolerance = price ? 0.5 * std::pow(10.0, -places) + 1e-6 * size : 0.005 * size;
            tolerance = qMin(tolerance, 0.1 * step * (1.0 + 1e-6));
            QVERIFY2(std::abs(read - value) <= tolerance,
                     qPrintable(QString("%1 for %2").arg(text.text).arg(value, 0, 'g', 10)));
        }
    }

    // Scale numbers stand on their lines (scaleFaults) in narrow bands of
    // prices and indicators, positive and negative: as many significant
    // digits as the margin holds, and where even its widest form cannot tell
    // the lines apart, fewer numbers, each on its own line, none beyond the
    // band ("1.08e-05" over a band ending at 1.07537e-05 was).
    void narrowBandNumbersStandOnTheirLines_data()
    {
        addScaleColumns();
        const QList<int> sweep = heights(60, 1200, 13, {681, 1200});
        QTest::newRow("a coin's narrow band, price")
            << true << 1.07117e-5f << 1.07537e-5f << heights(60, 1200, 1) << false << false;
        QTest::newRow("a coin's narrow band, indicator")
            << false << 1.07117e-5f << 1.07537e-5f << heights(60, 1200, 1) << false << false;
        QTest::newRow("a narrow band of billionths") << false << 1.0021e-9f << 1.0063e-9f << sweep << false << false;
        QTest::newRow("a narrow band of a dollar, price") << true << 0.50117f << 0.50537f << sweep << false << false;
        QTest::newRow("a narrow band of a hundred, price") << true << 100.117f << 100.537f << sweep << false << false;
        QTest::newRow("a narrow band of a million") << false << 1001170.0f << 1005370.0f << sweep << false << false;
        QTest::newRow("a narrow band below 0") << false << -1.07537e-5f << -1.07117e-5f << sweep << false << false;
        QTest::newRow("tiny and negative") << false << -2e-05f << -1e-05f << sweep << false << false;
        QTest::newRow("-1e-10 to -5e-11, 400 high") << false << -1e-10f << -5e-11f << QList<int>{400} << false << false;
    }

    void narrowBandNumbersStandOnTheirLines() { numbersStandOnTheirLines(); }

    // Tiny values around 0 whose grid passes a float remainder away from it
    // (-4.4e-10 on a scale stepping 7.5e-8 at 681 high): that line reads
    // "0", and its remainder, the widest number of the scale, does not cut
    // the others to two digits and a half step off their lines, also where
    // the number gives way to a zero level's badge.
    void numbersBesideZeroStandOnTheirLines_data()
    {
        addScaleColumns();
        const QList<int> sweep = heights(60, 1200, 13, {681, 800, 900, 1200});
        for (bool badge : {false, true}) {
            const char *with = badge ? ", zero level" : "";
            QTest::addRow("tiny across 0%s", with) << false << -3e-07f << 1.2e-06f << sweep << badge << true;
            QTest::addRow("billionths across 0%s", with) << false << -1.3e-08f << 2.5e-09f << sweep << badge << false;
            QTest::addRow("billionths around 0%s", with) << false << -4.8e-09f << 2e-09f << sweep << badge << false;
            QTest::addRow("hundredths across 0%s", with) << false << -0.0213f << 0.0517f << sweep << badge << true;
            QTest::addRow("ones across 0%s", with) << false << -7.3f << 3.1f << sweep << badge << true;
            QTest::addRow("billions across 0%s", with) << false << -4.1e8f << 1.3e9f << sweep << badge << true;
        }
        // A fourth significant digit the margin cannot hold beside a sign.
        QTest::newRow("tiny across 0, 1200 high") << false << -3e-07f << 1.2e-06f << QList<int>{1200} << false << false;
    }

    void numbersBesideZeroStandOnTheirLines() { numbersStandOnTheirLines(); }

    // Sub-dollar prices in lines a cent or more apart stand on their lines
    // too: 0.436 to 0.878 at 1,091 high read "0.44 0.45 0.46 0.48", up to a
    // third of a step off, where "0.436" fits the margin.
    void subDollarNumbersStandOnTheirLines_data()
    {
        addScaleColumns();
        const QList<int> sweep = heights(60, 1200, 13, {1091});
        QTest::newRow("a sub-dollar price") << true << 0.436f << 0.878f << heights(60, 1200, 1) << false << true;
        QTest::newRow("0.5 to 0.6, price") << true << 0.5f << 0.6f << sweep << false << true;
        QTest::newRow("12.5 to 13.1, price") << true << 12.5f << 13.1f << sweep << false << true;
        QTest::newRow("a sub-dollar indicator") << false << 0.436f << 0.878f << sweep << false << true;
    }

    void subDollarNumbersStandOnTheirLines() { numbersStandOnTheirLines(); }

    // Everyday scales keep every number on its line as before.
    void everydayNumbersStandOnTheirLines_data()
    {
        addScaleColumns();
        const QList<int> sweep = heights(60, 1200, 13);
        QTest::newRow("150 to 180, price") << true << 150.0f << 180.0f << sweep << false << true;
        QTest::newRow("a penny stock, price") << true << 0.0012f << 0.0030f << sweep << false << true;
        QTest::newRow("an oscillator") << false << 0.0f << 100.0f << sweep << false << true;
        QTest::newRow("an oscillator, zero level") << false << -100.0f << 100.0f << sweep << true << true;
        QTest::newRow("millions") << false << 1000000.0f << 44290000.0f << sweep << false << true;
        QTest::newRow("negative prices") << false << -130.0f << -100.0f << sweep << false << true;
        QTest::newRow("1e19") << false << 1.0e19f << 3.7e19f << sweep << false << true;
    }

    void everydayNumbersStandOnTheirLines() { numbersStandOnTheirLines(); }

    void grid()
    {
        CommonData common;
        GridLayer grid;
        grid.setCommonData(&common);
        RecordingDevice device(QSize(65, 100));
        QPainter painter(&device);
        grid.draw(&painter, QSize(65, 100));
        painter.end();
        QList<QLineF> expected;
        for (int x : {0, 32, 64})
            expected << QLineF(x, 0, x, 100);
        for (int y : {100, 66, 32})
            expected << QLineF(0, y, 65, y);
        QCOMPARE(device.lines, expected);
    }

    void onePixelPensAreCosmetic()
    {
        CommonData common;
        common.setThreeD(false);
        common.setPointerInfoMode(true);
        PenDevice device;
        QPainter painter(&device);
        painter.scale(2.0, 2.0); // a high-density screen
        GridLayer grid;
        grid.setCommonData(&common);
        grid.draw(&painter, QSize(200, 100));
        CandleChartLayer candles;
        candles.setCommonData(&common);
        candles.setReader(dailyReader(50));
        candles.setWidth(200);
        candles.setHeight(100);
        candles.setRightMargin(45);
        candles.draw(&painter, QSize(155, 100));
        StubMA average;
        average.setCommonData(&common);
        average.setReader(dailyReader(50));
        average.setMaster(true);
        average.setWidth(200);
        average.setHeight(100);
        average.setNumberOfVisibleQuotes(50);
        average.start();
        average.draw(&painter);
        painter.end();
        QVERIFY(device.engine.pens.size() > 5);
        for (const QPen &pen : device.engine.pens) {
            if (pen.style() != Qt::NoPen && pen.widthF() <= 1.0)
                QVERIFY2(pen.isCosmetic(), qPrintable(pen.color().name()));
        }
    }

    void accessorsNeedAReader()
    {
        LineChartLayer layer;
        QVERIFY(layer.reader().isNull());
        QVERIFY_EXCEPTION_THROWN(layer.numberOfQuotes(), VTools::Error);
        QVERIFY_EXCEPTION_THROWN(layer.close(0), VTools::Error);
        const QVBexorData::ReaderH reader = dailyReader(3);
        layer.setReader(reader);
        layer.setReader(QVBexorData::ReaderH()); // ignored
        QCOMPARE(layer.numberOfQuotes(), 3);
        QCOMPARE(layer.close(), (QVector<float>{10.5f, 11.5f, 12.5f}));
        QCOMPARE(layer.typical(1), (12.5f + 10.0f + 11.5f) / 3.0f);
        QCOMPARE(layer.volume(2), qlonglong(1002));
    }
};

ORVANTA_APP_TEST_MAIN(TestLayers)
#include "tst_layers.moc"
