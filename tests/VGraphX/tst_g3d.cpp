// The wire-frame model: projection, turns, moves, zoom, drawing and erasing.

#include "support/TestMain.h"

#include "VGraphX/G3D.h"

#include "RecordingSurface.h"

#include <memory>

using VGraphX::G3D;

namespace {

// A model of the given vertices joined in a closed loop, drawing in 1 and
// erasing in 2.
std::unique_ptr<G3D> loop(QVector<float> vertices, float xOffset = 0, float yOffset = 0)
{
    // Three floats make one vertex, so a trailing partial triple is ignored. Each vertex i is
    // joined to (i + 1) % n, so one vertex gives the edge 0-0 and two vertices give 0-1 and 1-0.
    const int n = vertices.size() / 3;
    QVector<int> edges;
    for (int i = 0; i < n; ++i)
        edges << i << (i + 1) % n;
    // The edge count passed equals the vertex count, because the loop closes back on vertex 0. The
    // colours 1 and 2 are the ones that drawAndErase and drawVertexRingsEachPoint later find on
    // the surface.
    return std::make_unique<G3D>(n, vertices.data(), n, edges.data(), 1, 2, xOffset, yOffset,
                                 0.0f);
}

// Reads vertex i through vertex(i, k), with k 0, 1 and 2 as the x, y and z coordinates, as the
// turn rows expect.
QVector<float> vertex(const G3D &model, int i)
{
    return {model.vertex(i, 0), model.vertex(i, 1), model.vertex(i, 2)};
}

// Compares with a tolerance of 1e-4 rather than exact equality, so float rounding in turned or
// zoomed coordinates does not fail a check.
bool near(const QVector<float> &a, const QVector<float> &b)
{
    for (int k = 0; k < 3; ++k)
        if (qAbs(a.at(k) - b.at(k)) > 1e-4f)
            return false;
    return true;
}

// Gives the failure message for QVERIFY2, so a wrong turn shows the coordinates it actually
// produced.
QByteArray shown(const QVector<float> &v)
{
    return QString("(%1, %2, %3)").arg(v.at(0)).arg(v.at(1)).arg(v.at(2)).toUtf8();
}

} // namespace

// Checks the model against numbers worked by hand from the initial shared perspective, where P is
// 20000 and D is 19950.
class TestG3D : public QObject
{
    Q_OBJECT

private slots:
    void projection_data()
    {
        QTest::addColumn<QVector<float>>("point");
        QTest::addColumn<QPoint>("expected");
        // P / (D + 50) is exactly 1 with the initial P 20000 and D 19950.
        QTest::newRow("ratio one") << QVector<float>{100, 50, 50} << QPoint(110, 70);
        // With z = -9950 the ratio is 20000 / (19950 - 9950) = 2. So x is 100 * 2 + 10 = 210, and
        // y is 50 * 2 + 20 = 120.
        QTest::newRow("nearer is larger") << QVector<float>{100, 50, -9950} << QPoint(210, 120);
        // -11.75 + 10 and 1.75 + 20: the sums are truncated, toward zero.
        QTest::newRow("truncated toward zero")
            << QVector<float>{-47, 7, 60050} << QPoint(-1, 21);
    }

    void projection()
    {
        QFETCH(QVector<float>, point);
        QFETCH(QPoint, expected);
        // Offsets 10 and 20 are added after scaling: in the first row x is 100 * 1 + 10 = 110.
        const auto model = loop(point, 10, 20);
        int x = 0, y = 0;
        QVERIFY(model->project(0, x, y));
        QCOMPARE(QPoint(x, y), expected);
        // The z offset plays no part.
        model->zVerschieben(500);
        QVERIFY(model->project(0, x, y));
        QCOMPARE(QPoint(x, y), expected);
        // The z move is recorded in zOffset even though the projection ignores it.
        QCOMPARE(model->zOffset(), 500.0f);
        // The x and y moves shift the projected point by exactly the same amounts, because the
        // offsets are added after the perspective scale.
        model->xVerschieben(-10);
        model->yVerschieben(1);
        QVERIFY(model->project(0, x, y));
        QCOMPARE(QPoint(x, y), expected + QPoint(-10, 1));
    }

    // The expected results follow three mappings. An x turn of 90 takes (x, y, z) to (x, z, -y). A
    // y turn of 90 takes it to (-z, y, x). A z turn of 90 takes (1, 0, 0) to (0, 1, 0).
    void turns_data()
    {
        QTest::addColumn<char>("axis");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QVector<float>>("from");
        QTest::addColumn<QVector<float>>("to");
        QTest::newRow("x 90") << 'x' << 90 << QVector<float>{0, 1, 0} << QVector<float>{0, 0, -1};
        QTest::newRow("y 90") << 'y' << 90 << QVector<float>{1, 0, 0} << QVector<float>{0, 0, 1};
        QTest::newRow("z 90") << 'z' << 90 << QVector<float>{1, 0, 0} << QVector<float>{0, 1, 0};
        QTest::newRow("x 180") << 'x' << 180 << QVector<float>{3, 1, 2}
                               << QVector<float>{3, -1, -2};
        QTest::newRow("0 changes nothing") << 'y' << 0 << QVector<float>{3, 1, 2}
                                           << QVector<float>{3, 1, 2};
        // Angles outside 0..359 are reduced, never read past the tables.
        QTest::newRow("x 450 is x 90") << 'x' << 450 << QVector<float>{0, 1, 0}
                                       << QVector<float>{0, 0, -1};
        // Three x turns of 90 take (0, 1, 0) to (0, 0, -1), then (0, -1, 0), then (0, 0, 1).
        QTest::newRow("x -90 is x 270") << 'x' << -90 << QVector<float>{0, 1, 0}
                                        << QVector<float>{0, 0, 1};
        // -720 is two full turns backwards, which reduces to 0 and leaves the point unchanged.
        QTest::newRow("z -720 is z 0") << 'z' << -720 << QVector<float>{1, 2, 3}
                                       << QVector<float>{1, 2, 3};
    }

    // Any axis other than 'x' or 'y' falls through to the z turn.
    void turns()
    {
        QFETCH(char, axis);
        QFETCH(int, degrees);
        QFETCH(QVector<float>, from);
        QFETCH(QVector<float>, to);
        const auto model = loop(from);
        if (axis == 'x')
            model->xDrehen(degrees);
        else if (axis == 'y')
            model->yDrehen(degrees);
        else
            model->zDrehen(degrees);
        QVERIFY2(near(vertex(*model, 0), to), shown(vertex(*model, 0)));
    }

    // Checks that turns change the stored coordinates, so each turn starts from the result of the
    // one before.
    void turnsBuildOnOneAnother()
    {
        const auto model = loop({1, 2, 3, -4, 5, 6});
        for (int i = 0; i < 4; ++i)
            model->zDrehen(90);
        // Four quarter turns about z bring every vertex back to where it started, here checked on
        // vertex 1.
        QVERIFY(near(vertex(*model, 1), {-4, 5, 6}));
        model->xDrehen(90);
        model->yDrehen(90);
        // x turn: (1, 2, 3) -> (1, 3, -2); then y turn: (x, y, z) -> (-z, y, x).
        QVERIFY2(near(vertex(*model, 0), {2, 3, 1}), shown(vertex(*model, 0)));
    }

    void zoomScalesEveryCoordinate()
    {
        const auto model = loop({1, -2, 3, 0.5f, 0, 4});
        // Zoom multiplies every coordinate by the factor, including z: (0.5, 0, 4) becomes (1, 0,
        // 8).
        model->zoom(2);
        QVERIFY(near(vertex(*model, 0), {2, -4, 6}));
        QVERIFY(near(vertex(*model, 1), {1, 0, 8}));
    }

    // A square seen at ratio one: its outline, then erased pixel for pixel.
    void drawAndErase()
    {
        // At z = 50 the ratio is one. With offset (1, 1), the corners (0,0), (4,0), (4,3) and
        // (0,3) land on pixels (1,1) to (5,4), which is the outline in the expected picture.
        const auto model = loop({0, 0, 50, 4, 0, 50, 4, 3, 50, 0, 3, 50}, 1, 1);
        RecordingSurface surface(8, 6);
        model->draw(&surface);
        QCOMPARE(surface.picture(), (QStringList{"........", ".#####..", ".#...#..", ".#...#..",
                                                 ".#####..", "........"}));
        // Keeps the set of drawn pixels, so erasing can be checked to touch exactly those pixels
        // again.
        const Pixels drawn = surface.drawn();
        model->del(&surface);
        QCOMPARE(surface.drawn(), drawn);
        // After del, every pixel the surface recorded carries the erase colour 2.
        for (const int colour : surface.colours())
            QCOMPARE(colour, 2);
    }

    void drawVertexRingsEachPoint()
    {
        // At ratio one with offset (3, 3), the vertices project to (3, 3) and (13, 8). Each vertex
        // is marked by the eight pixels around it, the same ring that a 3x3 outline rectangle
        // gives.
        const auto model = loop({0, 0, 50, 10, 5, 50}, 3, 3);
        RecordingSurface surface;
        model->drawVertex(&surface);
        QCOMPARE(surface.drawn(), ring(3, 3) + ring(13, 8));
        model->delVertex(&surface);
        for (const int colour : surface.colours())
            QCOMPARE(colour, 2);
    }

    // A vertex in the viewer's plane divides by zero: it and its edges are
    // left out, the rest is drawn.
    void vertexInTheViewersPlaneIsNotDrawn()
    {
        // The third vertex has z = -19950, so D + z is 0. project reports failure for it, and only
        // the edge 0-1 from (0,0) to (5,0) is drawn, six pixels. The edges 1-2 and 2-0 are
        // dropped.
        const auto model = loop({0, 0, 50, 5, 0, 50, 5, 5, -19950});
        int x = 0, y = 0;
        QVERIFY(!model->project(2, x, y));
        RecordingSurface surface;
        model->draw(&surface);
        QCOMPARE(surface.drawn(), pixelsOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    }

    void edgesToMissingVerticesAreNotDrawn()
    {
        // The edge pairs are 0-1, 0-2 and -1-1. Only 0-1 refers to two existing vertices, so only
        // its four pixels from (0,0) to (3,0) are drawn.
        float vertices[] = {0, 0, 50, 3, 0, 50};
        int edges[] = {0, 1, 0, 2, -1, 1};
        const G3D model(2, vertices, 3, edges, 1, 2, 0, 0, 0);
        RecordingSurface surface;
        model.draw(&surface);
        QCOMPARE(surface.drawn(), pixelsOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    }

    // Perspective is held once for all models: a change made through a is seen by b, and the
    // reverse.
    void perspectiveIsShared()
    {
        const auto a = loop({100, 0, 50});
        const auto b = loop({100, 0, 50});
        a->setPerspective(10000, 19950);
        int x = 0, y = 0;
        // The ratio is 10000 / (19950 + 50) = 0.5, so x = 100 * 0.5 = 50.
        QVERIFY(b->project(0, x, y));
        QCOMPARE(x, 50);
        // Puts the shared values back to the initial ones, which also brings a back to ratio one
        // with x = 100.
        b->setPerspective(20000, 19950);
        QVERIFY(a->project(0, x, y));
        QCOMPARE(x, 100);
    }

    // The static counter is read relative to its value at the start, so models still alive
    // elsewhere do not affect the counts.
    void objectCount()
    {
        const int before = G3D::sm_nObjectCounter;
        auto first = loop({0, 0, 0});
        {
            const auto second = loop({0, 0, 0});
            // Both models are alive inside the block, so the counter is two above the starting
            // value.
            QCOMPARE(first->objectCounter(), before + 2);
        }
        // Leaving the block destroys the second model and takes one off the count.
        QCOMPARE(first->objectCounter(), before + 1);
        first.reset();
        QCOMPARE(G3D::sm_nObjectCounter, before);
    }
};

ORVANTA_TEST_MAIN(TestG3D)

#include "tst_g3d.moc"
