// How the oscillators, bands and range indicators draw: the order of level
// lines and margin values in each draw form, the fixed scales that the
// level forms keep, the level lines and the red falling bars as painted.

#include "widgets/App.h"

#include "BarsFixture.h"

#include "chart/ChartTestSupport.h"

#include "chart/CommonData.h"
#include "indicators/AO.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/DPO.h"
#include "indicators/DeMarker.h"
#include "indicators/MedianPrice.h"
#include "indicators/OsMA.h"

#include "support/TestMain.h"

using namespace IndicatorTest;
using QVBexorView::CommonData;
using QVBexorView::IndicatorLayer;

namespace {

constexpr int Width = 245;
constexpr int Height = 100;
constexpr int Visible = 20;
constexpr int First = 100; // the first visible bar

// Lays `layer` out as its pane would: zoom 10, bars 100 to 119 of the real bars.
void layOut(IndicatorLayer &layer, CommonData &common, bool master)
{
    common.setZoom(10);
    common.setPosition(First);
    layer.setCommonData(&common);
    layer.setReader(realBars());
    layer.setMaster(master);
    layer.setWidth(Width);
    layer.setHeight(Height);
    layer.setRightMargin(45);
    layer.setNumberOfVisibleQuotes(Visible);
    layer.init();
    layer.start();
}

QImage render(IndicatorLayer &layer)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    layer.draw(&painter);
    return image;
}

// 300 daily bars of a coin whose closes swing between 8e-6 and 2.2e-5, in
// waves of changing length; each bar opens at the close before.
QVBexorData::ReaderH coinBars()
{
    QVector<Bar> bars;
    float previous = 1.5e-5f;
    for (int i = 0; i < 300; ++i) {
        const double wave = std::sin(i * 0.11) * 0.7 + std::sin(i * 0.037 + 1.0) * 0.3;
        const float close = float(1.5e-5 + 7e-6 * wave);
        bars.append({previous, qMax(previous, close) * 1.01f, qMin(previous, close) * 0.99f, close});
        previous = close;
    }
    return readerOf(bars);
}

} // namespace

class TestDrawForms : public QObject
{
    Q_OBJECT

private slots:
    void levelsAndMarginValuesInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("before"); // level values drawn before the margin values
        QTest::addColumn<QStringList>("after");  // and after them
        QTest::newRow("plain") << "MedianPrice" << QStringList() << QStringList();
        QTest::newRow("zero line") << "DPO" << QStringList{"0"} << QStringList();
        QTest::newRow("zero line at 100") << "Momentum" << QStringList{"100"} << QStringList();
        QTest::newRow("zero line after the margin values") << "AO" << QStringList() << QStringList{"0"};
        QTest::newRow("two buffers, after the margin values") << "OVPriceChange" << QStringList() << QStringList{"0"};
        QTest::newRow("gaps: zero line") << "OVZelnar" << QStringList{"0"} << QStringList();
        QTest::newRow("levels") << "DeMarker" << QStringList() << QStringList{"0.7", "0.3"};
        QTest::newRow("levels, margin values first") << "Stochastic" << QStringList() << QStringList{"80", "20"};
        QTest::newRow("Williams %R levels") << "WilliamsPR" << QStringList() << QStringList{"-20", "-80"};
        QTest::newRow("CCI's three levels") << "CCI" << QStringList() << QStringList{"0", "-100", "100"};
    }

    void levelsAndMarginValuesInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const QStringList levelsBefore = before;
        const QStringList levelsAfter = after;
        for (bool master : {true, false}) {
            // Not the master, a layer draws in its pane's scale.
            CommonData common;
            ChartTest::FixedView pane(&common, false);
            pane.setRange(-150.0f, 150.0f);
            std::unique_ptr<IndicatorLayer> layer(QVBexorView::IndicatorFactory::create(name));
            QVERIFY2(layer, qPrintable(name));
            layer->setParent(&pane);
            layOut(*layer, common, master);
            ChartTest::RecordingDevice device(QSize(Width, Height));
            QPainter painter(&device);
            layer->draw(&painter);
            painter.end();
            QStringList texts;
            for (const auto &text : device.texts)
                texts << text.text;
            // A level beyond the scale the layer draws in shows no value,
            // its line being out of sight too.
            const auto inSight = [&](const QStringList &levels) {
                QStringList shown;
                for (const QString &level : levels) {
                    if (level.toFloat() >= layer->min() && level.toFloat() <= layer->max())
                        shown << level;
                }
                return shown;
            };
            const QStringList before = inSight(levelsBefore);
            const QStringList after = inSight(levelsAfter);
            // The level values come first or last, the margin values between.
            QCOMPARE(texts.mid(0, before.size()), before);
            QCOMPARE(texts.mid(texts.size() - after.size()), after);
            const QStringList margins = texts.mid(before.size(), texts.size() - before.size() - after.size());
            QCOMPARE(margins.isEmpty(), !master);
        }
    }

    void levelFormsKeepTheirFixedScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("min");
        QTest::newRow("DeMarker") << "DeMarker" << 1.0f << 0.0f;
        QTest::newRow("Stochastic") << "Stochastic" << 100.0f << 0.0f;
        QTest::newRow("WilliamsPR") << "WilliamsPR" << 0.0f << -100.0f;
    }

    void levelFormsKeepTheirFixedScale()
    {
        QFETCH(QString, name);
        QFETCH(float, max);
        QFETCH(float, min);
        CommonData common;
        std::unique_ptr<IndicatorLayer> layer(QVBexorView::IndicatorFactory::create(name));
        QVERIFY2(layer, qPrintable(name));
        layOut(*layer, common, true);
        const QImage image = render(*layer);
        QCOMPARE(layer->max(), max);
        QCOMPARE(layer->min(), min);
        // Each level is a yellow line across the drawing area.
        for (const char *level : {"LevelUp", "LevelDown"}) {
            int row = 0;
            QVERIFY(layer->scale(Height).row(layer->parameters().value(level), &row));
            int yellow = 0;
            for (int x = 0; x < Width - 45; ++x) {
                const QRgb pixel = image.pixel(x, row);
                yellow += qRed(pixel) > 150 && qGreen(pixel) > 150 && qBlue(pixel) < 60 ? 1 : 0;
            }
            QVERIFY2(yellow > (Width - 45) * 3 / 4, level);
        }
    }

    void plainScalesOnTheVisibleBars()
    {
        CommonData common;
        QVBexorView::MedianPrice median;
        layOut(median, common, true);
        render(median);
        const QVector<float> &data = median.buffer("MedianPrice").data;
        const auto visible = data.mid(First, Visible);
        QCOMPARE(median.max(), *std::max_element(visible.cbegin(), visible.cend()));
        QCOMPARE(median.min(), *std::min_element(visible.cbegin(), visible.cend()));
    }

    void zeroLineCrossesThePane()
    {
        CommonData common;
        QVBexorView::DPO dpo;
        layOut(dpo, common, true);
        const QImage image = render(dpo);
        QVERIFY(dpo.min() < 0.0f && dpo.max() > 0.0f);
        int row = 0;
        QVERIFY(dpo.scale(Height).row(0.0f, &row));
        // rgb(255, 64, 0) at alpha 192 over black.
        int orange = 0;
        for (int x = 0; x < Width - 45; ++x) {
            const QRgb pixel = image.pixel(x, row);
            orange += qAbs(qRed(pixel) - 192) < 30 && qAbs(qGreen(pixel) - 48) < 30 && qBlue(pixel) < 30 ? 1 : 0;
        }
        QVERIFY(orange > (Width - 45) * 3 / 4);
    }

    // The OsMA pane of a coin, its zero level's badge beside the scale
    // numbers, 420 to 700 pixels high, over windows of its bars: each number
    // stands on its line. The zero line's number, a remainder away from 0
    // and hidden by the badge, would be the scale's widest and cut the
    // others to two digits, a tenth of a spacing or more off their lines.
    void coinOsMANumbersStandOnTheirLines_data()
    {
        QTest::addColumn<int>("position"); // the first bar in view
        for (int position : {29, 74, 101, 143, 170, 200, 218, 245})
            QTest::addRow("bars %d to %d", position, position + 19) << position;
    }

    void coinOsMANumbersStandOnTheirLines()
    {
        QFETCH(int, position);
        CommonData common;
        common.setZoom(10);
        common.setPosition(position);
        QVBexorView::OsMA osma;
        osma.setCommonData(&common);
        osma.setReader(coinBars());
        osma.setMaster(true);
        osma.setWidth(Width);
        osma.setRightMargin(45);
        osma.setNumberOfVisibleQuotes(Visible);
        osma.init();
        osma.start();
        const QFontMetrics metrics(common.font());
        QStringList faults;
        for (int height = 420; height <= 700; ++height) {
            osma.setHeight(height);
            ChartTest::RecordingDevice device(QSize(Width, height));
            {
                QPainter painter(&device);
                osma.draw(&painter);
            }
            // The zero level's badge comes before the numbers, where 0 is
            // in sight.
            ChartTest::RecordingDevice badge(QSize(Width, height));
            {
                QPainter painter(&badge);
                osma.drawHighlightedMarginValue(&painter, 0.0f, Qt::red, Qt::black);
            }
            const QList<ChartTest::RecordingDevice::Text> numbers = device.texts.mid(badge.texts.size());
            for (const QString &fault :
                 ChartTest::scaleNumberFaults(numbers, osma.min(), osma.max(), QSize(Width, height), metrics,
                                              badge.texts))
                faults << QString("%1 high: %2").arg(height).arg(fault);
            if (numbers.size() < height / 34 - 1)
                faults << QString("%1 high: %2 numbers").arg(height).arg(numbers.size());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.mid(0, 6).join("; "))));
    }

    void fallingHistogramBarsAreRed()
    {
        CommonData common;
        QVBexorView::AO ao;
        layOut(ao, common, true);
        const QImage image = render(ao);
        const QVBexorView::Buffer &buffer = ao.buffer("AO");
        int zero = 0;
        QVERIFY(ao.scale(Height).row(0.0f, &zero));
        int red = 0, green = 0;
        for (int k = 1; k < Visible; ++k) {
            int top = 0;
            QVERIFY(ao.scale(Height).row(buffer.data.at(First + k), &top));
            if (qAbs(top - zero) < 4)
                continue;
            const QRgb pixel = image.pixel(10 * k, (top + zero) / 2);
            if (buffer.barColors.contains(First + k)) {
                QVERIFY(qRed(pixel) > 200 && qGreen(pixel) < 60);
                ++red;
            } else {
                QVERIFY(qGreen(pixel) > 200 && qRed(pixel) < 60);
                ++green;
            }
        }
        QVERIFY(red > 0 && green > 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestDrawForms)
#include "tst_drawforms.moc"
