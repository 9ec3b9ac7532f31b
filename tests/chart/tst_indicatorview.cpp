// The indicator pane: its master scale and labels, the guide of the price
// view's measuring tool, the close button and the pane's template element.

#include "widgets/App.h"

#include "chart/ChartResources.h"
#include "chart/IndicatorView.h"

#include "ChartTestSupport.h"
#include "ProbeIndicator.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QDomDocument>
#include <QMenu>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// Collects each layer's name in the pane's layer order, so the template tests can compare order as
// well as content.
QStringList indicatorNames(const View &view)
{
    QStringList names;
    for (IndicatorLayer *layer : view.indicatorLayers())
        names << layer->name();
    return names;
}

// A series indicator whose one buffer holds `values`, labelled `label`.
StubSeries *series(const QVector<float> &values, const QString &label)
{
    // The buffer is keyed "S", the key the other tests of StubSeries also fill.
    auto *layer = new StubSeries;
    layer->buffer("S").data = values;
    layer->setLabel(label);
    return layer;
}

// The vertical lines painted over the whole height of a pane `height` high.
QList<int> fullHeightColumns(const RecordingDevice &device, int height)
{
    QList<int> columns;
    for (const QLineF &line : device.lines) {
        // Keeps only vertical lines whose rounded ends are row 0 and row `height`, in either
        // order, so short ticks or partial strokes don't count as the measuring guide.
        if (line.x1() == line.x2() && qRound(qMin(line.y1(), line.y2())) == 0 &&
            qRound(qMax(line.y1(), line.y2())) == height)
            columns << qRound(line.x1());
    }
    return columns;
}

} // namespace

// Each test builds its own CommonData and pane, so no drawing state carries over between tests.
class TestIndicatorView : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test; the template tests expect the names StubMA and Probe to be known
    // when they read a template.
    void init() { installProbeFactory(); }
    // Installs an empty registry after every test, so one test's factory doesn't leak into the
    // next.
    void cleanup() { IndicatorRegistry::install({}, {}); }

    // The answering square counts as open: with the icon ending at column 255, presses answer for
    // x 208 to 254 and y 1 to 47, and the edge columns 207 and 255 and rows 0 and 48 do not.
    void closeButtonAnswersInItsSquare_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("closes");
        // W = 300 less the 45 columns of the value margin; the drawn icon is
        // 24 pixels wide and ends at the margin, the square that answers 48.
        QTest::newRow("left of the drawn icon") << QPoint(225, 10) << true;
        QTest::newRow("on the drawn icon") << QPoint(245, 5) << true;
        QTest::newRow("on the square's left edge") << QPoint(207, 10) << false;
        QTest::newRow("just inside the left edge") << QPoint(208, 10) << true;
        QTest::newRow("top row") << QPoint(225, 0) << false;
        QTest::newRow("bottom edge") << QPoint(225, 48) << false;
        QTest::newRow("just above the bottom edge") << QPoint(225, 47) << true;
        QTest::newRow("on the square's right edge") << QPoint(255, 10) << false;
        QTest::newRow("in the value margin") << QPoint(290, 5) << false;
        QTest::newRow("middle of the pane") << QPoint(150, 50) << false;
    }

    void closeButtonAnswersInItsSquare()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, closes);
        // The press points above assume a 48-pixel close icon, so the test checks that size before
        // relying on it.
        QCOMPARE(ChartResources::closeButton().size(), QSize(48, 48));
        CommonData common;
        QWidget workArea;
        // A QPointer turns null when the pane is deleted, which is how the test sees that a press
        // closed it.
        QPointer<IndicatorView> pane = new IndicatorView(&common, &workArea);
        pane->resize(300, 100);
        workArea.show();
        QVERIFY(pane->isVisible());

        QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, press);
        // Runs pending deleteLater requests now; without this the pane would still exist when
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (closes) {
            QVERIFY2(pane.isNull(), "the pane is deleted once back in the event loop");
        } else {
            QVERIFY(pane);
            QCOMPARE(pane->parentWidget(), &workArea);
            QVERIFY(pane->isVisible());
            // Deleting the pane through the pointer takes it out of workArea's children before
            // workArea is destroyed.
            delete pane;
        }
    }

    void contextMenuClosesThePane()
    {
        CommonData common;
        QWidget workArea;
        QPointer<IndicatorView> pane = new IndicatorView(&common, &workArea);
        // The menu must end with the properties submenu and then the Close action, which has no
        // shortcut.
        const QList<QAction *> actions = pane->contextMenu()->actions();
        QVERIFY(!actions.isEmpty());
        QCOMPARE(actions.last(), pane->closeAction());
        QCOMPARE(pane->closeAction()->text(), QString("&Close"));
        QVERIFY(pane->closeAction()->shortcut().isEmpty());
        QCOMPARE(actions.at(actions.size() - 2)->menu(), pane->propertiesMenu());
        pane->closeAction()->trigger();
        // Triggering Close detaches and hides the pane at once; the deletion itself waits for
        // posted events.
        QCOMPARE(pane->parentWidget(), nullptr);
        QVERIFY(pane->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pane.isNull());
    }

    // Each road is a way the pane may be painted. Only the live view with the pointer over the
    // pane may show the icon.
    void closeButtonShowsExactlyUnderThePointer_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("shown");
        QTest::newRow("pointer over the pane") << "over" << true;
        QTest::newRow("pointer beside the pane") << "beside" << false;
        QTest::newRow("pointer over the pane, picture grabbed") << "grab" << false;
        QTest::newRow("pointer over the pane, picture rendered") << "render" << false;
        // The pane's menu takes the pointer, which moves away; Escape closes
        // the menu, and no leave event comes.
        QTest::newRow("menu left with Escape, pointer away") << "menu" << false;
    }

    void closeButtonShowsExactlyUnderThePointer()
    {
        QFETCH(QString, road);
        QFETCH(bool, shown);
        CommonData common;
        common.setMarginBackgroundColor(Qt::blue);
        common.setMarginBackground2Color(Qt::blue);
        QWidget window;
        window.resize(400, 200);
        auto *pane = new IndicatorView(&common, &window);
        pane->setGeometry(0, 0, 300, 100);
        pane->setReader(dailyReader(20));
        window.show();
        // Waits until the window is on screen, so hover state and onScreen reflect a real paint.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The icon's dark red, drawn at opacity 0.8, in its 24-pixel square
        // in the top-right corner of the plot, left of the 45 columns of the
        // value margin.
        const QRect icon(300 - 45 - 24, 0, 24, 24);
        // Counts strongly red pixels (red above 100, green below 60, blue below red) in `area`,
        // bounds included.
        auto redIn = [](const QImage &image, const QRect &area) {
            int red = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    if (colour.red() > 100 && colour.green() < 60 && colour.blue() < colour.red())
                        ++red;
                }
            }
            return red;
        };

        // The window is 400 by 200 and the pane 300 by 100 at its origin, so (350, 150) is in the
        // window but beside the pane.
        const QPoint inside = pane->mapToGlobal(QPoint(150, 50));
        const QPoint beside = window.mapToGlobal(QPoint(350, 150));
        // The pointer comes from outside the window, as a user's does.
        QCursor::setPos(window.mapToGlobal(QPoint(-20, -20)));
        QCoreApplication::processEvents();
        QCursor::setPos(road == "beside" ? beside : inside);
        QCoreApplication::processEvents();
        QImage image;
        // grab() and render() paint off screen; even with the pointer over the pane, their
        // pictures must not show the icon.
        if (road == "grab") {
            image = pane->grab().toImage();
        } else if (road == "render") {
            image = QImage(pane->size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            pane->render(&image);
        } else {
            if (road == "menu") {
                QVERIFY(pane->underMouse());
                bool escaped = false;
                // The callback runs once the menu is modal: it moves the pointer away and presses
                // Escape, so no leave event reaches the pane.
                TestSupport::whenModalShows("QMenu", [&](QWidget *menu) {
                    QCursor::setPos(beside);
                    QTest::keyClick(menu, Qt::Key_Escape);
                    escaped = true;
                });
                // The right press opens the context menu and returns after Escape; `escaped`
                // confirms the callback ran.
                QTest::mousePress(pane, Qt::RightButton, Qt::NoModifier, QPoint(150, 50));
                QVERIFY(escaped);
            }
            image = onScreen(pane);
        }
        const int red = redIn(image, icon);
        // The icon square holds 576 pixels, so more than 100 red ones means the icon is drawn.
        QCOMPARE(red > 100, shown);
        // Every red pixel of the whole picture must lie in the icon square, so no other part of
        // the pane draws the icon.
        QCOMPARE(redIn(image, image.rect()), red);
    }

    void secondIndicatorDrawsOnTheMasterScale()
    {
        CommonData common;
        common.setZoom(10);
        IndicatorView pane(&common);
        // 245 less the 45-column margin leaves 200 columns, which at zoom 10 gives 20 bars.
        pane.resize(245, 120); // 20 bars
        pane.setReader(dailyReader(20));
        QVector<float> rising(20);
        QVector<float> small(20);
        for (int i = 0; i < 20; ++i) {
            rising[i] = 100.0f + i;
            small[i] = 1.0f;
        }
        StubSeries *master = series(rising, "First(1)");
        StubSeries *second = series(small, "Second(2)");
        pane.addIndicatorLayer(master);
        pane.addIndicatorLayer(second);
        // A layer with an empty label must add no text, so only two labels are expected below.
        pane.addIndicatorLayer(series(small, QString())); // no label, no text
        QVERIFY(master->isMaster());
        QVERIFY(!second->isMaster());
        // The master scale is still 0 until a paint computes it.
        QCOMPARE(pane.masterMax(), 0.0f);

        RecordingDevice device(pane.size());
        pane.render(&device);
        QCOMPARE(pane.masterMin(), 100.0f);
        QCOMPARE(pane.masterMax(), 119.0f);
        // The second indicator takes the master's 100..119 rather than its own 1..1, so both draw
        // on one scale.
        QCOMPARE(second->min(), 100.0f);
        QCOMPARE(second->max(), 119.0f);

        QStringList labels;
        QList<int> columns;
        for (const RecordingDevice::Text &text : device.texts) {
            // Labels end in "; ", which tells them apart from the scale numbers.
            if (text.text.endsWith("; ")) {
                labels << text.text;
                columns << qRound(text.at.x());
                QCOMPARE(qRound(text.at.y()), 20);
            }
        }
        QCOMPARE(labels, (QStringList{"First(1); ", "Second(2); "}));
        // Labels sit on baseline 20; the first starts at x 10, and the next starts where the first
        // one's advance ends.
        QCOMPARE(columns, (QList<int>{10, 10 + QFontMetrics(common.font()).horizontalAdvance("First(1); ")}));
    }

    // Without a reader the pane draws no indicator text and no measuring guide, even in cross
    // mode.
    void withoutReaderOnlyTheBaseViewPaints()
    {
        CommonData common;
        common.setCrossMode(true);
        common.setMousePosition(QPoint(40, 10));
        IndicatorView pane(&common);
        pane.resize(300, 100);
        pane.addIndicatorLayer(series({1, 2, 3}, "Label"));
        RecordingDevice device(pane.size());
        pane.render(&device);
        QVERIFY(device.texts.isEmpty());
        QVERIFY(fullHeightColumns(device, 100).isEmpty());
    }

    // The guide follows the pointer position stored in CommonData, not this widget's own mouse
    // events, and only in cross mode.
    void measuringGuideFollowsTheSharedPointer()
    {
        CommonData common;
        IndicatorView pane(&common);
        pane.resize(300, 100);
        pane.setReader(dailyReader(20));
        common.setMousePosition(QPoint(77, 40));
        RecordingDevice idle(pane.size());
        pane.render(&idle);
        QVERIFY(!fullHeightColumns(idle, 100).contains(77));

        common.setCrossMode(true);
        RecordingDevice measuring(pane.size());
        pane.render(&measuring);
        QVERIFY(fullHeightColumns(measuring, 100).contains(77));
    }

    // The first layer written becomes master again when read. Its Period 7 is applied before the
    // label is built, giving "MA(7)".
    void templateRoundTripKeepsOrderAndMaster()
    {
        CommonData common;
        IndicatorView written(&common);
        auto *first = new StubMA;
        first->parameters()["Period"] = 7.0f;
        written.addIndicatorLayer(first);
        written.addIndicatorLayer(new Probe);
        written.addIndicatorLayer(new StubMA);
        QDomDocument document;
        document.appendChild(written.domTemplateElement(document));
        QCOMPARE(document.documentElement().tagName(), QString("IndicatorView"));

        IndicatorView read(&common);
        read.setReader(dailyReader(10));
        // The reader is set before the template, so the layers read from it are set up with a
        // series.
        read.setDomTemplate(document.documentElement());
        QCOMPARE(indicatorNames(read), (QStringList{"StubMA", "Probe", "StubMA"}));
        QVERIFY(read.indicatorLayers().at(0)->isMaster());
        QVERIFY(!read.indicatorLayers().at(1)->isMaster());
        QCOMPARE(read.indicatorLayers().at(0)->parameters().value("Period"), 7.0f);
        QCOMPARE(read.indicatorLayers().at(0)->label(), QString("MA(7)"));
        QDomDocument again;
        again.appendChild(read.domTemplateElement(again));
        // Writing the read pane again must give identical XML, so reading loses nothing the writer
        // puts out.
        QCOMPARE(again.toString(), document.toString());
    }

    // Unknown names, an Indicator without a name, other elements, text and comments are all
    // skipped without error.
    void templateReadingSkipsWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("indicators");
        QTest::newRow("unknown between known")
            << "<IndicatorView><Indicator name=\"StubMA\"/><Indicator name=\"RSI\"/>"
               "<Indicator name=\"Probe\"/></IndicatorView>"
            << QStringList{"StubMA", "Probe"};
        QTest::newRow("only unknown: an empty pane")
            << "<IndicatorView><Indicator name=\"Nope\"/><Indicator/></IndicatorView>" << QStringList{};
        QTest::newRow("other elements and text")
            << "<IndicatorView><Type>Candle</Type>text<!-- note --><Indicator name=\"Probe\"/></IndicatorView>"
            << QStringList{"Probe"};
    }

    void templateReadingSkipsWhatItDoesNotKnow()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, indicators);
        QDomDocument document;
        QVERIFY(document.setContent(xml));
        CommonData common;
        IndicatorView pane(&common);
        pane.setDomTemplate(document.documentElement());
        QCOMPARE(indicatorNames(pane), indicators);
        // The properties menu gets one action per indicator read, so skipped entries leave no
        // action behind.
        QCOMPARE(pane.propertiesMenu()->actions().size(), indicators.size());
    }

    // The Probe records a sight each time it is initialised. Every sight must already see the
    // shared state and the reader, which were set before the template was read.
    void templateIndicatorsSeeTheSharedStateWhenInitialised()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QString("<IndicatorView><Indicator name=\"Probe\">"
                                            "<Parameter name=\"Level\">12.5</Parameter></Indicator>"
                                            "</IndicatorView>")));
        CommonData common;
        IndicatorView pane(&common);
        pane.setReader(dailyReader(10));
        pane.setDomTemplate(document.documentElement());
        auto *probe = qobject_cast<Probe *>(pane.indicatorLayers().value(0));
        QVERIFY(probe);
        QVERIFY(!probe->sights.isEmpty());
        for (const Probe::Sight &sight : probe->sights) {
            QVERIFY2(sight.sharedState, "init() ran before the shared state was set");
            QVERIFY2(sight.reader, "init() ran before the series was set");
        }
        // The first indicator read from a template becomes master, and its label reflects the
        // Level 12.5 read from the template.
        QVERIFY(probe->isMaster());
        QCOMPARE(probe->label(), QString("Probe(12.5)"));
    }
};

ORVANTA_APP_TEST_MAIN(TestIndicatorView)
#include "tst_indicatorview.moc"
