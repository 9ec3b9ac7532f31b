// The four draw forms of the built-in indicators, rendered into an image:
// what a user sees of each (level lines, the zero line, red volume bars,
// the scale taken from the indicator's own values).

#include "widgets/App.h"

#include "IndicatorTestSupport.h"

#include "indicators/DI.h"

#include "chart/CommonData.h"

#include "support/TestMain.h"

#include <QImage>
#include <QPainter>

using namespace IndicatorTest;

namespace {

const int Width = 240;
const int Height = 100;
const int Margin = 40;
const int Zoom = 4;

// Whether any pixel of the image's drawing area (the margin excluded) in
// rows `top` to `bottom` passes `test`.
template<typename Test>
bool anyPixel(const QImage &image, int top, int bottom, Test test)
{
    for (int y = qMax(top, 0); y <= qMin(bottom, image.height() - 1); ++y)
        for (int x = 0; x < Width - Margin; ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool yellowish(const QColor &c) { return c.red() > 150 && c.green() > 150 && c.blue() < 60; }
// Lines are antialiased: a one-pixel line on a pixel border lights two
// columns at half strength.
bool greenOnly(const QColor &c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }
bool redOnly(const QColor &c) { return c.red() > 100 && c.green() < 60 && c.blue() < 60; }

// The row of `value` in the layer's scale after drawing.
int rowOf(const QVBexorView::IndicatorLayer &layer, float value)
{
    int row = -1;
    layer.scale(Height).row(value, &row);
    return row;
}

} // namespace

class TestIndicatorDrawing : public QObject
{
    Q_OBJECT

private:
    QImage render(QVBexorView::IndicatorLayer &layer, bool master = true)
    {
        layer.setCommonData(&m_common);
        layer.setWidth(Width);
        layer.setHeight(Height);
        layer.setRightMargin(Margin);
        layer.setNumberOfVisibleQuotes((Width - Margin) / Zoom);
        layer.setMaster(master);
        QImage image(Width, Height, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        layer.draw(&painter);
        return image;
    }

    QVBexorView::CommonData m_common;

private slots:
    void initTestCase()
    {
        m_common.setZoom(Zoom);
        m_common.setPosition(0);
    }

    // Levels: the fixed scale 0 to 100 and a yellow line at each level.
    void levelsForm()
    {
        const auto rsi = run(QStringLiteral("RSI"), realReader());
        const QImage image = render(*rsi);
        QCOMPARE(rsi->max(), 100.0f);
        QCOMPARE(rsi->min(), 0.0f);
        for (float level : {70.0f, 30.0f}) {
            const int row = rowOf(*rsi, level);
            QVERIFY2(anyPixel(image, row, row, yellowish), qPrintable(QString::number(level)));
        }
        QVERIFY(!anyPixel(image, rowOf(*rsi, 50.0f), rowOf(*rsi, 50.0f), yellowish));
    }

    // Zero line: the scale of the main buffer's visible values and a green
    // line at 0 for MACD.
    void zeroLineForm()
    {
        const auto macd = run(QStringLiteral("MACD"), realReader());
        const QImage image = render(*macd);
        const QVector<float> &values = macd->buffer(QStringLiteral("MACD")).data;
        const int visible = (Width - Margin) / Zoom;
        QCOMPARE(macd->max(), QVBexorView::IndicatorLayer::calculateMax(values, 0, visible));
        QCOMPARE(macd->min(), QVBexorView::IndicatorLayer::calculateMin(values, 0, visible));
        QVERIFY(macd->min() < 0.0f && macd->max() > 0.0f);
        const int zero = rowOf(*macd, 0.0f);
        int greenColumns = 0;
        for (int x = 0; x < Width - Margin; ++x)
            greenColumns += greenOnly(image.pixelColor(x, zero)) ? 1 : 0;
        QVERIFY2(greenColumns > (Width - Margin) / 2, qPrintable(QString::number(greenColumns)));
    }

    // Volume: falling bars red, others green, scaled 0 to the largest
    // visible volume.
    void volumeForm()
    {
        const QVector<qint64> volumes{100, 100, 50, 200, 150, 300};
        const auto volume = run(QStringLiteral("Volume"), readerOf(flatBars(QVector<float>(6, 1.0f), volumes)));
        const QImage image = render(*volume);
        QCOMPARE(volume->max(), 300.0f);
        QCOMPARE(volume->min(), 0.0f);
        const int bottom = Height - 2;
        for (int bar = 0; bar < volumes.size(); ++bar) {
            const bool falling = bar == 2 || bar == 4;
            const QColor c = image.pixelColor(bar * Zoom, bottom);
            QVERIFY2(falling ? redOnly(c) : greenOnly(c), qPrintable(QStringLiteral("bar %1: %2").arg(bar).arg(c.name())));
        }
    }

    // Plain: the scale of the visible values; a master writes its margin.
    void plainForm()
    {
        const auto sma = run(QStringLiteral("SMA"), realReader(), {{QStringLiteral("Period"), 5}});
        const QImage image = render(*sma);
        QVERIFY(sma->max() > 100.0f); // the closes' scale, not the 0 to 100 of init()
        QVERIFY(anyPixel(image, 0, Height - 1, greenOnly));
        bool marginText = false;
        for (int y = 0; y < Height && !marginText; ++y)
            for (int x = Width - Margin + 1; x < Width; ++x)
                marginText = marginText || image.pixelColor(x, y) != QColor(Qt::black);
        QVERIFY(marginText);
    }

    // An indicator whose visible values all stand at one value (the MACD of
    // a series that stands still, its Momentum at 100, zero volumes) draws
    // them on the middle row of its pane.
    void aFlatIndicatorDrawsOnTheMiddleRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("columns"); // lit on the middle row, at least
        QTest::newRow("MACD at 0") << "MACD" << 0.0f << (Width - Margin) / 2;
        QTest::newRow("Momentum at 100") << "Momentum" << 100.0f << (Width - Margin) / 2;
        // A bar of no volume is a dot on the zero row.
        QTest::newRow("Volume of none") << "Volume" << 0.0f << (Width - Margin) / Zoom;
    }

    void aFlatIndicatorDrawsOnTheMiddleRow()
    {
        QFETCH(QString, name);
        QFETCH(float, value);
        QFETCH(int, columns);
        const auto indicator = run(name, readerOf(flatBars(QVector<float>(200, 10.0f))),
                                   {{QStringLiteral("Period"), 10}});
        m_common.setPosition(100); // past the warm-up
        const QImage image = render(*indicator);
        m_common.setPosition(0);
        QCOMPARE(indicator->max(), value);
        QCOMPARE(indicator->min(), value);
        int lit = 0;
        for (int x = 0; x < Width - Margin; ++x)
            lit += image.pixelColor(x, Height / 2) != QColor(Qt::black) ? 1 : 0;
        QVERIFY2(lit >= columns, qPrintable(QString::number(lit)));
        QVERIFY(!anyPixel(image, 0, Height / 2 - 3, [](const QColor &c) { return c != QColor(Qt::black); }));
    }

    // DI scales itself from its own buffers also where it is not the master.
    void directionalScalesItselfWhenNotMaster()
    {
        const auto di = run(QStringLiteral("DI"), realReader());
        render(*di, false);
        const int visible = (Width - Margin) / Zoom;
        const float top = qMax(QVBexorView::IndicatorLayer::calculateMax(di->buffer(QStringLiteral("+DI")).data, 0, visible),
                               QVBexorView::IndicatorLayer::calculateMax(di->buffer(QStringLiteral("-DI")).data, 0, visible));
        QCOMPARE(di->max(), top);
        QVERIFY(di->max() < 1.0f);
    }
};

ORVANTA_APP_TEST_MAIN(TestIndicatorDrawing)
#include "tst_indicatordrawing.moc"
