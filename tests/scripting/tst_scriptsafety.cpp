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

#include "support/ChildPeak.h" // statusKb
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
#include <QRegularExpression>
#include <QScriptEngine>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace QVBexorView;
using ScriptTest::layerWith;
using ScriptTest::sawtoothBars;

namespace {


// Larger than any image a script may have read.
constexpr qint64 HugeFile = 64 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
// How far past the script's time a draw may end: by the last piece of work
// before a look at the clock and one handing over of a long series or text,
// which no clock interrupts (the engine builds or reads the array, copies
// the text). A machine busy with other work (the suite runs its tests side
// by side) stretches both.
constexpr int HandoverMs = Sanitized ? 8000 : 4000;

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

// The objects a script is given, as it reaches them, with their meta-objects.
struct Given
{
    const char *name;
    const char *reach;
    const QMetaObject *meta;
};
const Given given[] = {
    {"Shared", "Shared", &UserIndicator::staticMetaObject},
    {"made script", "Shared.getIndicator('Made.js')", &UserIndicator::staticMetaObject},
    {"Painter", "Painter", &Painter::staticMetaObject},
    {"Image", "Image", &Image::staticMetaObject},
    {"DrawStyle", "DrawStyle", &DrawStyle::staticMetaObject},
    {"BrushStyle", "BrushStyle", &BrushStyle::staticMetaObject},
    {"PenStyle", "PenStyle", &PenStyle::staticMetaObject},
};

// The methods of `meta` that a script calls, each signature once.
QVector<QMetaMethod> callable(const QMetaObject *meta)
{
    QVector<QMetaMethod> methods;
    QSet<QByteArray> seen;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Constructor
            || method.access() == QMetaMethod::Private || seen.contains(method.methodSignature()))
            continue;
        seen.insert(method.methodSignature());
        methods << method;
    }
    return methods;
}

bool isNumeric(int type)
{
    switch (type) {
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
        return true;
    default:
        return false;
    }
}

// A value a script passes for a parameter of the type `type`: the target
// itself for an object, else the type's plain zero. A type not listed here
// gives undefined, which the engine refuses to convert: add it.
QString argumentFor(int type)
{
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject)
        return QStringLiteral("target");
    if (isNumeric(type))
        return QStringLiteral("0");
    switch (type) {
    case QMetaType::Bool:
        return QStringLiteral("false");
    case QMetaType::QString:
        return QStringLiteral("'x'");
    default:
        return QStringLiteral("undefined");
    }
}

const QByteArray plainScript = "function init() {}\nfunction start() {}\n";

// The numbers a hostile script passes: past every int (4e9 wraps to a
// negative int, 1e300 to 0), the ends of int, the counts of the report,
// what is no count at all, and a fraction below 0 that the engine's int
// makes 0.
const char *const absurdNumbers[] = {"4e9", "2147483647", "-2147483648", "1e300",    "-1e300", "-1",
                                     "NaN", "Infinity",   "-Infinity",   "40000000", "1e8",    "-0.5"};

// Which arguments a call must be refused for: given the text in the call's
// string arguments, the index of the argument that holds the number and
// the number, the argument's name when the call must be the script's error
// naming it, else empty.
using Refusal = std::function<QString(const QString &text, int parameter, const QString &number)>;

// The absurd numbers that are no finite number, also as a float.
bool notFinite(const QString &number)
{
    return number == QLatin1String("NaN") || number.endsWith(QLatin1String("Infinity"))
           || number.endsWith(QLatin1String("1e300"));
}

// The script lines that call `method` of `target` with each absurd number
// in all its numeric arguments at once and, where it has several, in each
// alone (the others 1), once for each of `strings` in its string arguments.
// Each call is timed and any exception kept; a call that `refusal` names an
// argument for and that is not refused naming it is noted as missed.
QString absurdCalls(const QMetaMethod &method, const QStringList &strings, const Refusal &refusal = Refusal())
{
    QList<int> numeric;
    for (int p = 0; p < method.parameterCount(); ++p) {
        if (isNumeric(method.parameterType(p)))
            numeric << p;
    }
    QList<QStringList> argumentLists;
    QStringList refusals; // for each list, the arguments one of which it must be refused for
    const auto mustRefuse = [&](const QString &text, const QList<int> &parameters, const QString &number) {
        QStringList names;
        for (int p : parameters) {
            const QString name = refusal ? refusal(text, p, number) : QString();
            if (!name.isEmpty())
                names << name;
        }
        refusals << names.join(QLatin1Char('|'));
    };
    for (const QString &text : strings) {
        QStringList plain;
        for (int p = 0; p < method.parameterCount(); ++p) {
            const int type = method.parameterType(p);
            if (isNumeric(type))
                plain << QStringLiteral("1");
            else if (type == QMetaType::QString)
                plain << QLatin1Char('\'') + text + QLatin1Char('\'');
            else if (type == qMetaTypeId<QVector<float>>())
                plain << QStringLiteral("[1, 2, 3]");
            else
                plain << argumentFor(type);
        }
        if (numeric.isEmpty()) {
            argumentLists << plain;
            refusals << QString();
            continue;
        }
        for (const char *number : absurdNumbers) {
            QStringList all = plain;
            for (int p : qAsConst(numeric))
                all[p] = QLatin1String(number);
            argumentLists << all;
            mustRefuse(text, numeric, QLatin1String(number));
            if (numeric.size() < 2)
                continue;
            for (int p : qAsConst(numeric)) {
                QStringList one = plain;
                one[p] = QLatin1String(number);
                argumentLists << one;
                mustRefuse(text, {p}, QLatin1String(number));
            }
        }
    }
    QString lines;
    const QString signature = QString::fromLatin1(method.methodSignature());
    for (int i = 0; i < argumentLists.size(); ++i) {
        const QString call = QStringLiteral("target['%1'](%2)").arg(signature, argumentLists.at(i).join(QStringLiteral(", ")));
        lines += QStringLiteral("  attempt(\"%1\", function () { %2; }, '%3');\n")
                     .arg(QString(call).replace(QLatin1Char('"'), QLatin1Char('\'')), call, refusals.at(i));
    }
    return lines;
}

// The script lines that write each absurd number to the property
// `property` of `target`, a float that must be a finite number.
QString absurdWrites(const char *property)
{
    QString lines;
    for (const char *number : absurdNumbers) {
        lines += QStringLiteral("  attempt('%1 = %2', function () { target.%1 = %2; }, '%3');\n")
                     .arg(QLatin1String(property), QLatin1String(number),
                          notFinite(QLatin1String(number)) ? QLatin1String(property) : QLatin1String(""));
    }
    return lines;
}

// The address space of this process may grow by at most `extra` bytes for
// the fixture's life: an allocation past that fails, as on a machine that
// has no more memory. In a build with the address sanitizer, whose shadow
// memory leaves no such room, it does nothing.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 extra)
    {
#if !defined(__SANITIZE_ADDRESS__)
        if (::getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        struct rlimit limit = m_old;
        limit.rlim_cur = rlim_t(TestSupport::statusKb("VmSize") * 1024 + extra);
        if (m_old.rlim_max != RLIM_INFINITY && limit.rlim_cur > m_old.rlim_max)
            limit.rlim_cur = m_old.rlim_max;
        m_bActive = ::setrlimit(RLIMIT_AS, &limit) == 0;
#else
        Q_UNUSED(extra)
#endif
    }
    ~AddressSpaceLimit()
    {
        if (m_bActive)
            ::setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

private:
    struct rlimit m_old {};
    bool m_bActive = false;
};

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

    // Every method a script can call on the objects it is given, read from
    // their meta-objects so that a method added later has its row too,
    // called with absurd numbers in its numeric arguments while the script
    // draws on a chart of 300 bars. Each call returns at once, with a result
    // or the script's error naming the argument, and a count that is no
    // sound number (not finite, below 0 or past its bound) or a scale or
    // parameter value that is not finite always gives that error, where the
    // engine's int or float once let it through; nothing asks for gigabytes
    // (in the plain build they may map no more than 3 GB, with which a
    // shift() by forty million places once ended the program); and
    // afterwards calls work as before.
    void absurdNumbers_data()
    {
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QStringList>("names");   // the method's parameters
        QTest::addColumn<QString>("refused");     // an argument some call must be refused for

        struct Target
        {
            const char *name;
            QString reach;
            const QMetaObject *meta;
            QStringList strings;
            bool builtin;
        };
        QList<Target> targets = {
            {"Shared", QStringLiteral("Shared"), &UserIndicator::staticMetaObject, {QStringLiteral("x")}, false},
            {"Painter", QStringLiteral("Painter"), &Painter::staticMetaObject, {QStringLiteral("x")}, false},
            {"Image", QStringLiteral("Image"), &Image::staticMetaObject, {QStringLiteral("x")}, false},
            {"DrawStyle", QStringLiteral("DrawStyle"), &DrawStyle::staticMetaObject, {QStringLiteral("x")}, false},
            {"BrushStyle", QStringLiteral("BrushStyle"), &BrushStyle::staticMetaObject, {QStringLiteral("x")}, false},
            {"PenStyle", QStringLiteral("PenStyle"), &PenStyle::staticMetaObject, {QStringLiteral("x")}, false},
            {"made script", QStringLiteral("Shared.getIndicator('Made.js')"), &UserIndicator::staticMetaObject,
             {QStringLiteral("x")}, false},
        };
        // Built-ins whose parameters size their buffers, and one that reads
        // them as periods and levels; their parameters by name.
        std::vector<std::unique_ptr<IndicatorLayer>> builtins;
        for (const char *name : {"RSI", "StdDev", "Alligator", "Momentum"}) {
            builtins.emplace_back(IndicatorFactory::create(QLatin1String(name)));
            QVERIFY(builtins.back());
            targets.append({name, QStringLiteral("Shared.getIndicator('%1')").arg(QLatin1String(name)),
                          builtins.back()->metaObject(),
                          builtins.back()->parameters().keys() + builtins.back()->buffers().keys(), true});
        }
        const int series = qMetaTypeId<QVector<float>>();
        for (const Target &object : qAsConst(targets)) {
            // A slot a subclass declares again is the one call.
            for (const QMetaMethod &method : callable(object.meta)) {
                QStringList names;
                QString refused;
                bool takesSeries = false;
                for (int p = 0; p < method.parameterCount(); ++p) {
                    names << QString::fromLatin1(method.parameterNames().at(p));
                    takesSeries = takesSeries || method.parameterType(p) == series;
                }
                // A count over a series, and a built-in's parameter, have bounds.
                if (takesSeries && isNumeric(method.parameterType(0)))
                    refused = names.first();
                if (object.builtin && method.methodSignature() == "setParameter(QString,float)")
                    refused = QStringLiteral("value");
                // Which calls must be refused. Every absurd number is no sound
                // count: a period or a number of places, and a built-in's
                // period, shift or number of bars. A level, a band width,
                // a range or a kind may be below 0 (-1, -0.5). A parameter's
                // value and the scale must be finite numbers.
                Refusal refusal;
                const QByteArray signature = method.methodSignature();
                const bool scale = signature == "setMax(float)" || signature == "setMin(float)";
                if (!object.builtin && takesSeries && isNumeric(method.parameterType(0))) {
                    refusal = [names](const QString &, int p, const QString &) { return p == 0 ? names.first() : QString(); };
                } else if (object.builtin && signature == "setParameter(QString,float)") {
                    refusal = [](const QString &text, int, const QString &number) {
                        static const QStringList noCounts = {QStringLiteral("LevelUp"), QStringLiteral("LevelDown"),
                                                             QStringLiteral("Deviation"), QStringLiteral("Interval"),
                                                             QStringLiteral("Typ")};
                        const bool small = number == QLatin1String("-1") || number == QLatin1String("-0.5");
                        return noCounts.contains(text) && small ? QString() : QStringLiteral("value");
                    };
                } else if (scale || signature == "setParameter(QString,float)" || signature == "createParameter(QString,float)") {
                    refusal = [names](const QString &, int p, const QString &number) {
                        return notFinite(number) ? names.at(p) : QString();
                    };
                }
                // A coordinate, a size, a pen's width or a font's size too.
                if (object.meta == &Painter::staticMetaObject) {
                    for (const QString &name : qAsConst(names)) {
                        if (refused.isEmpty() && QRegularExpression(QStringLiteral("^(x|y|x1|y1|x2|y2|width|height|pixels)$")).match(name).hasMatch())
                            refused = name;
                    }
                }
                // What a built-in then computes from what was set, and hands back.
                QString calls = absurdCalls(method, object.strings, refusal);
                // And what the Painter then draws with the state it was left in.
                if (object.meta == &Painter::staticMetaObject)
                    calls += QStringLiteral("  attempt('drawing afterwards', function () {\n"
                                            "    Painter.drawLine(0, 0, 150, 80); Painter.drawRect(10, 10, 50, 30);\n"
                                            "    Painter.drawEllipse(20, 20, 40, 40); Painter.drawRoundRect(5, 5, 90, 40, 20, 20);\n"
                                            "    Painter.drawPie(30, 30, 60, 40, 0, 1440); Painter.drawChord(30, 30, 60, 40, 0, 1440);\n"
                                            "    Painter.drawPoint(3, 3); Painter.drawText(5, 50, 'after'); Painter.drawText(5, 5, 80, 20, 'after');\n"
                                            "  });\n");
                if (object.builtin) {
                    calls += QStringLiteral("  attempt('start()', function () { target.start(); });\n");
                    for (const QString &text : object.strings)
                        calls += QStringLiteral("  attempt(\"bufferData('%1')\", function () { target.bufferData('%1'); });\n").arg(text);
                }
                QTest::addRow("%s %s", object.name, method.methodSignature().constData())
                    << object.reach << calls << names << refused;
            }
            // The scale written as properties is the scale all the same.
            if (object.meta->indexOfProperty("max") >= 0)
                QTest::addRow("%s max and min", object.name)
                    << object.reach << absurdWrites("max") + absurdWrites("min")
                    << QStringList{QStringLiteral("max"), QStringLiteral("min")} << QStringLiteral("max");
        }
    }
    void absurdNumbers()
    {
        QFETCH(QString, reach);
        QFETCH(QString, calls);
        QFETCH(QStringList, names);
        QFETCH(QString, refused);
        UserIndicator::setTimeLimit(120000);
        writeScript(QStringLiteral("Made.js"), plainScript + "function deinit() {}\n");
        const QString code = QStringLiteral("var target = %1;\n"
                                            "var slowest = 0, slowestCall = '', refusals = [], missed = [];\n"
                                            "function attempt(call, f, refusal) {\n"
                                            "  var began = new Date().getTime(), message = null;\n"
                                            "  try { f(); } catch (e) { message = String(e && e.message !== undefined ? e.message : e); refusals.push(message); }\n"
                                            "  var took = new Date().getTime() - began;\n"
                                            "  if (took >= slowest) { slowest = took; slowestCall = call; }\n"
                                            "  if (refusal && !(message !== null && new RegExp('^The argument (' + refusal + ') is ').test(message)))\n"
                                            "    missed.push(call + ' gave ' + message);\n"
                                            "}\n"
                                            "function init() {}\nfunction start() {}\nfunction deinit() {}\n"
                                            "function draw() {\n%2"
                                            "  output('slowest ' + slowest + ' ms: ' + slowestCall);\n"
                                            "  output('refused: ' + refusals.join(' | '));\n"
                                            "  output('missed ' + missed.length + ': ' + missed.join(' | '));\n"
                                            "  output('after ' + Shared.sma(2, [1, 3, 5]).join(',') + ' ' + Shared.shift(2, [7]).join(','));\n"
                                            "}\n")
                                 .arg(reach, calls);
        auto layer = layerWith(code);
        layer->setReader(sawtoothBars(300));
        layer->setWidth(200);
        layer->setHeight(100);
        layer->setNumberOfVisibleQuotes(100);
        layer->init();
        layer->start();
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            const AddressSpaceLimit threeGigabytes(qint64(3) << 30);
            QPainter painter(&image);
            layer->draw(&painter);
        }
        const QString text = shown();
        QVERIFY2(!layer->isFailed() && text.contains(QLatin1String("after 0,2,4 0,0,7")), qPrintable(text));
        const QRegularExpressionMatch slowest = QRegularExpression(QStringLiteral("slowest (\\d+) ms")).match(text);
        QVERIFY2(slowest.hasMatch() && slowest.captured(1).toInt() < 2000, qPrintable(text));
        QRegularExpressionMatchIterator named = QRegularExpression(QStringLiteral("The argument (\\w+) is")).globalMatch(text);
        while (named.hasNext()) {
            const QString name = named.next().captured(1);
            QVERIFY2(names.contains(name), qPrintable(name + QLatin1Char('\n') + text));
        }
        if (!refused.isEmpty())
            QVERIFY2(text.contains(QStringLiteral("The argument %1 is").arg(refused)), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("missed 0: ")), qPrintable(text));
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
                          "  Shared.setBufferData('N', a); Shared.addLevel(NaN, 'red');\n"
                          "  try { Shared.setMax(NaN); } catch (e) { output(e.message); } }\n"
                          "function draw() { Shared.drawLevel(NaN, 'red'); Shared.drawBox(NaN, -5, 'red', 'x'); }\n")
            << "harmless" << "The argument max is nan";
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

        // Numbers that ask a native call for gigabytes or hours: a script
        // error that names the argument, or a sound result, at once.
        QTest::newRow("shift by forty million places")
            << QByteArray("function init() {}\nfunction start() { Shared.shift(40000000, [1]); }\n") << "failed"
            << "The argument places is 40000000";
        QTest::newRow("stdDev over a period of 2147483647")
            << QByteArray("function init() {}\nfunction start() { Shared.stdDev(2147483647, Shared.close()); }\n") << "failed"
            << "The argument period is 2147483647";
        QTest::newRow("a made script's shift by 1e8 places")
            << QByteArray("var made = Shared.getIndicator('Made.js');\n"
                          "function init() {}\nfunction start() { made.shift(1e8, Shared.close()); }\n")
            << "failed" << "The argument places is 100000000";
        // A sparse array claims any length for free: one longer than the
        // longest series a script may give is not read at all, and the call
        // is the script's error.
        QTest::newRow("a sparse array of four billion elements")
            << QByteArray("function init() {}\nfunction start() { var a = []; a.length = 4294967295;\n"
                          "  output('length ' + Shared.sma(14, a).length); }\n")
            << "failed" << "The argument series is 4294967295 values long; here it may be at most 1048576";
        QTest::newRow("a built-in's period set to 1e300")
            << QByteArray("var sd = Shared.getIndicator('StdDev');\n"
                          "function init() {}\nfunction start() { sd.setParameter('Period', 1e300); sd.start();\n"
                          "  output('length ' + sd.bufferData('StdDev').length); }\n")
            << "failed" << "The argument value is inf";
        QTest::newRow("a built-in's shift set to NaN")
            << QByteArray("var jaws = Shared.getIndicator('Alligator');\n"
                          "function init() {}\nfunction start() { jaws.setParameter('Jaws Shift', NaN); }\n")
            << "failed" << "The argument value is nan";
        QTest::newRow("boxes past every bar")
            << QByteArray(plain + "function draw() { Shared.drawBox(2147483647, 2147483647, 'red', 'x');\n"
                                  "  Shared.drawBox(-2147483648, -2147483648, 'red', 'y'); Shared.drawBox(4e9, 1e300, 'red', 'z');\n"
                                  "  output('boxes'); }\n")
            << "harmless" << "boxes";
        // The Painter draws as far as 16777216 pixels out, and no further.
        QTest::newRow("a pen 2147483647 pixels wide")
            << QByteArray(plain + "function draw() { Painter.setPenWidth(16777216); Painter.drawLine(0, 0, 100, 100);\n"
                                  "  Painter.drawEllipse(0, 0, 16777216, 16777216); Painter.drawRoundRect(-5, -5, 16777216, 99, 2147483647, 50);\n"
                                  "  Painter.setPenWidth(2147483647); }\n")
            << "failed" << "The argument width is 2147483647";
        QTest::newRow("a dashed line across the int range")
            << QByteArray(plain + "function draw() { Painter.setPenStyle(PenStyle.DashDotDotLine);\n"
                                  "  Painter.drawLine(-16777216, 0, 16777216, 1); Painter.drawEllipse(-16777216, -16777216, 16777216, 16777216);\n"
                                  "  Painter.setPen('red', 3, PenStyle.DotLine); Painter.drawRect(-16777216, -16777216, 16777216, 16777216);\n"
                                  "  Painter.drawLine(-2147483648, 0, 2147483647, 1); }\n")
            << "failed" << "The argument x1 is -2147483648";
        QTest::newRow("a rectangle past the int range")
            << QByteArray(plain + "function draw() { Painter.drawRect(2147483647, 2147483647, 2147483647, 2147483647); }\n")
            << "failed" << "The argument x is 2147483647";
        QTest::newRow("a font 2147483647 pixels high")
            << QByteArray(plain + "function draw() { Painter.setFontSize(16777216); Painter.drawText(0, 50, 'huge');\n"
                                  "  Painter.drawText(0, 0, 16777216, 16777216, 'huge'); Painter.setFontSize(2147483647); }\n")
            << "failed" << "The argument pixels is 2147483647";
        QTest::newRow("styles no pen or brush has")
            << QByteArray(plain + "function draw() { Painter.setPenStyle(-294967296); Painter.setBrushStyle(2147483647);\n"
                                  "  Painter.drawRect(1, 1, 50, 50); Painter.setBrush('red', -1); Painter.setPen('red', -5, 99);\n"
                                  "  Painter.drawEllipse(1, 1, 50, 50); output('styles'); }\n")
            << "either" << "";

        // Every signal of every object a script is given, read from its
        // meta-object so that a signal added later has its row too. The
        // engine's own bookkeeping listens to destroyed(); a script that
        // sent it ended the program.
        std::unique_ptr<IndicatorLayer> rsi(IndicatorFactory::create(QStringLiteral("RSI")));
        const Given senders[] = {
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
        for (const Given &object : senders) {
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

    // A script that calls another script layer's life-cycle function asks
    // for that run: its time counts toward the caller's own limit, so that
    // a loop of such calls is stopped at the limit, like any loop, also when
    // the time runs out inside a native call of the nested script, which no
    // clock interrupts (the caller computes most of its time itself first,
    // and the nested script would run out of its own time only later). A
    // run of another layer in an event the script handled is timed alone
    // (tst_userindicator).
    void nestedCallsCountTowardTheCallersTime_data()
    {
        QTest::addColumn<QString>("inner"); // the nested script, less init()
        QTest::addColumn<int>("own");       // how long the caller computes itself first, in tenths of the limit

        QTest::newRow("a loop of script calls") << QStringLiteral("function start() { busy(limit * 4 / 10); }\n") << 0;
        // Summing windows of 262144 values over 524288 takes seconds.
        QTest::newRow("a native call")
            << QStringLiteral("var series = [];\n"
                              "for (var i = 0; i < 524288; ++i) series.push(i % 17);\n"
                              "function start() { Shared.sma(262144, series); }\n")
            << 8;
    }
    void nestedCallsCountTowardTheCallersTime()
    {
        QFETCH(QString, inner);
        QFETCH(int, own);
        const int limit = 4000;
        UserIndicator::setTimeLimit(limit);
        const QString common = QStringLiteral("var limit = %1;\n"
                                              "function busy(ms) { var t = Date.now(); while (Date.now() - t < ms) {} }\n"
                                              "function init() {}\n")
                                   .arg(limit);
        writeScript(QStringLiteral("Inner.js"), (common + inner).toUtf8());
        auto layer = layerWith(common + QStringLiteral("function start() {\n"
                                                       "  var began = Date.now();\n"
                                                       "  var inner = Shared.getIndicator('Inner.js');\n"
                                                       "  while (Date.now() - began < limit * %1 / 10) {}\n"
                                                       "  for (var i = 0; i < 8; ++i) inner.start();\n"
                                                       "  output('done');\n"
                                                       "}\n")
                                            .arg(own));
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        layer->init();
        QElapsedTimer clock;
        clock.start();
        layer->start();
        const qint64 took = clock.elapsed();
        QVERIFY2(layer->isFailed(), qPrintable(QStringLiteral("%1 ms\n").arg(took) + shown()));
        QVERIFY2(shown().contains(QLatin1String("stopped after running longer than")), qPrintable(shown()));
        QVERIFY2(!shown().contains(QLatin1String("done")), qPrintable(shown()));
        // Stopped at the caller's limit, not when the nested script's own
        // time ran out.
        QVERIFY2(took < limit + limit * 4 / 10, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY(answersEvents());
    }

    // Every call a script can make into the program, at the furthest its
    // arguments may go, on a chart of 1,048,576 bars, the longest series a
    // script may hand over. The methods of the objects a script is given,
    // read from their meta-objects, each with its numbers as large as the
    // call takes them (the script tries the largest int first and takes the
    // bound that a refusal names), with a series as long as the chart's; a
    // count over a series also at half its bound, where a window loop works
    // longest; the Painter's drawing with its widest dashed pen, a patterned
    // brush and its largest font. And every built-in the factory lists,
    // made by getIndicator() with every parameter at its bound, and at half
    // of it, and started. Each call returns within the time limit: with its
    // result, or refused, or stopped and reported as a script that ran too
    // long, never left to run on. Only where the work grows with the bars
    // times the period may it be stopped; anything else returns with its
    // result (in a build with the sanitizers, several times slower, any
    // call may be stopped).
    void everyCallReturnsInTime_data()
    {
        QTest::addColumn<QString>("code");  // the lines of draw() that make the call
        QTest::addColumn<bool>("windows");  // whether the work grows with bars times period

        const int series = qMetaTypeId<QVector<float>>();
        // The operations and built-ins that sum every window afresh, and
        // so take hours at half the bound.
        const QStringList windowWork{QStringLiteral("sma"), QStringLiteral("wma"), QStringLiteral("stdDev"),
                                     QStringLiteral("stdDevNMinus1"), QStringLiteral("SMA"), QStringLiteral("WMA"),
                                     QStringLiteral("StdDev"), QStringLiteral("CCI"), QStringLiteral("DPO"),
                                     QStringLiteral("DeMarker"), QStringLiteral("Envelopes"), QStringLiteral("FRC"),
                                     QStringLiteral("ATR"), QStringLiteral("BollingerBands"), QStringLiteral("Stochastic"),
                                     QStringLiteral("MFI"), QStringLiteral("RVI")};

        for (const Given &object : given) {
            for (const QMetaMethod &method : callable(object.meta)) {
                QStringList arguments;
                QStringList numbers;
                bool takesSeries = false;
                for (int p = 0; p < method.parameterCount(); ++p) {
                    const int type = method.parameterType(p);
                    const QString name = QString::fromLatin1(method.parameterNames().at(p));
                    if (isNumeric(type)) {
                        arguments << QStringLiteral("values.") + name;
                        numbers << name + QStringLiteral(": 2147483647");
                    } else if (type == series) {
                        arguments << QStringLiteral("series");
                        takesSeries = true;
                    } else if (type == QMetaType::QString) {
                        arguments << QStringLiteral("'x'");
                    } else {
                        arguments << argumentFor(type);
                    }
                }
                const QString signature = QString::fromLatin1(method.methodSignature());
                QString start = QStringLiteral("  var target = %1;\n  var values = {%2};\n")
                                    .arg(QLatin1String(object.reach), numbers.join(QStringLiteral(", ")));
                if (object.meta == &Painter::staticMetaObject)
                    start += QStringLiteral("  Painter.setPen('red', %1, PenStyle.DashDotDotLine);\n"
                                            "  Painter.setBrush('red', BrushStyle.DiagCrossPattern);\n"
                                            "  Painter.setFontSize(%1);\n")
                                 .arg(Painter::MaxCoordinate);
                const QString call = QStringLiteral("target['%1'](%2)").arg(signature, arguments.join(QStringLiteral(", ")));
                if (!takesSeries) {
                    QTest::addRow("%s %s", object.name, qPrintable(signature)) << start + bounded(call) << false;
                    continue;
                }
                // The bounds are learnt on a series of one value, which
                // crosses at once; then the call is made on the long one:
                // the script's own array for Shared, the chart's closes
                // (which cross another way) for the made script.
                const bool count = isNumeric(method.parameterType(0));
                const bool own = QByteArray(object.reach) == "Shared";
                for (const bool half : {false, true}) {
                    if (half && !count)
                        continue;
                    QString code = start + QStringLiteral("  var series = [1];\n") + bounded(call);
                    code += own ? QStringLiteral("  series = Shared.close().concat();\n") : QStringLiteral("  series = Shared.close();\n");
                    if (half) {
                        const QString first = QString::fromLatin1(method.parameterNames().at(0));
                        code += QStringLiteral("  values.%1 = Math.floor(values.%1 / 2);\n").arg(first);
                    }
                    code += bounded(call);
                    QTest::addRow("%s %s, %s%s", object.name, qPrintable(signature), own ? "own array" : "closes",
                                  half ? ", half the bound" : "")
                        << code << (half && windowWork.contains(QString::fromLatin1(method.name())));
                }
            }
        }

        // The built-ins and their parameters by name. (What start() then
        // leaves in the buffers crosses as any series does.)
        for (const QString &name : IndicatorFactory::builtinNames()) {
            std::unique_ptr<IndicatorLayer> builtin(IndicatorFactory::create(name));
            QVERIFY(builtin);
            const QStringList parameters = builtin->parameters().keys();
            for (const bool half : {false, true}) {
                QString code = QStringLiteral("  var target = Shared.getIndicator('%1');\n"
                                              "  var names = ['%2'];\n"
                                              "  for (var k = 0; k < names.length; ++k) {\n"
                                              "    var values = {value: 2147483647};\n")
                                   .arg(name, parameters.join(QStringLiteral("', '")));
                code += bounded(QStringLiteral("target.setParameter(names[k], values.value)"));
                if (half)
                    code += QStringLiteral("    target.setParameter(names[k], Math.floor(values.value / 2));\n");
                code += QStringLiteral("  }\n"
                                       "  target.init();\n"
                                       "  target.start();\n");
                QTest::addRow("%s, every parameter at %s", qPrintable(name), half ? "half the bound" : "the bound")
                    << code << (half && windowWork.contains(name));
            }
        }
    }

    void everyCallReturnsInTime()
    {
        QFETCH(QString, code);
        QFETCH(bool, windows);
        writeScript(QStringLiteral("Made.js"), plainScript);
        if (m_longBars.isNull()) {
            m_longBars = sawtoothBars(1 << 20);
            // The first long series of a process takes its memory fresh from
            // the system, at many times the cost of every later one: one
            // round goes first, untimed.
            UserIndicator::setTimeLimit(60000);
            auto first = layerWith(QStringLiteral("function init() {}\n"
                                                  "function start() { Shared.setBufferData('M', Shared.median(3, Shared.close().concat())); }\n"));
            first->setReader(m_longBars);
            first->start();
            QVERIFY2(!first->isFailed(), qPrintable(shown()));
        }
        // A call that sums windows for hours is stopped at the limit, which
        // is kept short so that the table stays quick; every other call has
        // the program's own limit, room for the slower of the builds.
        const int limit = windows ? 500 : 10000;
        UserIndicator::setTimeLimit(limit);
        auto layer = layerWith(QStringLiteral("var outcome = [];\n"
                                              "function refused(e) { outcome.push(String(e && e.message !== undefined ? e.message : e)); }\n"
                                              "function init() {}\nfunction start() {}\nfunction deinit() {}\n"
                                              "function draw() {\n%1"
                                              "  output('returned; refused: ' + outcome.join(' | '));\n"
                                              "}\n")
                                   .arg(code));
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        const qint64 took = timedDraw(*layer, m_longBars);
        const QString text = shown();
        const bool returned = !layer->isFailed() && text.contains(QLatin1String("returned"));
        const bool stopped = layer->isFailed() && text.contains(QLatin1String("stopped after running longer than"));
        qDebug("%lld ms, %s", took, returned ? "returned" : stopped ? "stopped" : "neither");
        QVERIFY2(returned || stopped, qPrintable(text));
        if (!windows && !Sanitized)
            QVERIFY2(returned, qPrintable(text));
        // Hours of work would stand out.
        QVERIFY2(took < limit + HandoverMs, qPrintable(QStringLiteral("%1 ms\n").arg(took) + text));
    }

    // Every text a script hands to the program: each text argument of each
    // method of the objects it is given, the label and the full name, the
    // output pane and the message box. A text of 16M characters takes
    // seconds to draw (a line without breaks, minutes to lay out in the
    // pane), and a longer one longer than the script's time; it is refused
    // naming the argument, and one of the longest length allowed is taken.
    // What the script throws reaches the output pane cut to that length.
    void everyTextIsBounded_data()
    {
        QTest::addColumn<QString>("code");     // the lines of draw() that hand over `text`
        QTest::addColumn<QString>("argument"); // the name of the text in the refusal; empty: a failure

        const int series = qMetaTypeId<QVector<float>>();
        for (const Given &object : given) {
            for (const QMetaMethod &method : callable(object.meta)) {
                const QList<QByteArray> names = method.parameterNames();
                for (int t = 0; t < method.parameterCount(); ++t) {
                    if (method.parameterType(t) != QMetaType::QString)
                        continue;
                    QStringList arguments;
                    for (int p = 0; p < method.parameterCount(); ++p) {
                        const int type = method.parameterType(p);
                        if (p == t)
                            arguments << QStringLiteral("text");
                        else if (isNumeric(type))
                            arguments << QStringLiteral("5");
                        else if (type == series)
                            arguments << QStringLiteral("[1, 2, 3]");
                        else
                            arguments << argumentFor(type);
                    }
                    QTest::addRow("%s %s, %s", object.name, method.methodSignature().constData(), names.at(t).constData())
                        << QStringLiteral("  var target = %1;\n  target['%2'](%3);\n")
                               .arg(QLatin1String(object.reach), QString::fromLatin1(method.methodSignature()),
                                    arguments.join(QStringLiteral(", ")))
                        << QString::fromLatin1(names.at(t));
                }
            }
        }
        for (const char *property : {"label", "fullName"}) {
            QTest::addRow("Shared.%s", property) << QStringLiteral("  Shared.%1 = text;\n").arg(QLatin1String(property))
                                                 << QString::fromLatin1(property);
            QTest::addRow("made script's %s", property)
                << QStringLiteral("  Shared.getIndicator('Made.js').%1 = text;\n").arg(QLatin1String(property))
                << QString::fromLatin1(property);
        }
        QTest::newRow("a built-in's parameter name")
            << QStringLiteral("  Shared.getIndicator('RSI').setParameter(text, 5);\n") << QStringLiteral("name");
        QTest::newRow("output") << QStringLiteral("  output(text);\n") << QStringLiteral("text");
        QTest::newRow("messageBox") << QStringLiteral("  messageBox(text);\n") << QStringLiteral("text");
        QTest::newRow("thrown") << QStringLiteral("  throw text;\n") << QString();
        QTest::newRow("thrown as an error") << QStringLiteral("  throw new Error(text);\n") << QString();
    }

    void everyTextIsBounded()
    {
        QFETCH(QString, code);
        QFETCH(QString, argument);
        writeScript(QStringLiteral("Made.js"), plainScript);
        UserIndicator::setTimeLimit(10000);
        BoxAnswerer answerer;
        // Each hand-over made twice, with 16M characters and with the
        // longest text allowed; the script notes what each gave.
        auto layer = layerWith(QStringLiteral("var outcome = [];\n"
                                              "var huge = 'x';\n"
                                              "while (huge.length < 16777216) huge += huge;\n"
                                              "function init() {}\nfunction start() {}\nfunction deinit() {}\n"
                                              "function draw() {\n"
                                              "  var texts = [huge, huge.substr(0, 65536)];\n"
                                              "  for (var round = 0; round < 2; ++round) {\n"
                                              "    var text = texts[round];\n"
                                              "    try {\n%1"
                                              "      outcome.push('taken');\n"
                                              "    } catch (e) {\n"
                                              "      if (e === text || (e instanceof Error && e.message === text)) throw e;\n"
                                              "      outcome.push(String(e && e.message !== undefined ? e.message : e).substr(0, 200));\n"
                                              "    }\n"
                                              "  }\n"
                                              "  output('returned; ' + outcome.join(' | '));\n"
                                              "}\n")
                                   .arg(code));
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        const qint64 took = timedDraw(*layer, sawtoothBars(100));
        const QString text = shown();
        const QString start = text.left(300);
        qDebug("%lld ms, %lld characters shown: %s", took, qint64(text.size()), qPrintable(start));
        // Within the script's time: the long text is refused before
        // anything is drawn or laid out, and a thrown one is cut.
        QVERIFY2(took < 10000 + HandoverMs, qPrintable(QStringLiteral("%1 ms\n").arg(took) + start));
        QVERIFY2(text.size() < 2 * 65536, qPrintable(QString::number(text.size())));
        if (argument.isEmpty()) {
            QVERIFY2(layer->isFailed(), qPrintable(start));
            QVERIFY2(text.contains(QLatin1String("xxxxxxxxxx")), qPrintable(start));
            return;
        }
        QVERIFY2(!layer->isFailed(), qPrintable(start));
        const QString refusal = QStringLiteral("The argument %1 is 16777216 characters long; here it may be at most 65536")
                                    .arg(argument);
        QVERIFY2(text.contains(QStringLiteral("returned; ") + refusal + QStringLiteral(" | ")), qPrintable(start));
        QVERIFY2(!text.section(QStringLiteral(" | "), -1).contains(QLatin1String("characters long")), qPrintable(start));
    }

private:
    // Draws `layer` over `bars` in a small pane; how long its draw() took,
    // in milliseconds.
    static qint64 timedDraw(UserIndicator &layer, const QVBexorData::ReaderH &bars)
    {
        layer.setReader(bars);
        layer.setWidth(200);
        layer.setHeight(100);
        layer.setNumberOfVisibleQuotes(100);
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QElapsedTimer clock;
        clock.start();
        QPainter painter(&image);
        layer.draw(&painter);
        return clock.elapsed();
    }

    // The script lines that make `call` with the numbers in `values`,
    // starting at the largest int: a refusal that names the bound of one of
    // them sets it there and the call is made again; any other exception is
    // kept by refused().
    static QString bounded(const QString &call)
    {
        return QStringLiteral("  for (var round = 0; ; ++round) {\n"
                              "    try { %1; break; } catch (e) {\n"
                              "      var bound = /The argument (\\w+) is .*here it may be at most ([-+.e0-9]+)/.exec(String(e.message));\n"
                              "      if (!bound || round > 8 || !(bound[1] in values)) { refused(e); break; }\n"
                              "      values[bound[1]] = Number(bound[2]);\n"
                              "    }\n"
                              "  }\n")
            .arg(call);
    }

    QVBexorData::ReaderH m_longBars;
};

ORVANTA_APP_TEST_MAIN(TestScriptSafety)
#include "tst_scriptsafety.moc"
