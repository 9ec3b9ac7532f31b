// The chart work area's picture, pixel for pixel: a few small scenes (3D
// and flat candles at several zooms, three indicator layers on the prices,
// an indicator pane, the grid, the date axis with and without week
// separators, the overview bar) are rendered whole into an image and
// compared with the pictures kept in data/workarea/. The painting of the
// views is tuned for speed; this is what holds it to the picture the user
// has always seen.
//
// The kept pictures were rendered with the fonts the program installs
// (Liberation in place of Arial) on the offscreen platform. After a
// deliberate change of the picture, run the test with
// ORVANTA_WRITE_WORKAREA_PICTURES set to a folder to write the new ones
// there (to the source tree's data/workarea/ when it is set but empty).

#include "widgets/App.h"

#include "chart/ChartResources.h"
#include "chart/ChartView.h"
#include "chart/CommonData.h"
#include "chart/ViewsContainer.h"
#include "indicators/IndicatorFactory.h"

#include "support/PriceWalk.h"
#include "support/TestMain.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <memory>

using QVBexorView::View;
using QVBexorView::ViewsContainer;

namespace {

QString pictureFolder()
{
    return TestSupport::sourcePath(QStringLiteral("tests/chart/data/workarea"));
}

// Where two pictures differ: the count of pixels and the first of them.
QString differences(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (a[x] == e[x])
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    if (count == 0)
        return QString();
    const QRgb a = actual.pixel(first);
    const QRgb e = expected.pixel(first);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): #%4, expected #%5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a, 8, 16, QLatin1Char('0'))
        .arg(e, 8, 16, QLatin1Char('0'));
}

} // namespace

class TestWorkAreaPixels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
    }

    void workAreaKeepsItsPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<int>("separator");
        QTest::addColumn<bool>("pane");
        QTest::addColumn<QSize>("size");

        QTest::newRow("3D candles, zoom 1") << "candles3d-zoom1" << 1 << true << int(View::NoSeparator) << false
                                               << QSize(300, 190);
        QTest::newRow("3D candles, zoom 1, week separators")
            << "candles3d-zoom1-weeks" << 1 << true << int(View::WeekSeparator) << false << QSize(300, 190);
        QTest::newRow("3D candles, zoom 3, indicator pane")
            << "candles3d-zoom3-pane" << 3 << true << int(View::NoSeparator) << true << QSize(300, 250);
        QTest::newRow("3D candles, zoom 7, week separators")
            << "candles3d-zoom7-weeks" << 7 << true << int(View::WeekSeparator) << false << QSize(220, 170);
        QTest::newRow("flat candles, zoom 2, month separators")
            << "candles-zoom2-months" << 2 << false << int(View::MonthSeparator) << false << QSize(220, 170);
    }

    // Rendered onto a background no part of the work area uses, so that a
    // pixel the work area stopped painting shows.
    void workAreaKeepsItsPicture()
    {
        QFETCH(QString, picture);
        QFETCH(int, zoom);
        QFETCH(bool, threeD);
        QFETCH(int, separator);
        QFETCH(bool, pane);
        QFETCH(QSize, size);

        ViewsContainer area;
        area.hideTestWidgets();
        area.resize(size);
        area.setReader(QVBexorData::ReaderH(TestSupport::priceWalk(600, 1985, QDate(2019, 1, 2))));
        area.show();
        QCoreApplication::processEvents();
        area.slotSetCandle();
        area.slotTriggerChartIndicators({QStringLiteral("SMA"), QStringLiteral("EMA"), QStringLiteral("WMA")});
        if (pane)
            area.slotTriggerNewIndicatorView({QStringLiteral("RSI")});
        area.commonData()->setThreeD(threeD);
        area.commonData()->setZoom(zoom);
        area.commonData()->setTimeSeparator(View::TimeSeparator(separator));
        area.setToActualDataPosition();
        QCoreApplication::processEvents();
        QCOMPARE(area.chartView()->indicatorLayers().size(), 3);

        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(255, 0, 255));
        area.render(&image);
        // A second frame paints the same.
        QImage again(area.size(), QImage::Format_ARGB32_Premultiplied);
        again.fill(QColor(0, 255, 0));
        area.render(&again);
        QCOMPARE(differences(again, image), QString());

        const QString path = pictureFolder() + QLatin1Char('/') + picture + QStringLiteral(".png");
        if (qEnvironmentVariableIsSet("ORVANTA_WRITE_WORKAREA_PICTURES")) {
            QString folder = qEnvironmentVariable("ORVANTA_WRITE_WORKAREA_PICTURES");
            if (folder.isEmpty())
                folder = pictureFolder();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(image.convertToFormat(QImage::Format_RGB32).save(folder + QLatin1Char('/') + picture + QStringLiteral(".png"), "PNG", 0));
            QSKIP("picture written");
        }
        QImage expected(path);
        QVERIFY2(!expected.isNull(), qPrintable(path));
        const QString found =
            differences(image.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

ORVANTA_APP_TEST_MAIN(TestWorkAreaPixels)
#include "tst_workareapixels.moc"
