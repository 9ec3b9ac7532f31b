// Raster primitives, the flood fill and the progress object.

#include "support/TestMain.h"

#include "VGraphX/ImageProcess.h"
#include "VGraphX/ProgressLine.h"

#include "RecordingSurface.h"

#include <QRandomGenerator>

using VGraphX::ImageProcess;

// Each raster primitive is drawn on a RecordingSurface. The check compares the set of pixels drawn
// and, where it matters, how many writes were made.
class TestGraphX : public QObject
{
    Q_OBJECT

private slots:
    // The expected points are compared as a set, so their order in each list does not matter.
    void line_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("expected");
        // A shallow line steps once per x. Here y goes up by one on every other step, and it
        // already reaches 1 at x = 1.
        QTest::newRow("shallow (0,0)-(10,5)")
            << QPoint(0, 0) << QPoint(10, 5)
            << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3},
                             {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}};
        QTest::newRow("steep (0,0)-(5,10)")
            << QPoint(0, 0) << QPoint(5, 10)
            << QList<QPoint>{{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5},
                             {3, 6}, {4, 7}, {4, 8}, {5, 9}, {5, 10}};
        // A steep line going up and left. There are ten points, one per y from -9 to 0.
        QTest::newRow("steep into negative coordinates")
            << QPoint(0, 0) << QPoint(-3, -9)
            << QList<QPoint>{{-3, -9}, {-3, -8}, {-2, -7}, {-2, -6}, {-2, -5},
                             {-1, -4}, {-1, -3}, {-1, -2}, {0, -1},  {0, 0}};
        // A horizontal line includes both ends, 11 pixels for x from 0 to 10.
        QList<QPoint> flat;
        for (int x = 0; x <= 10; ++x)
            flat << QPoint(x, 0);
        QTest::newRow("horizontal") << QPoint(0, 0) << QPoint(10, 0) << flat;
        QTest::newRow("single point") << QPoint(3, 4) << QPoint(3, 4) << QList<QPoint>{{3, 4}};
    }

    void line()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, expected);
        RecordingSurface surface;
        surface.line(from.x(), from.y(), to.x(), to.y(), 7);
        QCOMPARE(surface.drawn(), pixelsOf(expected));
        // The write count equals the number of distinct pixels, so no pixel along a line is
        // written twice.
        QCOMPARE(surface.writes(), expected.size());
        // Exchanging the end points draws the same pixels.
        surface.clear();
        // Drawing with the end points swapped must give the same pixels, so the direction in which
        // the line is drawn does not change the result.
        surface.line(to.x(), to.y(), from.x(), from.y(), 7);
        QCOMPARE(surface.drawn(), pixelsOf(expected));
    }

    // Spans cover from inclusive to to exclusive. From 5 to 5 is empty, from 6 to 5 runs backwards
    // and draws nothing, and from -1 to 2 covers -1, 0 and 1.
    void spansLeaveOutTheirEnd_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 5 << 5 << 0;
        QTest::newRow("one") << 5 << 6 << 1;
        QTest::newRow("backwards") << 6 << 5 << 0;
        QTest::newRow("three") << -1 << 2 << 3;
    }

    void spansLeaveOutTheirEnd()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);
        RecordingSurface h, v;
        // The third argument is the fixed row for lineH and the fixed column for lineV. The last
        // argument is the colour.
        h.lineH(from, to, 9, 1);
        v.lineV(from, to, 9, 1);
        QCOMPARE(h.writes(), count);
        QCOMPARE(v.writes(), count);
        if (count) {
            QVERIFY(h.drawn().contains(qMakePair(from, 9)));
            // The start pixel is drawn and the end pixel is not, which shows the span leaves out
            // its end.
            QVERIFY(!h.drawn().contains(qMakePair(to, 9)));
            QVERIFY(v.drawn().contains(qMakePair(9, from)));
            QVERIFY(!v.drawn().contains(qMakePair(9, to)));
        }
    }

    void rectangles_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<Pixels>("expected");
        // A 3x3 outline at the origin leaves out only its centre (1, 1), which is the same set as
        // ring(1, 1).
        QTest::newRow("outline 3x3") << false << QRect(0, 0, 3, 3) << ring(1, 1);
        Pixels block;
        for (int x = 2; x < 6; ++x)
            for (int y = 1; y < 3; ++y)
                block.insert(qMakePair(x, y));
        // A rectangle only two rows high has no inner row, so its outline covers every pixel, the
        // same as the filled form.
        QTest::newRow("outline 4x2 is solid") << false << QRect(2, 1, 4, 2) << block;
        QTest::newRow("filled 4x2") << true << QRect(2, 1, 4, 2) << block;
        // A filled rectangle of width 0 or height 0 draws nothing.
        QTest::newRow("filled of width 0") << true << QRect(2, 1, 0, 2) << Pixels();
        QTest::newRow("filled of height 0") << true << QRect(2, 1, 3, 0) << Pixels();
    }

    void rectangles()
    {
        QFETCH(bool, filled);
        QFETCH(QRect, rect);
        QFETCH(Pixels, expected);
        RecordingSurface surface;
        if (filled)
            surface.fillRect(rect.x(), rect.y(), rect.width(), rect.height(), 1);
        else
            surface.rect(rect.x(), rect.y(), rect.width(), rect.height(), 1);
        QCOMPARE(surface.drawn(), expected);
    }

    void smallCircles()
    {
        RecordingSurface surface;
        // A circle of radius 0 draws only its centre. A radius of 1 draws the eight pixels around
        // the centre.
        surface.circle(5, 5, 0, 1);
        QCOMPARE(surface.drawn(), Pixels({qMakePair(5, 5)}));
        surface.clear();
        surface.circle(5, 5, 1, 1);
        QCOMPARE(surface.drawn(), ring(5, 5));
        surface.clear();
        surface.fillCircle(5, 5, 0, 1);
        // A filled circle of radius 0 writes nothing, since its single span runs from the centre
        // to the centre and leaves out its end.
        QCOMPARE(surface.writes(), 0);
    }

    void roundShapesStayWithinTheirRadii_data()
    {
        QTest::addColumn<int>("rx");
        QTest::addColumn<int>("ry");
        QTest::newRow("circle 7") << 7 << 7;
        QTest::newRow("wide 9x3") << 9 << 3;
        QTest::newRow("tall 2x8") << 2 << 8;
    }

    // Outlines stay inside the box of their radii and reach the larger one
    // exactly; the compressed axis may fall one short, as its 16.16 ratio is
    // truncated. Filled forms stop one short on the right (their spans
    // leave out their end).
    void roundShapesStayWithinTheirRadii()
    {
        QFETCH(int, rx);
        QFETCH(int, ry);
        // The centre at (20, 20) keeps every point of these radii at positive coordinates.
        const int cx = 20, cy = 20;
        RecordingSurface outline, filled;
        outline.ellipse(cx, cy, rx, ry, 1);
        filled.fillEllipse(cx, cy, rx, ry, 1);
        int reachX = 0, reachY = 0;
        // Finds how far the outline reaches from the centre along each axis.
        for (const auto &p : outline.drawn()) {
            reachX = qMax(reachX, qAbs(p.first - cx));
            reachY = qMax(reachY, qAbs(p.second - cy));
        }
        // Along x the outline either reaches rx exactly, or, when x is the shorter radius, may
        // stop at rx - 1. In the wide 9x3 row, for example, x must reach 9 and y may reach 2 or 3.
        QVERIFY(reachX == rx || (rx < ry && reachX == rx - 1));
        QVERIFY(reachY == ry || (ry < rx && reachY == ry - 1));
        // The longer radius is always reached on its own axis. Equal radii take the x branch.
        if (rx >= ry) {
            QVERIFY(outline.drawn().contains(qMakePair(cx + rx, cy)));
            QVERIFY(outline.drawn().contains(qMakePair(cx - rx, cy)));
        } else {
            QVERIFY(outline.drawn().contains(qMakePair(cx, cy + ry)));
            QVERIFY(outline.drawn().contains(qMakePair(cx, cy - ry)));
        }
        for (const auto &p : filled.drawn()) {
            // Filled pixels lie from cx - rx up to cx + rx, leaving out cx + rx itself, and within
            // ry above and below the centre.
            QVERIFY(p.first >= cx - rx && p.first < cx + rx);
            QVERIFY(qAbs(p.second - cy) <= ry);
        }
        QVERIFY(filled.drawn().contains(qMakePair(cx, cy)));
        QVERIFY(!filled.drawn().contains(qMakePair(cx + rx, cy)));
    }

    // Worked by hand from the midpoint steps.
    void exactShapes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("picture");
        // The circle has radius 2 at (2, 2). The top and bottom rows cover x = 1 to 2, and the
        // middle rows cover x = 0 to 3. Column 4, which is cx + r, stays empty.
        QTest::newRow("filled circle r=2, right spans one short")
            << "fillCircle"
            << QStringList{".##......", "####.....", "####.....", "####.....", ".##......"};
        // The ellipse has radii 4 and 2 centred at (4, 2), so it touches columns 0 and 8 on the
        // middle row and rows 0 and 4 in the middle columns.
        QTest::newRow("ellipse 4x2") << "ellipse"
                                     << QStringList{"..#####..", "##.....##", "#.......#",
                                                    "##.....##", "..#####.."};
    }

    void exactShapes()
    {
        QFETCH(QString, shape);
        QFETCH(QStringList, picture);
        // The surface is exactly 9x5, so picture() shows every pixel of both shapes.
        RecordingSurface surface(9, 5);
        if (shape == "fillCircle")
            surface.fillCircle(2, 2, 2, 1);
        else
            surface.ellipse(4, 2, 4, 2, 1);
        QCOMPARE(surface.picture(), picture);
    }

    void ellipseOfEqualRadiiIsTheCircle()
    {
        // Equal radii must give exactly the same pixels as circle for every radius from 0 to 12.
        for (int r = 0; r <= 12; ++r) {
            RecordingSurface circle, ellipse;
            circle.circle(3, 4, r, 1);
            ellipse.ellipse(3, 4, r, r, 1);
            QCOMPARE(ellipse.drawn(), circle.drawn());
        }
        // Both radii 0 would divide by zero: the centre alone, and nothing
        // filled.
        RecordingSurface point;
        point.ellipse(3, 4, 0, 0, 1);
        QCOMPARE(point.drawn(), Pixels({qMakePair(3, 4)}));
        point.clear();
        point.fillEllipse(3, 4, 0, 0, 1);
        QCOMPARE(point.writes(), 0);
    }

    void fill_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QStringList>("after");
        // The seed (3, 2) lies inside the outline. Only the 4x2 interior is filled, and the
        // outside stays 0.
        QTest::newRow("inside an outline")
            << QStringList{"..........", ".######...", ".#....#...", ".#....#...",
                           ".######...", ".........."}
            << QPoint(3, 2)
            << QStringList{"..........", ".######...", ".#2222#...", ".#2222#...",
                           ".######...", ".........."};
        // The fill is 4-connected: (2, 2) has walls on all four sides, so the diagonal openings
        // next to it are not followed.
        QTest::newRow("no leak through a diagonal gap")
            << QStringList{".....", ".##..", ".#.#.", "..##.", "....."} << QPoint(2, 2)
            << QStringList{".....", ".##..", ".#2#.", "..##.", "....."};
        // Spans reach back past the span they came from, on both sides.
        QTest::newRow("comb, seed in a tooth")
            << QStringList{"#.#.#.#.#", "#.#.#.#.#", "#.......#", "#########"} << QPoint(3, 0)
            << QStringList{"#2#2#2#2#", "#2#2#2#2#", "#2222222#", "#########"};
        // Starting at the centre (3, 3), the region winds outward through the spiral. It leaves
        // through column 1 into the open bottom row, which is filled up to the right edge.
        QTest::newRow("spiral")
            << QStringList{"#######", "#.....#", "#.###.#", "#.#.#.#", "#.#...#", "#.#####",
                           "#......"}
            << QPoint(3, 3)
            << QStringList{"#######", "#22222#", "#2###2#", "#2#2#2#", "#2#222#", "#2#####",
                           "#222222"};
        // The fill replaces whatever colour the seed has, here 3 rather than 0. The wall pixels
        // are a different colour and stay as they are.
        QTest::newRow("region of another colour")
            << QStringList{"33333", "3###3", "33333"} << QPoint(0, 0)
            << QStringList{"22222", "2###2", "22222"};
    }

    void fill()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, seed);
        QFETCH(QStringList, after);
        // The surface is sized to the picture: the width comes from the first row and the height
        // from the number of rows.
        RecordingSurface surface(before.first().size(), before.size());
        surface.load(before);
        surface.fill(seed.x(), seed.y(), 2);
        QCOMPARE(surface.picture(), after);
    }

    // On random pictures the fill paints exactly the 4-connected region of
    // the seed, as a plain breadth-first search finds it.
    void fillMatchesASearchOfTheRegion()
    {
        // The fixed seed 13 makes all 300 random pictures the same on every run.
        QRandomGenerator random(13);
        const int w = 14, h = 9;
        for (int round = 0; round < 300; ++round) {
            RecordingSurface surface(w, h);
            QStringList rows;
            for (int y = 0; y < h; ++y) {
                QString row;
                for (int x = 0; x < w; ++x)
                    row += random.bounded(100) < 35 ? '#' : '.';
                rows << row;
            }
            // The seed may fall on a wall. In that case the expected region is the connected
            // walls, which the fill also repaints with 2.
            const QPoint seed(random.bounded(w), random.bounded(h));
            surface.load(rows);
            const int seedColour = surface.getPixel(seed.x(), seed.y());
            // The reference search collects every 4-connected pixel of the seed's colour, and
            // keeps inside the surface by checking contains.
            QSet<QPair<int, int>> region{qMakePair(seed.x(), seed.y())};
            QList<QPair<int, int>> queue{qMakePair(seed.x(), seed.y())};
            while (!queue.isEmpty()) {
                const auto p = queue.takeFirst();
                for (const auto &n : {qMakePair(p.first + 1, p.second),
                                      qMakePair(p.first - 1, p.second),
                                      qMakePair(p.first, p.second + 1),
                                      qMakePair(p.first, p.second - 1)}) {
                    if (surface.contains(n.first, n.second) && !region.contains(n)
                        && surface.getPixel(n.first, n.second) == seedColour) {
                        region.insert(n);
                        queue << n;
                    }
                }
            }
            surface.fill(seed.x(), seed.y(), 2);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Pixels in the region must be 2. Every other pixel keeps its loaded value: 1
                    // for '#' and 0 for '.'.
                    const int expected = region.contains(qMakePair(x, y)) ? 2
                        : rows.at(y).at(x) == '#'                         ? 1
                                                                          : 0;
                    // If a check fails, the message shows the picture, the seed and the pixel that
                    // differs.
                    QVERIFY2(surface.getPixel(x, y) == expected,
                             qPrintable(rows.join('\n') + QString("\nseed %1,%2 at %3,%4")
                                                             .arg(seed.x())
                                                             .arg(seed.y())
                                                             .arg(x)
                                                             .arg(y)));
                }
        }
    }

    void fillWithTheSeedColourChangesNothing()
    {
        RecordingSurface surface(4, 4);
        surface.load({"#...", "#...", "....", "...."});
        // The new colour equals the seed colour 0, so the fill writes nothing.
        surface.fill(2, 2, 0);
        QCOMPARE(surface.writes(), 0);
        // lineFill called with colour 0 on the same picture returns 2, and the write count stays
        // 0.
        QCOMPARE(surface.lineFill(2, 2, 1, 2, 2, 0), 2);
        surface.fill(9, 9, 3); // outside: nothing
        QCOMPARE(surface.writes(), 0);
    }

    // The image buffers read 0 outside; a region of 0 that touches the edge
    // still ends there.
    void fillOfColourZeroEndsAtTheBufferEdge()
    {
        // This is an 8-bit buffer 5 wide and 4 high, filled with 0. Getting a pixel outside the
        // buffer also returns 0, so the fill has to stop at the edge itself rather than rely on a
        // different colour there.
        ImageProcess buffer(8, 5, 4, 0);
        buffer.putPixel(2, 0, 9);
        buffer.fill(0, 3, 7);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(buffer.getPixel(x, y), x == 2 && y == 0 ? 9 : 7);

        // In a 24-bit buffer, a fill of the all-zero picture reaches the corner (0, 0), starting
        // from (5, 2).
        ImageProcess colour(24, 6, 3, 0);
        colour.fill(5, 2, 0x123456);
        QCOMPARE(colour.getPixel(0, 0), 0x123456);
    }

    // A colour the surface cannot hold reads back as the seed colour; the
    // fill stops instead of walking the same span for ever.
    void fillWithAColourTheSurfaceCannotHoldEnds()
    {
        // An 8-bit buffer keeps only the low byte of 256, which is 0, the same as the seed. The
        // fill must still finish.
        ImageProcess eightBit(8, 3, 3, 0);
        eightBit.fill(1, 1, 256); // kept as its low byte, 0
        QCOMPARE(eightBit.getPixel(1, 1), 0);
        ImageProcess oneBit(1, 3, 3, 1);
        oneBit.fill(1, 1, 3); // 3 * 255 keeps 253, which reads as 1
        QCOMPARE(oneBit.getPixel(1, 1), 1);
    }

    // A column one pixel wide: one span per row, each entered from the one
    // above, so a recursive fill would need a call frame per row.
    void fillOfAVeryTallRegionDoesNotExhaustTheStack()
    {
        // This is 400000 rows of one pixel each. Every row is a separate span.
        const int rows = 400000;
        ImageProcess column(8, 1, rows, 0);
        column.fill(0, 0, 5);
        int filled = 0;
        // Counts the pixels set to 5, so the check fails if even one row was missed.
        for (int y = 0; y < rows; ++y)
            filled += column.getPixel(0, y) == 5;
        QCOMPARE(filled, rows);
    }

    // Absolute values only ever raise the progress, and both kinds are capped at 100.
    void progress_data()
    {
        QTest::addColumn<QList<int>>("absolute");
        QTest::addColumn<QList<int>>("relative");
        QTest::addColumn<int>("expected");
        // After reaching 70, a later absolute value of 50 does not lower the progress.
        QTest::newRow("never lowered") << QList<int>{70, 50} << QList<int>{} << 70;
        QTest::newRow("capped") << QList<int>{150} << QList<int>{} << 100;
        QTest::newRow("negative ignored") << QList<int>{20, -5} << QList<int>{} << 20;
        QTest::newRow("relative negative ignored") << QList<int>{10} << QList<int>{-5} << 10;
        QTest::newRow("relative capped") << QList<int>{10} << QList<int>{200} << 100;
        QTest::newRow("relative steps add up") << QList<int>{} << QList<int>{30, 30} << 60;
        // Adding INT_MAX to 90 would overflow an int. The result must still be 100.
        QTest::newRow("huge step does not wrap") << QList<int>{90} << QList<int>{INT_MAX} << 100;
    }

    void progress()
    {
        QFETCH(QList<int>, absolute);
        QFETCH(QList<int>, relative);
        QFETCH(int, expected);
        VGraphX::ProgressLine line(1, 2, 3, 4, 5);
        // A new ProgressLine starts at 0.
        QCOMPARE(line.value(), 0);
        for (int p : absolute)
            line.progress(p);
        for (int d : relative)
            line.progressRel(d);
        QCOMPARE(line.value(), expected);
    }
};

ORVANTA_TEST_MAIN(TestGraphX)

#include "tst_graphx.moc"
