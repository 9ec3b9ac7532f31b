// The script's Painter and constant objects: every constant equals the
// toolkit's value of the same name, calls without a painter do nothing,
// pen, brush, font and image calls change what the toolkit's painter calls
// they stand for change, and a place past the bound is refused as the
// script gave it.
#include "support/TestMain.h"

#include "ScriptTestSupport.h"

#include "scripting/Painter.h"
#include "scripting/ScriptConstants.h"
#include "scripting/Scripting.h"

#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QTemporaryDir>

using namespace QVBexorView;

namespace {

// Reads a property through the meta-object system; a name the object does not declare gives an
// invalid QVariant, which toInt() turns into 0.
int propertyOf(const QObject &object, const char *name)
{
    return object.property(name).toInt();
}

// Calls the slot with no arguments and takes its int result; if no such slot exists the call fails
// and -1 is returned, which matches no style value compared here.
int slotOf(QObject &object, const QByteArray &name)
{
    int value = -1;
    QMetaObject::invokeMethod(&object, name.constData(), Q_RETURN_ARG(int, value));
    return value;
}

// Lowercases only the first letter, so "DashLine" becomes "dashLine", the slot that goes with that
// property; the cast through uchar keeps a byte above 127 from going negative.
QByteArray slotName(const char *property)
{
    QByteArray name(property);
    name[0] = char(QChar::toLower(uint(uchar(name[0]))));
    return name;
}

} // namespace

// Checks the Painter and constant objects against a live QPainter and against script calls whose
// output lands in m_pane.
class TestScriptPainter : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;

private slots:
    // Makes one row per key of Qt::PenStyle and skips only MPenStyle, so the rows match the seven
    // own properties counted in constantObjectsHoldNothingElse.
    void penStyles_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        const QMetaEnum styles = QMetaEnum::fromType<Qt::PenStyle>();
        for (int i = 0; i < styles.keyCount(); ++i) {
            if (qstrcmp(styles.key(i), "MPenStyle") != 0)
                QTest::newRow(styles.key(i)) << QByteArray(styles.key(i)) << styles.value(i);
        }
    }
    // Each style must be readable both as a property and as a lowercase slot, and both must give
    // the toolkit's value.
    void penStyles()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, value);
        PenStyle styles;
        QCOMPARE(propertyOf(styles, name), value);
        QCOMPARE(slotOf(styles, slotName(name)), value);
    }

    // Makes one row per key of Qt::BrushStyle, all 19 of them, with none skipped.
    void brushStyles_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        const QMetaEnum styles = QMetaEnum::fromType<Qt::BrushStyle>();
        for (int i = 0; i < styles.keyCount(); ++i)
            QTest::newRow(styles.key(i)) << QByteArray(styles.key(i)) << styles.value(i);
    }
    void brushStyles()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, value);
        BrushStyle styles;
        QCOMPARE(propertyOf(styles, name), value);
        QCOMPARE(slotOf(styles, slotName(name)), value);
    }

    void constantObjectsHoldNothingElse()
    {
        // Every property of the two style objects is one of the toolkit's names.
        PenStyle pens;
        BrushStyle brushes;
        // Subtracting propertyOffset() leaves only the properties each class declares itself, not
        // the objectName inherited from QObject.
        QCOMPARE(pens.metaObject()->propertyCount() - pens.metaObject()->propertyOffset(), 7);
        QCOMPARE(brushes.metaObject()->propertyCount() - brushes.metaObject()->propertyOffset(), 19);
        DrawStyle draw;
        QCOMPARE(propertyOf(draw, "LINE"), 0);
        QCOMPARE(propertyOf(draw, "HISTOGRAM"), 1);
        QCOMPARE(propertyOf(draw, "POINTS"), 2);
        // The slot name is the lowercase form of the property, and it gives the same value, 2.
        QCOMPARE(slotOf(draw, "points"), 2);
    }

    void imagePaths()
    {
        Image image;
        // A flag code is put between ":/pix/f" and ".bmp", so "de" becomes ":/pix/fde.bmp"; zodiac
        // and planet names go into their folders unchanged.
        QCOMPARE(image.flag("de"), QStringLiteral(":/pix/fde.bmp"));
        QCOMPARE(image.zodiac("Capricom"), QStringLiteral(":/pix/zodiacs/Capricom.png"));
        QCOMPARE(image.planet("Moon"), QStringLiteral(":/pix/planets/Moon.png"));
        QCOMPARE(image.property("UpTick").toString(), QStringLiteral(":/pix/UT.png"));
        QCOMPARE(image.property("DownTick").toString(), QStringLiteral(":/pix/DT.png"));

        // The pictures of our own are there at their sizes.
        Scripting::install();
        // install() runs before these pictures are read. A path that loads nothing gives a null
        // QImage, whose size would fail the 128 by 128 comparison.
        for (const char *name : {"Sun", "Moon", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus",
                                 "Neptune", "Pluto", "Ceres", "Pallas", "Juno", "Vesta", "Chiron"})
            QCOMPARE(QImage(image.planet(name)).size(), QSize(128, 128));
        for (const char *name : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                                 "Sagittarius", "Capricom", "Aquarius", "Pisces"})
            QCOMPARE(QImage(image.zodiac(name)).size(), QSize(128, 128));
    }

    // Every call here has no QPainter behind it, so the test only needs no crash and painter()
    // still null at the end.
    void withoutPainterNothingHappens()
    {
        Painter painter;
        QVERIFY(!painter.painter());
        painter.drawLine(0, 0, 1, 1);
        painter.setPen("#FF0000", 3, 2);
        painter.setBrushStyle(3);
        painter.drawImage(0, 0, 10, 10, ":/nothing.png");
        painter.drawText(0, 0, "x");
        painter.setFontSize(12);
        QVERIFY(!painter.painter());
    }

    void penBrushAndFont()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        QPainter target(&image);
        Painter painter;
        painter.setPainter(&target);

        // Besides width and style, the pen comes with square caps and bevel joins.
        painter.setPen("#FF0000", 3, Qt::DashLine);
        QCOMPARE(target.pen().width(), 3);
        QCOMPARE(target.pen().style(), Qt::DashLine);
        QCOMPARE(target.pen().capStyle(), Qt::SquareCap);
        QCOMPARE(target.pen().joinStyle(), Qt::BevelJoin);
        // Setting only the colour also resets the pen: the style goes back to solid and the width
        // to at most 1, so width and style are set again below.
        painter.setPenColor("#00FF00");
        QCOMPARE(target.pen().style(), Qt::SolidLine);
        QCOMPARE(target.pen().color(), QColor(Qt::green));
        QVERIFY(target.pen().width() <= 1);
        painter.setPenWidth(3);
        painter.setPenStyle(Qt::DashLine);
        QCOMPARE(target.pen().width(), 3);
        QCOMPARE(target.pen().style(), Qt::DashLine);
        // A name that is not a colour gives black.
        painter.setPenColor("no colour");
        QCOMPARE(target.pen().color(), QColor(Qt::black));

        painter.setBrush("#0000FF", Qt::Dense3Pattern);
        // A gradient style is refused, so the brush keeps Dense3Pattern from the call before.
        painter.setBrushStyle(Qt::LinearGradientPattern);
        QCOMPARE(target.brush().style(), Qt::Dense3Pattern);
        painter.setBrushStyle(Qt::CrossPattern);
        QCOMPARE(target.brush().style(), Qt::CrossPattern);
        QCOMPARE(target.brush().color(), QColor(Qt::blue));
        // Setting a brush colour turns the style to solid.
        painter.setBrushColor("#FF0000");
        QCOMPARE(target.brush().style(), Qt::SolidPattern);

        painter.setFontSize(12);
        QCOMPARE(target.font().pixelSize(), 12);
        // An opacity above 1 ends up as 1.0 on the target.
        painter.setOpacity(1.5f);
        QCOMPARE(target.opacity(), 1.0);
    }

    void imagesAreScaledAsAsked()
    {
        QTemporaryDir dir;
        // The source picture is 20 by 10 pixels, so a drawing at its own size and a stretched one
        // cover areas that can be told apart.
        QImage source(20, 10, QImage::Format_ARGB32);
        source.fill(Qt::red);
        const QString path = dir.filePath("red.png");
        QVERIFY(source.save(path));

        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            // The block ends the QPainter before any pixel is read.
            QPainter target(&image);
            Painter painter;
            painter.setPainter(&target);
            // Stretches the picture to 10 by 40, so (5, 39) is red and (12, 5), past the width of
            // 10, stays black.
            painter.drawImage(0, 0, 10, 40, path);
            // With no size given the picture is drawn at 20 by 10 from x 30, covering x 30 to 49
            // and y 0 to 9, so (49, 9) is red and (49, 11) is black.
            painter.drawImage(30, 0, path);
            // A missing file draws nothing, so (5, 55) stays black.
            painter.drawImage(0, 50, 10, 10, dir.filePath("missing.png"));
        }
        QCOMPARE(image.pixelColor(5, 39), QColor(Qt::red));
        QCOMPARE(image.pixelColor(12, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(49, 9), QColor(Qt::red));
        QCOMPARE(image.pixelColor(49, 11), QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 55), QColor(Qt::black));
    }

    // A coordinate or a size is the number the script gave, from every call
    // that takes one: past the bound the call is refused naming that number,
    // where the engine's int would have made 2^31 of -2^31, and 0 or 5 of
    // 1e300, NaN and 2^32 + 5, all of them within the bound.
    void placesAreTheScriptsNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shows"); // %1 the argument
        // Calling arg() with two strings fills both placeholders at once and does not scan the
        // result again, so the literal "%1" put in for the first one stays for the test to fill
        // with the argument's name.
        const QString past = QStringLiteral("The argument %1 is %2; here it may be at most 16777216 either side of 0");
        QTest::newRow("2^31") << "2147483648" << past.arg(QStringLiteral("%1"), QStringLiteral("2147483648"));
        QTest::newRow("-2^31 - 1") << "-2147483649" << past.arg(QStringLiteral("%1"), QStringLiteral("-2147483649"));
        QTest::newRow("2^32 + 5") << "4294967301" << past.arg(QStringLiteral("%1"), QStringLiteral("4294967301"));
        // The message shows the number as the engine writes it, so 1e300 comes out as "1e+300".
        QTest::newRow("1e300") << "1e300" << past.arg(QStringLiteral("%1"), QStringLiteral("1e+300"));
        QTest::newRow("-2^31") << "-2147483648" << past.arg(QStringLiteral("%1"), QStringLiteral("-2147483648"));
        QTest::newRow("NaN") << "NaN" << QStringLiteral("The argument %1 is nan; here it must be a finite number");
        // The bound itself is allowed on both sides of 0, and so is a string that holds a number.
        QTest::newRow("the bound") << "16777216" << "taken";
        QTest::newRow("the bound below 0") << "-16777216" << "taken";
        QTest::newRow("the text 12") << "'12'" << "taken";
    }
    void placesAreTheScriptsNumbers()
    {
        QFETCH(QString, value);
        QFETCH(QString, shows);
        // Each call with the argument it names.
        const QList<QPair<QString, QString>> calls = {
            {"drawLine(V, 0, 1, 1)", "x1"},        {"drawLine(0, 0, 1, V)", "y2"},
            {"drawRect(0, 0, V, 1)", "width"},     {"drawEllipse(0, V, 1, 1)", "y"},
            {"drawChord(0, 0, 1, V, 0, 90)", "height"}, {"drawPie(V, 0, 1, 1, 0, 90)", "x"},
            {"drawRoundRect(0, 0, V, 1, 5, 5)", "width"}, {"drawPoint(0, V)", "y"},
            {"drawImage(V, 0, 'none.png')", "x"},  {"drawImage(0, 0, 1, V, 'none.png')", "height"},
            {"drawText(0, V, 'x')", "y"},          {"drawText(V, 0, 1, 1, 'x')", "x"},
            {"setPenWidth(V)", "width"},           {"setPen('red', V, 1)", "width"},
            {"setFontSize(V)", "pixels"}};
        QStringList script;
        QStringList expected;
        for (const auto &call : calls) {
            // Each call gets its own try/catch, so every call adds one line to the output. For the
            // "2^31" row the first line runs Painter.drawLine(2147483648, 0, 1, 1) and should
            // print "The argument x1 is 2147483648; here it may be at most 16777216 either side of
            // 0".
            script << QStringLiteral("  try { Painter.%1; output('taken'); } catch (e) { output(e.message); }\n")
                          .arg(QString(call.first).replace(QLatin1Char('V'), value));
            // Rows that are taken expect the plain text "taken" for every call; the other rows
            // fill the argument's name into the message.
            expected << (shows.contains(QLatin1String("%1")) ? shows.arg(call.second) : shows);
        }
        m_pane.clear();
        // All the calls go in the script's start(), so they run when the layer starts.
        auto layer = ScriptTest::layerWith(QStringLiteral("function init() {}\nfunction start() {\n%1}\n").arg(script.join(QString())));
        layer->start();
        // A refused call must throw a script error that the catch can take; it must not make the
        // layer fail.
        QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
        QCOMPARE(m_pane.shown(), expected.join(QLatin1Char('\n')));
    }
};

ORVANTA_GUI_TEST_MAIN(TestScriptPainter)
#include "tst_scriptpainter.moc"
