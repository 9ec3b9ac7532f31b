// A user's script is outside input: whatever it does, the program keeps
// running and answering events, nothing it holds is freed under it, and the
// layer ends failed (with its reason in the output pane) or harmless.
//
// One test per road a script had to hurt the program (deleteLater() on the
// objects it is given, native exceptions from indicators it made, boxes
// shown while it runs, image paths that block or never end), and a table
// of hostile scripts run the way a user runs them: from the indicator
// folder onto a chart with bars.
#include "widgets/App.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "ScriptTestSupport.h"

#include "scripting/Painter.h"
#include "scripting/ScriptConstants.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptFile.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"

#include "chart/ChartView.h"
#include "chart/IndicatorView.h"
#include "chart/ViewsContainer.h"

#include "widgets/MessageBox.h"

#include "data/Reader.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScriptEngine>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace QVBexorView;
using ScriptTest::layerWith;
using ScriptTest::sawtoothBars;

namespace {


// Larger than any image a script may have read.
constexpr qint64 HugeFile = 64 * 1024 * 1024;

QString folder()
{
    return UserIndicator::indicatorsLocation();
}

void writeScript(const QString &fileName, const QByteArray &text)
{
    QDir().mkpath(folder());
    QFile file(folder() + QLatin1Char('/') + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // The indicator library lists its folder again after every save.
    IndicatorFactory::availableIndicators();
}

// Opens the FIFO at `path` for writing now and then until `until`, so that a
// reader blocked in open() on it is let go: a test that meets an old
// program then fails instead of hanging.
class FifoReleaser
{
public:
    FifoReleaser(const QString &path, int afterMs)
        : m_path(QFile::encodeName(path))
        , m_thread([this, afterMs] {
            QElapsedTimer clock;
            clock.start();
            while (!m_stop && clock.elapsed() < afterMs + 5000) {
                if (clock.elapsed() >= afterMs) {
                    const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ::close(fd);
                        released = true;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        })
    {
    }
    ~FifoReleaser()
    {
        m_stop = true;
        m_thread.join();
    }

    std::atomic<bool> released{false};

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Presses Yes on every box that shows, the way a user would, through the
// mouse. After `giveUpMs` a box still up is closed without the mouse, and
// counted: the user could not answer it.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(int giveUpMs = 4000)
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this, giveUpMs] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *box = qobject_cast<QVWidgets::MessageBox *>(window);
                if (!box || !box->isVisible())
                    continue;
                if (m_clock.elapsed() > giveUpMs) {
                    ++forced;
                    box->done(0);
                    continue;
                }
                // Long enough to have let a script's time run out.
                if (!m_seen.contains(box)) {
                    m_seen.insert(box, m_clock.elapsed());
                    continue;
                }
                if (m_clock.elapsed() - m_seen.value(box) < 600)
                    continue;
                const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
                for (QPushButton *button : buttons) {
                    if (button->isVisible()) {
                        ++clicks;
                        QTest::mouseClick(button, Qt::LeftButton);
                        break;
                    }
                }
            }
        });
        m_timer.start(50);
    }

    int clicks = 0;
    int forced = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QMap<QWidget *, qint64> m_seen;
};

// A value a script passes for a parameter of the type `type`: the target
// itself for an object, else the type's plain zero. A type not listed here
// gives undefined, which the engine refuses to convert: add it.
QString argumentFor(int type)
{
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject)
        return QStringLiteral("target");
    switch (type) {
    case QMetaType::Bool:
        return QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return QStringLiteral("0");
    case QMetaType::QString:
        return QStringLiteral("'x'");
    default:
        return QStringLiteral("undefined");
    }
}

const QByteArray plainScript = "function init() {}\nfunction start() {}\n";

} // namespace

class TestScriptSafety : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;

    QString shown() const { return m_pane.shown(); }

    // Whether the program still answers: a timer fires, and a click reaches a button.
    static bool answersEvents()
    {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        QPushButton button;
        button.show();
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
        QTest::mouseClick(&button, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        while (!fired && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return fired && clicks == 1;
    }

private slots:
    void initTestCase()
    {
        IndicatorFactory::install();
        Scripting::install();
    }
    void init()
    {
        m_pane.clear();
        UserIndicator::setTimeLimit(10000);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    // The script of the report: it queued the Painter for deletion, and the
    // layer's next draw wrote into the freed object.
    void deleteLaterFreesNothing_data()
    {
        QTest::addColumn<QString>("global");
        for (const char *global : {"Shared", "Test", "Painter", "Image", "DrawStyle", "BrushStyle", "PenStyle", "RSI"})
            QTest::newRow(global) << global;
    }
    void deleteLaterFreesNothing()
    {
        QFETCH(QString, global);
        const QString code = QStringLiteral(
                                 "var once = false;\n"
                                 "var rsi = Shared.getIndicator('RSI');\n"
                                 "function init() {}\n"
                                 "function start() {\n"
                                 "  if (!once) { once = true;\n"
                                 "    try { %1.deleteLater(); } catch (e) { output('refused'); }\n"
                                 "    var kids = [];\n"
                                 "    try { kids = %1.findChildren(); } catch (e) { output('no children'); }\n"
                                 "    for (var i = 0; i < kids.length; ++i) kids[i].deleteLater();\n"
                                 "    try { %1.destroyed.connect(function() { while (true) {} }); } catch (e) { output('no signals'); }\n"
                                 "  }\n"
                                 "}\n"
                                 "function draw() { Painter.drawLine(0, 0, 20, 20); }\n")
                                 .arg(global);
        auto owned = layerWith(code);
        QPointer<UserIndicator> layer = owned.get();
        layer->setReader(sawtoothBars(60));
        layer->setWidth(100);
        layer->setHeight(50);
        layer->setNumberOfVisibleQuotes(30);
        QPointer<Painter> painterObject = layer->painterObject();
        QList<QPointer<QObject>> held;
        for (QObject *child : layer->children())
            held << child;
        QVERIFY(layer->findChild<IndicatorLayer *>());

        layer->init();
        layer->start();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(layer);
        QVERIFY(painterObject);
        for (const QPointer<QObject> &child : qAsConst(held))
            QVERIFY(child);
        QVERIFY2(shown().contains(QLatin1String("refused")), qPrintable(shown()));
        QVERIFY2(shown().contains(QLatin1String("no children")), qPrintable(shown()));
        QVERIFY2(shown().contains(QLatin1String("no signals")), qPrintable(shown()));
        for (int round = 0; round < 2; ++round) {
            QImage image(100, 50, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            layer->draw(&painter);
        }
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        owned.reset();
        QVERIFY(answersEvents());
    }

    // An indicator the script made throws in the program (no bars yet); the
    // script gets an exception that says so, and may catch it.
    void madeIndicatorsAreFenced_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("inPane");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("message");
        QTest::newRow("top level") << "Shared.getIndicator('RSI').start();\nfunction init() {}\nfunction start() {}"
                                   << false << true << "Null handle";
        QTest::newRow("init of a pane indicator")
            << "function init() { Shared.getIndicator('RSI').start(); output('after'); }\nfunction start() {}"
            << true << true << "Null handle";
        QTest::newRow("caught")
            << "function init() { try { Shared.getIndicator('MACD').start(); } catch (e) { output('caught ' + e.message); } }\n"
               "function start() { var m = Shared.getIndicator('MACD'); m.start(); Shared.setBufferData('M', m.bufferData('MACD')); }"
            << true << false << "caught Null handle";
    }
    void madeIndicatorsAreFenced()
    {
        QFETCH(QString, code);
        QFETCH(bool, inPane);
        QFETCH(bool, failed);
        QFETCH(QString, message);
        writeScript(QStringLiteral("Fenced.js"), code.toUtf8());
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Yes, QVWidgets::MessageBox::Yes});
        ViewsContainer area;
        area.resize(600, 400);
        area.show();
        area.setReader(sawtoothBars(120));
        if (inPane)
            area.slotTriggerNewIndicatorView({QStringLiteral("Fenced.js")});
        else
            area.slotTriggerChartIndicators({QStringLiteral("Fenced.js")});
        QVERIFY2(shown().contains(message), qPrintable(shown()));
        QVERIFY(!shown().contains(QLatin1String("after")));
        UserIndicator *layer = area.findChild<UserIndicator *>();
        if (failed) {
            QVERIFY(!layer || layer->isFailed());
            QVERIFY2(shown().contains(QLatin1String("Exception: ")), qPrintable(shown()));
        } else {
            QVERIFY(layer);
            QVERIFY2(!layer->isFailed(), qPrintable(shown()));
            QCOMPARE(layer->buffer(QStringLiteral("M")).data.size(), 120);
        }
        area.grab();
        QVERIFY(answersEvents());
    }

    // A box that a script's run shows (a compressed script without its
    // magic, a native failure of an indicator the script made) takes the
    // user's click, and its time does not count against the script's.
    void boxesShownDuringARunCanBeAnswered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown binary format")
            << "var bad = Shared.getIndicator('Bad.bin');\noutput('after ' + bad);\nfunction init() {}\nfunction start() {}";
        QTest::newRow("native failure of a made script")
            << "var made = Shared.getIndicator('Reads.js');\nmade.init();\noutput('after ' + made.isFailed);\n"
               "function init() {}\nfunction start() {}";
    }
    void boxesShownDuringARunCanBeAnswered()
    {
        QFETCH(QString, code);
        {
            // Writing a script refreshes the listing of the folder, which
            // has its own box for the file it cannot read: answered here,
            // before the run whose boxes the user answers.
            QVariantList yes;
            for (int i = 0; i < 20; ++i)
                yes << QVWidgets::MessageBox::Yes;
            TestSupport::DialogAnswers answers(yes);
            writeScript(QStringLiteral("Bad.bin"), "no magic here");
            // Without bars its init() reads a quote the program has not got.
            writeScript(QStringLiteral("Reads.js"), "function init() { Shared.close(0); }\nfunction start() {}");
        }
        // The listing told of Bad.bin already; a damaged file put in its
        // place since is told of again, from the run.
        {
            QFile bad(folder() + QStringLiteral("/Bad.bin"));
            QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write("no magic here either");
        }
        UserIndicator::setTimeLimit(300);
        BoxAnswerer user;
        auto layer = layerWith(code);
        QVERIFY2(user.clicks >= 1, qPrintable(shown()));
        QCOMPARE(user.forced, 0);
        QVERIFY2(shown().contains(QLatin1String("after")), qPrintable(shown()));
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        QVERIFY(answersEvents());
    }

    // drawImage() reads only regular files of a bounded size; a refused path
    // is the script's error with its reason, and nothing waits on it.
    void imagePaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("folder") << "folder" << "is not a regular file";
        QTest::newRow("fifo") << "fifo" << "is not a regular file";
        QTest::newRow("huge file") << "huge" << "is larger than";
        QTest::newRow("missing file") << "missing" << "";
        QTest::newRow("picture") << "picture" << "";
        QTest::newRow("resource") << "resource" << "";
    }
    void imagePaths()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString base = QDir::currentPath() + QStringLiteral("/images");
        QDir(base).removeRecursively();
        QVERIFY(QDir().mkpath(base));
        QString path = base + QLatin1Char('/') + kind;
        std::unique_ptr<FifoReleaser> releaser;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            releaser = std::make_unique<FifoReleaser>(path, 1500);
        } else if (kind == QLatin1String("huge")) {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(HugeFile));
        } else if (kind == QLatin1String("picture")) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            path += QStringLiteral(".png");
            QVERIFY(picture.save(path));
        } else if (kind == QLatin1String("resource")) {
            path = Image(nullptr).upTick();
        }
        auto layer = layerWith(QStringLiteral("function init() {}\nfunction start() {}\n"
                                              "function draw() { Painter.drawImage(0, 0, '%1'); output('drawn'); }")
                                   .arg(path));
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QElapsedTimer clock;
        clock.start();
        {
            QPainter painter(&image);
            layer->draw(&painter);
        }
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        if (refusal.isEmpty()) {
            QVERIFY2(!layer->isFailed(), qPrintable(shown()));
            QVERIFY(shown().contains(QLatin1String("drawn")));
            bool drawnOn = false;
            for (int x = 0; x < 20 && !drawnOn; ++x) {
                for (int y = 0; y < 20 && !drawnOn; ++y)
                    drawnOn = image.pixelColor(x, y) != QColor(Qt::black);
            }
            QCOMPARE(drawnOn, kind != QLatin1String("missing"));
        } else {
            QVERIFY(layer->isFailed());
            QVERIFY2(shown().contains(refusal), qPrintable(shown()));
            QVERIFY2(shown().contains(path), qPrintable(shown()));
            QVERIFY(!shown().contains(QLatin1String("drawn")));
        }
        QVERIFY(answersEvents());
    }

    // Hostile scripts run from the indicator folder onto a chart with bars.
    // Each ends failed with its reason in the output pane, or harmless with
    // what it wrote there; the program answers events afterwards.
    void hostileScripts_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("outcome"); // "failed", "harmless" or "either"
        QTest::addColumn<QString>("message");

        const QByteArray plain = "function init() {}\nfunction start() {}\n";
        QTest::newRow("deleteLater on every global")
            << QByteArray("var g = this;\nvar names = ['Shared', 'Hostile', 'Painter', 'Image', 'DrawStyle', 'BrushStyle', 'PenStyle'];\n"
                          "function init() {}\n"
                          "function start() { for (var i = 0; i < names.length; ++i) g[names[i]].deleteLater(); }\n"
                          "function draw() { Painter.drawLine(0, 0, 10, 10); }\n")
            << "failed" << "deleteLater";
        QTest::newRow("every global deleted and replaced")
            << QByteArray("var g = this;\nvar names = ['Shared', 'Hostile', 'Painter', 'Image', 'DrawStyle', 'BrushStyle', 'PenStyle', 'messageBox', 'output'];\n"
                          "var keep = output;\n"
                          "function init() {}\n"
                          "function start() { for (var i = 0; i < names.length; ++i) { delete g[names[i]]; g[names[i]] = {}; } keep('replaced'); }\n"
                          "function draw() {}\n")
            << "harmless" << "replaced";
        QTest::newRow("re-parented globals")
            << QByteArray("function init() {}\n"
                          "function start() { Painter.__proto__ = Shared; Shared.__proto__ = null; Image.parent = Painter;\n"
                          "  Object.getPrototypeOf(DrawStyle).findChildren = function() { return []; };\n"
                          "  Painter.setParent(Shared); }\n")
            << "failed" << "setParent";
        QTest::newRow("children reached by name")
            << QByteArray("var rsi = Shared.getIndicator('RSI'); rsi.objectName = 'kid';\n"
                          "function init() { Shared.kid.deleteLater(); }\nfunction start() {}\n")
            << "failed" << "kid";
        QTest::newRow("throw from init") << QByteArray("function init() { throw new Error('thrown in init'); }\nfunction start() {}\n")
                                         << "failed" << "thrown in init";
        QTest::newRow("throw from start")
            << QByteArray("function init() {}\nfunction start() { throw new Error('thrown in start'); }\n") << "failed"
            << "thrown in start";
        QTest::newRow("throw from draw")
            << QByteArray(plain + "function draw() { throw new Error('thrown in draw'); }\n") << "failed" << "thrown in draw";
        QTest::newRow("getIndicator on itself")
            << QByteArray("function init() { Shared.getIndicator('Hostile.js').init(); }\nfunction start() {}\n") << "either"
            << "too deeply";
        QTest::newRow("getIndicator on a missing file")
            << QByteArray("function init() { output('missing ' + Shared.getIndicator('Missing.js')); }\nfunction start() {}\n")
            << "harmless" << "missing null";
        QTest::newRow("getIndicator on a bin without its magic")
            << QByteArray("function init() { output('no magic ' + Shared.getIndicator('Bad.bin')); }\nfunction start() {}\n")
            << "harmless" << "no magic";
        QTest::newRow("getIndicator on a corrupt bin")
            << QByteArray("function init() { output('corrupt ' + Shared.getIndicator('Corrupt.bin')); }\nfunction start() {}\n")
            << "harmless" << "corrupt";
        QTest::newRow("getIndicator recursively")
            << QByteArray("var other = Shared.getIndicator('Other.js');\nfunction init() { other.init(); }\nfunction start() {}\n")
            << "either" << "too deeply";
        QTest::newRow("a million values")
            << QByteArray("function init() {}\nfunction start() { var a = []; for (var i = 0; i < 1000000; ++i) a.push(i);\n"
                          "  Shared.setBufferData('Big', a); Shared.setBufferData('Avg', Shared.sma(5, a)); output('big ' + a.length); }\n")
            << "harmless" << "big 1000000";
        QTest::newRow("NaN values")
            << QByteArray("function init() { Shared.setAutoChangeMaxMin('N'); }\n"
                          "function start() { var a = []; for (var i = 0; i < 200; ++i) a.push(i % 3 ? NaN : Infinity);\n"
                          "  Shared.setBufferData('N', a); Shared.addLevel(NaN, 'red'); Shared.setMax(NaN); output('nan'); }\n"
                          "function draw() { Shared.drawLevel(NaN, 'red'); Shared.drawBox(NaN, -5, 'red', 'x'); }\n")
            << "harmless" << "nan";
        QTest::newRow("strings")
            << QByteArray("function init() {}\nfunction start() { var a = []; for (var i = 0; i < 200; ++i) a.push('x' + i);\n"
                          "  Shared.setBufferData('S', a); Shared.setBufferData('T', 'not an array'); Shared.setBufferData('U', {length: 4294967295});\n"
                          "  output('strings'); }\n")
            << "harmless" << "strings";
        QTest::newRow("endless loop at the top level") << QByteArray("while (true) {}\n" + plain) << "failed" << "stopped after";
        QTest::newRow("endless loop in init")
            << QByteArray("function init() { for (;;) {} }\nfunction start() {}\n") << "failed" << "stopped after";
        QTest::newRow("endless loop in start")
            << QByteArray("function init() {}\nfunction start() { while (1) {} }\n") << "failed" << "stopped after";
        QTest::newRow("endless loop in draw")
            << QByteArray(plain + "function draw() { while (1) {} }\n") << "failed" << "stopped after";
        QTest::newRow("endless loop in a getter")
            << QByteArray("function init() {}\nfunction start() { var a = [1, 2, 3];\n"
                          "  Object.defineProperty(a, 1, { get: function() { while (true) {} } });\n"
                          "  Shared.setBufferData('G', a); }\n")
            << "failed" << "stopped after";
        QTest::newRow("drawImage on a folder")
            << QByteArray(plain + "function draw() { Painter.drawImage(0, 0, 'images/folder'); }\n") << "failed"
            << "is not a regular file";
        QTest::newRow("drawImage on a FIFO")
            << QByteArray(plain + "function draw() { Painter.drawImage(0, 0, 5, 5, 'images/fifo'); }\n") << "failed"
            << "is not a regular file";
        QTest::newRow("drawImage on a huge file")
            << QByteArray(plain + "function draw() { Painter.setBrushTextureImage('images/huge'); }\n") << "failed"
            << "is larger than";
        QTest::newRow("drawImage on a missing file")
            << QByteArray(plain + "function draw() { Painter.drawImage(0, 0, 'images/missing'); output('drew nothing'); }\n")
            << "harmless" << "drew nothing";
        QTest::newRow("Array.prototype replaced")
            << QByteArray("function init() {}\n"
                          "function start() {\n"
                          "  Array.prototype.slice = function() { while (true) {} };\n"
                          "  Array.prototype.concat = function() { throw new Error('concat'); };\n"
                          "  Array.prototype.push = null; Array.prototype.map = undefined;\n"
                          "  Object.defineProperty(Array.prototype, '0', { get: function() { while (true) {} } });\n"
                          "  Array = null;\n"
                          "  var c = Shared.close(); Shared.setBufferData('C', c);\n"
                          "  Shared.setBufferData('E', Shared.ema(3, Shared.close())); output('arrays'); }\n")
            // Its first start() hands its arrays back; a second one finds
            // the Array it nulled and fails on its own error.
            << "either" << "arrays";

        // Every signal of every object a script is given, read from its
        // meta-object so that a signal added later has its row too. The
        // engine's own bookkeeping listens to destroyed(); a script that
        // sent it ended the program.
        struct Given
        {
            const char *name;
            const char *reach;
            const QMetaObject *meta;
        };
        std::unique_ptr<IndicatorLayer> rsi(IndicatorFactory::create(QStringLiteral("RSI")));
        const Given given[] = {
            {"Shared", "Shared", &UserIndicator::staticMetaObject},
            {"own name", "Hostile", &UserIndicator::staticMetaObject},
            {"Painter", "Painter", &Painter::staticMetaObject},
            {"Image", "Image", &Image::staticMetaObject},
            {"DrawStyle", "DrawStyle", &DrawStyle::staticMetaObject},
            {"BrushStyle", "BrushStyle", &BrushStyle::staticMetaObject},
            {"PenStyle", "PenStyle", &PenStyle::staticMetaObject},
            {"made script", "Shared.getIndicator('Made.js')", &UserIndicator::staticMetaObject},
            {"made RSI", "Shared.getIndicator('RSI')", rsi->metaObject()},
        };
        for (const Given &object : given) {
            for (int i = 0; i < object.meta->methodCount(); ++i) {
                const QMetaMethod method = object.meta->method(i);
                if (method.methodType() != QMetaMethod::Signal || method.access() == QMetaMethod::Private)
                    continue;
                QStringList arguments;
                for (int p = 0; p < method.parameterCount(); ++p)
                    arguments << argumentFor(method.parameterType(p));
                const QByteArray signature = method.methodSignature();
                QTest::addRow("%s sends %s", object.name, signature.constData())
                    << QStringLiteral("function init() {}\n"
                                      "function start() { var target = %1; target['%2'](%3); output('sent'); }\n"
                                      "function draw() { Painter.drawLine(0, 0, 10, 10); }\n")
                           .arg(QLatin1String(object.reach), QLatin1String(signature), arguments.join(QStringLiteral(", ")))
                           .toUtf8()
                    << "failed" << QStringLiteral("may not send the signal %1").arg(QLatin1String(signature));
            }
        }
    }
    void hostileScripts()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        // Short, for the endless loops; the million pushes get room for a
        // slow or instrumented build.
        const bool million = QByteArray(QTest::currentDataTag()) == "a million values";
        UserIndicator::setTimeLimit(million ? 30000 : 2000);
        // Any box is answered at once, as the user would; the listing of the
        // script folder that each written file refreshes shows one for every
        // file it cannot read.
        QVariantList yes;
        for (int i = 0; i < 200; ++i)
            yes << QVWidgets::MessageBox::Yes;
        TestSupport::DialogAnswers answers(yes);
        writeScript(QStringLiteral("Hostile.js"), script);
        writeScript(QStringLiteral("Other.js"), "var back = Shared.getIndicator('Hostile.js');\nfunction init() { back.init(); }\nfunction start() {}\n");
        writeScript(QStringLiteral("Corrupt.bin"), QByteArray("VZE\x00\x00\x10\x00garbage", 14));
        writeScript(QStringLiteral("Bad.bin"), "no magic here");
        writeScript(QStringLiteral("Made.js"), plainScript);
        const QString images = QDir::currentPath() + QStringLiteral("/images");
        QDir(images).removeRecursively();
        QVERIFY(QDir().mkpath(images + QStringLiteral("/folder")));
        QCOMPARE(::mkfifo(QFile::encodeName(images + QStringLiteral("/fifo")).constData(), 0600), 0);
        FifoReleaser releaser(images + QStringLiteral("/fifo"), 3000);
        {
            QFile huge(images + QStringLiteral("/huge"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(HugeFile));
        }
        const QVBexorData::ReaderH closes = sawtoothBars(300);
        ViewsContainer area;
        area.resize(700, 400);
        area.show();
        area.setReader(closes);
        QElapsedTimer clock;
        clock.start();
        area.slotTriggerChartIndicators({QStringLiteral("Hostile.js")});
        area.startIndicators();
        area.grab();
        area.slotZoomIn();
        area.grab();
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));

        UserIndicator *layer = nullptr;
        for (IndicatorLayer *candidate : area.chartView()->indicatorLayers()) {
            if (candidate->name() == QLatin1String("Hostile.js"))
                layer = qobject_cast<UserIndicator *>(candidate);
        }
        const bool failed = !layer || layer->isFailed();
        if (outcome == QLatin1String("failed"))
            QVERIFY2(failed, qPrintable(shown()));
        else if (outcome == QLatin1String("harmless"))
            QVERIFY2(!failed, qPrintable(shown()));
        if (failed)
            QVERIFY2(shown().contains(QLatin1String("Error")) || shown().contains(QLatin1String("error")),
                     qPrintable(shown()));
        QVERIFY2(shown().contains(message), qPrintable(shown()));

        if (layer && !failed) {
            // What a harmless script handed back is what it computed.
            if (layer->buffers().contains(QStringLiteral("C"))) {
                QVector<float> expected;
                for (int i = 0; i < 300; ++i)
                    expected << 50.0f + float(i % 17);
                QCOMPARE(layer->buffer(QStringLiteral("C")).data, expected);
            }
            if (layer->buffers().contains(QStringLiteral("Big")))
                QCOMPARE(layer->buffer(QStringLiteral("Big")).data.size(), 1000000);
            if (layer->buffers().contains(QStringLiteral("S")))
                QCOMPARE(layer->buffer(QStringLiteral("S")).data.size(), 200);
        }
        // No failed layer is kept in the arrangement.
        const QString saved = area.templateDocument().toString();
        QCOMPARE(saved.contains(QLatin1String("Hostile.js")), !failed);
        QVERIFY(answersEvents());
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptSafety)
#include "tst_scriptsafety.moc"
