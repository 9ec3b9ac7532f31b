// The dense matrix: range and shape checks, arithmetic, products written back
// into an operand, and the printed layout.

#include "support/TestMain.h"

#include "AbortProbe.h"
#include "StreamCapture.h"
#include "VTools/VMatrix.h"

#include <climits>
#include <functional>

using MatrixCode = std::function<void()>;
// Registers the std::function type with Qt's meta-type system so that each data row can carry a
// piece of code to run, either in a child process or under output capture.
Q_DECLARE_METATYPE(MatrixCode)

namespace {

// These are the condition texts that a failing precondition must print. checksOfIndexesAndShapes
// looks for each one right after a backtick in the child's standard error, so they must match the
// asserted expressions character for character.
const QByteArray kRangeCheck = "!((i >= m_nN) || (j >= m_nM))";
const QByteArray kNegativeCheck = "!((i < 0) || (j < 0))";
const QByteArray kShapeCheck = "!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM))";
const QByteArray kProductCheck = "m_nM == matrM.m_nN";

// Fills the matrix row by row with 1 to n·m, so element (i, j) holds i·m + j + 1. For counting(2,
// 3) this gives 1 2 3 / 4 5 6, and element (1, 2) is 1·3 + 2 + 1 = 6.
VMatrix<int> counting(int n, int m)
{
    VMatrix<int> matrix(n, m, 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            matrix(i, j) = i * m + j + 1;
    return matrix;
}

// Flattens a matrix row by row into a vector, so whole matrices can be compared with one QCOMPARE.
template<typename T>
QVector<T> elements(const VMatrix<T> &matrix)
{
    QVector<T> values;
    for (int i = 0; i < matrix.nrows(); ++i)
        for (int j = 0; j < matrix.ncols(); ++j)
            values << matrix.getElement(i, j);
    return values;
}

} // namespace

class TestVMatrix : public QObject
{
    Q_OBJECT

private slots:
    // Every row runs in a child process: a broken precondition must abort with
    // the condition's text, and the allowed calls must return normally.
    void checksOfIndexesAndShapes_data()
    {
        QTest::addColumn<MatrixCode>("code");
        QTest::addColumn<QByteArray>("condition"); // empty: must not abort

        // Row index 2 in a matrix with 2 rows is one past the last row and must trip the
        // upper-bound check.
        QTest::newRow("operator() on the row past the last")
            << MatrixCode([] { counting(2, 3)(2, 0) = 1; }) << kRangeCheck;
        QTest::newRow("getElement on the column past the last")
            << MatrixCode([] { (void)counting(2, 3).getElement(0, 3); }) << kRangeCheck;
        QTest::newRow("last element is inside")
            << MatrixCode([] { (void)counting(2, 3).getElement(1, 2); }) << QByteArray();
        // Negative indexes are refused by a separate assertion from the upper-bound one, so these
        // rows expect kNegativeCheck.
        QTest::newRow("negative row is refused")
            << MatrixCode([] { (void)counting(2, 3)(-1, 0); }) << kNegativeCheck;
        QTest::newRow("negative column is refused")
            << MatrixCode([] { (void)counting(2, 3).getElement(0, -1); }) << kNegativeCheck;
        // The row passes only if the child exits normally. If either out-of-range write changed
        // one of the six stored values, std::abort turns that into a failure of the row.
        QTest::newRow("setElement outside performs no check")
            << MatrixCode([] {
                   VMatrix<int> m = counting(2, 3);
                   m.setElement(2, 0, 9);
                   m.setElement(-1, 0, 9);
                   if (elements(m) != QVector<int>{1, 2, 3, 4, 5, 6})
                       std::abort();
               })
            << QByteArray();
        // The operands differ in shape, 2x3 against 3x2, so addition must fail the shape check
        // before it touches any element.
        QTest::newRow("2x3 + 3x2") << MatrixCode([] { (void)(counting(2, 3) + counting(3, 2)); })
                                   << kShapeCheck;
        QTest::newRow("2x3 += 3x2")
            << MatrixCode([] {
                   VMatrix<int> m = counting(2, 3);
                   m += counting(3, 2);
               })
            << kShapeCheck;
        QTest::newRow("2x3 - 2x2") << MatrixCode([] { (void)(counting(2, 3) - counting(2, 2)); })
                                   << kShapeCheck;
        QTest::newRow("2x3 -= 1x3")
            << MatrixCode([] {
                   VMatrix<int> m = counting(2, 3);
                   m -= counting(1, 3);
               })
            << kShapeCheck;
        // A product needs the left operand's column count to equal the right's row count. Here 3 ≠
        // 2.
        QTest::newRow("2x3 * 2x3") << MatrixCode([] { (void)(counting(2, 3) * counting(2, 3)); })
                                   << kProductCheck;
        // The first mult is allowed: 2x3 times 3x3 gives 2x3, which matches a. The second gives a
        // 3x3 target for a 2-row product, so it must abort on the row-count condition.
        QTest::newRow("mult into a result of the wrong shape")
            << MatrixCode([] {
                   VMatrix<int> a = counting(2, 3);
                   mult(a, counting(3, 3), a);
                   VMatrix<int> wrong(3, 3, 0);
                   mult(a, counting(3, 3), wrong);
               })
            << QByteArray("result.nrows() == product.nrows()");
    }

    void checksOfIndexesAndShapes()
    {
        QFETCH(MatrixCode, code);
        QFETCH(QByteArray, condition);

        // A row with an empty condition must exit normally and print nothing on standard error.
        // Any other row must abort, and standard error must name VMatrix.h and quote the
        // condition.
        const AbortProbe::Outcome outcome = AbortProbe::run(code);
        if (condition.isEmpty()) {
            QVERIFY2(outcome.exited, outcome.standardError.constData());
            QCOMPARE(outcome.standardError, QByteArray());
        } else {
            QVERIFY(outcome.aborted);
            QVERIFY2(outcome.standardError.contains("VMatrix.h:"), outcome.standardError.constData());
            QVERIFY2(outcome.standardError.contains("`" + condition), outcome.standardError.constData());
        }
    }

    void arithmetic()
    {
        const VMatrix<int> a = counting(2, 3); // 1 2 3 / 4 5 6
        const VMatrix<int> b(2, 3, 10);
        QCOMPARE(elements(a + b), (QVector<int>{11, 12, 13, 14, 15, 16}));
        QCOMPARE(elements(b - a), (QVector<int>{9, 8, 7, 6, 5, 4}));
        QCOMPARE(elements(a * 3), (QVector<int>{3, 6, 9, 12, 15, 18}));

        // (2x3)(3x2): rows (1 2 3), (4 5 6) times columns (1 3 5), (2 4 6).
        const VMatrix<int> product = a * counting(3, 2);
        QCOMPARE(product.nrows(), 2);
        QCOMPARE(product.ncols(), 2);
        // The first entry is 1·1 + 2·3 + 3·5 = 22. The last is 4·2 + 5·4 + 6·6 = 64.
        QCOMPARE(elements(product), (QVector<int>{22, 28, 49, 64}));

        // Adding b and then subtracting a must leave exactly b, which exercises both compound
        // operators on a copy of a.
        VMatrix<int> c = a;
        c += b;
        c -= a;
        QCOMPARE(elements(c), elements(b));

        // Integer elements wrap at 32 bits.
        const VMatrix<int> big(1, 1, INT_MAX);
        QCOMPARE((big + VMatrix<int>(1, 1, 1)).getElement(0, 0), INT_MIN);
        // INT_MAX + 1 wraps to INT_MIN, and INT_MAX·2 = 2^32 − 2 wraps to −2.
        QCOMPARE((big * 2).getElement(0, 0), -2);
    }

    void constructionFromDataAndInit()
    {
        float data[] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
        // The data is read row by row into 3 rows of 2, so element (2, 1) is data[2·2 + 1] = 6.5.
        // maxI and maxJ report the row and column counts.
        const VMatrix<float> m(data, 3, 2);
        QCOMPARE(m.maxI(), 3);
        QCOMPARE(m.maxJ(), 2);
        QCOMPARE(m.getElement(2, 1), 6.5f);

        // init writes only within the matrix and ignores n < 1.
        VMatrix<int> target(2, 2, 0);
        int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        QCOMPARE(target.init(values, 0, 3), 0);
        QCOMPARE(elements(target), (QVector<int>{0, 0, 0, 0}));
        // The values are taken as a 3x3 block, rows (1 2 3), (4 5 6), (7 8 9). Only the 2x2
        // overlap is copied, which gives 1 2 / 4 5.
        target.init(values, 3, 3);
        QCOMPARE(elements(target), (QVector<int>{1, 2, 4, 5}));
        // setElement returns the value it wrote.
        QCOMPARE(target.setElement(1, 1, 42), 42);
        QCOMPARE(target(1, 1), 42);
    }

    void copiesAreDeepAndSelfAssignmentKeeps()
    {
        VMatrix<int> a = counting(2, 2);
        // Changing the copy must leave the original alone, so the copy has its own storage.
        VMatrix<int> b(a);
        b(0, 0) = 99;
        QCOMPARE(a(0, 0), 1);

        VMatrix<int> c(1, 1, 0);
        // Assignment into a 1x1 matrix takes a's 2x2 shape and its values. A later change to a
        // must not show through.
        c = a;
        a(1, 1) = -5;
        QCOMPARE(elements(c), (QVector<int>{1, 2, 3, 4}));

        // Self-assignment through a reference must keep both the contents and the shape.
        VMatrix<int> &alias = c;
        c = alias;
        QCOMPARE(elements(c), (QVector<int>{1, 2, 3, 4}));
    }

    void multAndScaleWriteIntoAnOperand()
    {
        float identity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        const VMatrix<float> r(identity, 3, 3);
        float points[] = {1, 2, 3, -4, 5.25f, 6, 7, 8, -9.5f, 0, 0, 1};
        VMatrix<float> a(points, 4, 3);
        const QVector<float> before = elements(a);
        // The result is written into the left operand. The identity must still reproduce a, so any
        // entry overwritten before it was fully read would show here.
        mult(a, r, a);
        QCOMPARE(elements(a), before);

        // A rotation by 90 degrees about z, written into the right operand.
        float turn[] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        const VMatrix<float> rz(turn, 3, 3);
        float column[] = {1, 0, 0};
        VMatrix<float> v(column, 3, 1);
        mult(rz, v, v);
        // With v = (1, 0, 0), the rows (0 −1 0), (1 0 0) and (0 0 1) give 0, 1 and 0. The result
        // must be correct even though v is also the target.
        QCOMPARE(elements(v), (QVector<float>{0, 1, 0}));

        // scale multiplies every element of a in place by the factor.
        scale(a, 2.0f);
        QVector<float> doubled;
        for (float x : before)
            doubled << 2 * x;
        QCOMPARE(elements(a), doubled);
    }

    void printLayout_data()
    {
        QTest::addColumn<MatrixCode>("code");
        QTest::addColumn<QByteArray>("expected");

        // Output starts with a newline. Each element is right-aligned to the width and followed by
        // a space, and each row ends with a newline, so 1 prints as "  1 ".
        QTest::newRow("int 2x2, width 3") << MatrixCode([] { counting(2, 2).print(3); })
                                          << QByteArray("\n  1   2 \n  3   4 \n");
        // With no rows, only the leading newline appears.
        QTest::newRow("no rows") << MatrixCode([] { VMatrix<int>(0, 3, 1).print(3); })
                                 << QByteArray("\n");
        // Width 0 adds no padding, so each value prints at its own length.
        QTest::newRow("width 0") << MatrixCode([] { VMatrix<int>(1, 2, -7).print(0); })
                                 << QByteArray("\n-7 -7 \n");
        // Floats print with six significant digits: 3.14159 takes 7 characters, padded to 8, and
        // 0.5 gets five leading spaces.
        QTest::newRow("float as double, six digits")
            << MatrixCode([] {
                   float data[] = {3.14159265f, 0.5f};
                   VMatrix<float>(data, 1, 2).print(8);
               })
            << QByteArray("\n 3.14159      0.5 \n");
    }

    void printLayout()
    {
        QFETCH(MatrixCode, code);
        QFETCH(QByteArray, expected);
        StreamCapture capture(std::cout);
        code();
        // The captured text must match byte for byte, leading newline and trailing spaces
        // included.
        QCOMPARE(capture.text(), expected);
    }
};

ORVANTA_TEST_MAIN(TestVMatrix)
#include "tst_vmatrix.moc"
