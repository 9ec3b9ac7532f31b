// The script indicator layer: its life cycle, error reports, the series
// functions against an independent reading of their definitions, the time
// limit, the user's input held while a script runs, the live-price hold,
// native exceptions, getIndicator and the two sample scripts run over real
// bars.
#include "widgets/App.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "FakeWorkArea.h"
#include "ScriptTestSupport.h"

#include "scripting/Painter.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptFile.h"
#include "scripting/ScriptRun.h"
#include "scripting/Scripting.h"
#include "scripting/UserExpert.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/Intrinsic.h"

#include "chart/CommonData.h"
#include "chart/WorkArea.h"

#include "data/Reader.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScriptEngine>
#include <QSpontaneKeyEvent>
#include <QTextEdit>
#include <QTimer>
#include <QScriptEngineDebugger>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace QVBexorView;
using ScriptTest::layerWith;

namespace {

// The series primitives as their definitions read, in float arithmetic and
// in the stated order of summation, written apart from the library's.
namespace Reference {

// Returns n zeros when the series has no more values than the period; otherwise it seeds with the
// first value and folds each later value in with weight a = 2/(p+1). For p = 3 (a = 0.5) over {1,
// 2, 3, 4, 5} that gives 1, 1.5, 2.25, 3.125, 4.0625. A series of exactly p values, such as {1, 2,
// 3} for p = 3, stays all zeros.
QVector<float> ema(int p, const QVector<float> &v)
{
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    if (n <= p)
        return out;
    const float a = 2.0f / (float(p) + 1.0f);
    const float b = 1.0f - a;
    // Unlike sma, the first p - 1 entries are not left at zero: every index from 0 on carries a
    // value.
    out[0] = v[0];
    for (int i = 1; i < n; ++i)
        out[i] = v[i] * a + out[i - 1] * b;
    return out;
}

// Each index from p - 1 on is the mean of the p values ending there, summed from the newest back
// to the oldest, since a float sum depends on its order; earlier indices stay 0. For p = 2 over
// {1, 2, 4}: 0, 1.5, 3. A series no longer than p gives only zeros.
QVector<float> sma(int p, const QVector<float> &v)
{
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    if (n <= p)
        return out;
    for (int i = p - 1; i < n; ++i) {
        float s = 0.0f;
        for (int k = i; k >= i - p + 1; --k)
            s += v[k];
        out[i] = s / float(p);
    }
    return out;
}

// Weights the window's values 1 to p from oldest to newest and divides by p(p+1)/2, the sum
// running from the newest value (weight p) down. For p = 3 over {1, 2, 3, 4} the divisor is 6:
// index 2 gets (1 + 4 + 9)/6 ≈ 2.333, index 3 gets (2 + 6 + 12)/6 ≈ 3.333, and indices 0 and 1
// stay 0.
QVector<float> wma(int p, const QVector<float> &v)
{
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    if (n <= p)
        return out;
    // p(p+1) is always even, so the integer halving is exact before the conversion to float.
    const float d = float((p * (p + 1)) / 2);
    for (int i = p - 1; i < n; ++i) {
        float s = 0.0f;
        for (int w = p; w >= 1; --w)
            s += float(w) * v[i - p + w];
        out[i] = s / d;
    }
    return out;
}

// Seeds index p - 1 with the plain mean of the first p values, then keeps a running sum that loses
// the previous output and gains the new value. For p = 2 over {4, 1, 3, 2, 8}: s = 5 gives 2.5;
// then 5 - 2.5 + 3 = 5.5 gives 2.75; 4.75 gives 2.375; 10.375 gives 5.1875.
QVector<float> smma(int p, const QVector<float> &v)
{
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    if (n <= p)
        return out;
    float s = 0.0f;
    for (int k = 0; k < p; ++k)
        s += v[k];
    out[p - 1] = s / float(p);
    for (int i = p; i < n; ++i) {
        s = (s - out[i - 1]) + v[i];
        out[i] = s / float(p);
    }
    return out;
}

// Prepends `count` zeros, so the result is longer than the input by `count`. There is no length
// check: an empty series yields `count` zeros, and {5} with count 2 yields {0, 0, 5}.
QVector<float> shift(int count, const QVector<float> &v)
{
    return QVector<float>(count, 0.0f) + v;
}

// Sorts a copy of each p-value window; an odd period takes the middle value, an even one averages
// the two middle values. For p = 2 over {4, 1, 3, 2, 8}: 0, 2.5, 2, 2.5, 5.
QVector<float> median(int p, const QVector<float> &v)
{
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    if (n <= p)
        return out;
    for (int i = p - 1; i < n; ++i) {
        QVector<float> w = v.mid(i - p + 1, p);
        std::sort(w.begin(), w.end());
        out[i] = p % 2 ? w[p / 2] : (w[p / 2 - 1] + w[p / 2]) * 0.5f;
    }
    return out;
}

// As a script gets it: one value per value, and a spread over one value
// (the sample form of period 1) is 0.
QVector<float> deviation(int p, const QVector<float> &v, int sample)
{
    // sample 0 divides the summed squared differences by p (the population form), sample 1 by p -
    // 1; the mean comes from the reference sma at the same index.
    const QVector<float> m = sma(p, v);
    const int n = v.size();
    QVector<float> out(n, 0.0f);
    // Period 1 in the sample form would divide by zero, so it returns zeros, as a series no longer
    // than p does.
    if (n <= p || p - sample == 0)
        return out;
    const float d = float(p - sample);
    // Values start at index p, not p - 1, so index p - 1 stays 0 here while sma already has a
    // value there.
    for (int i = p; i < n; ++i) {
        const float mean = m[i];
        float s = 0.0f;
        for (int k = i - p; k <= i - 1; ++k)
            s += (v[k] - mean) * (v[k] - mean);
        out[i] = std::sqrt(s / d);
    }
    return out;
}

} // namespace Reference

// Writes the values as a script array literal with 9 significant digits, enough for every float to
// read back as the same float; {1, 2.5} becomes [1,2.5] and an empty series becomes [].
QString jsArray(const QVector<float> &values)
{
    QStringList parts;
    for (const float f : values)
        parts << QString::number(double(f), 'g', 9);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Builds one bar per day from a fixed first day, every price taken from the close c (c, c + 1, c -
// 1, c, with 100 as the last argument), so a script that reads close() gets exactly the given
// series back.
QVBexorData::ReaderH barsOf(const QVector<float> &closes)
{
    auto *reader = new QVBexorData::Reader;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < closes.size(); ++i) {
        const float c = closes.at(i);
        reader->appendQuote(QVBexorData::Quote(QDateTime(first.addDays(i), QTime(0, 0)), c, c + 1.0f, c - 1.0f, c, 100));
    }
    return QVBexorData::ReaderH(reader);
}

// A random walk from 100 whose steps are (k - 100)/37 for k in 0..199, so each step lies between
// about -2.70 and +2.68. The fixed seed makes every run of the tests see the same series for the
// same seed.
QVector<float> randomSeries(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<float> v;
    float price = 100.0f;
    for (int i = 0; i < size; ++i) {
        price += float(random.bounded(200) - 100) / 37.0f;
        v << price;
    }
    return v;
}


// A window that writes down the user's input it receives, in order: keys,
// buttons, drags, wheel turns, context menus, drops, its Ctrl+Q shortcut
// and its close.
class InputLog : public QWidget
{
public:
    // Keyboard focus goes to this widget, so typed keys reach it. The Ctrl+Q action has the
    // application context, so it fires from any of the program's active windows, and its log entry
    // is the word 'shortcut'.
    InputLog()
    {
        resize(200, 100);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        auto *quit = new QAction(this);
        quit->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
        quit->setShortcutContext(Qt::ApplicationShortcut);
        addAction(quit);
        QObject::connect(quit, &QAction::triggered, [this] { log << QStringLiteral("shortcut"); });
        show();
        setFocus();
    }

    QStringList log;

protected:
    // Logs each event type it knows, in arrival order: a key as 'key <code> <text>' or 'up <code>
    // <text>' (Qt::Key_A with text a gives 'key 65 a'), mouse buttons by kind, a move by its x,
    // and a wheel turn by its vertical angle.
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            log << QStringLiteral("%1 %2 %3")
                       .arg(event->type() == QEvent::KeyPress ? QLatin1String("key") : QLatin1String("up"))
                       .arg(key->key())
                       .arg(key->text());
            break;
        }
        case QEvent::MouseButtonPress:
            log << QStringLiteral("press");
            break;
        case QEvent::MouseButtonRelease:
            log << QStringLiteral("release");
            break;
        case QEvent::MouseButtonDblClick:
            log << QStringLiteral("double");
            break;
        case QEvent::MouseMove:
            log << QStringLiteral("drag to %1").arg(static_cast<QMouseEvent *>(event)->pos().x());
            break;
        case QEvent::Wheel:
            log << QStringLiteral("wheel %1").arg(static_cast<QWheelEvent *>(event)->angleDelta().y());
            break;
        case QEvent::ContextMenu:
            log << QStringLiteral("menu");
            break;
        // A drag enter is accepted but not logged, so only the drop itself shows in the log.
        case QEvent::DragEnter:
            static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            log << QStringLiteral("drop ") + drop->mimeData()->text();
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::Close:
            log << QStringLiteral("close");
            break;
        default:
            break;
        }
        // Logged events other than the drag ones still go to the base handler, so the widget's
        // usual handling follows them, a close included.
        return QWidget::event(event);
    }
};

// The input kinds that sendInput() knows, in an order a user could give them.
const QStringList inputKinds{QStringLiteral("keys posted"), QStringLiteral("keys typed"), QStringLiteral("clicks"),
                             QStringLiteral("drag"),        QStringLiteral("wheel"),      QStringLiteral("context menu"),
                             QStringLiteral("drop"),        QStringLiteral("shortcut"),   QStringLiteral("close")};

// Gives `target` the input `kinds` as it arrives: posted to the widget, or
// through its window as the window system hands it over. A drop's data
// belongs to the drag and is returned: it goes when the drag ends.
std::unique_ptr<QMimeData> sendInput(const QStringList &kinds, InputLog &target)
{
    // Drag data is made only for a 'drop' kind; otherwise the returned pointer is empty.
    std::unique_ptr<QMimeData> dragged;
    // Typed keys, clicks, the drag and the shortcut go to the QWindow, the route that
    // window-system input takes; the posted kinds go straight to the widget.
    QWindow *window = target.windowHandle();
    const QPoint centre = target.rect().center();
    const QPoint global = target.mapToGlobal(centre);
    for (const QString &kind : kinds) {
        if (kind == QLatin1String("keys posted")) {
            for (const char key : {'a', 'b'}) {
                const QString text = QString(QLatin1Char(key));
                // Qt::Key_A + (key - 'a') gives Qt::Key_A for 'a' and Qt::Key_B for 'b'; each key
                // is posted as a press and then a release.
                QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (key - 'a'), Qt::NoModifier, text));
                QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A + (key - 'a'), Qt::NoModifier, text));
            }
        } else if (kind == QLatin1String("keys typed")) {
            for (const char key : {'x', 'y', 'z'})
                QTest::keyClick(window, key);
        } else if (kind == QLatin1String("clicks")) {
            // A single click and then a double click at the centre, in window coordinates.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        } else if (kind == QLatin1String("drag")) {
            // A left-button drag along row 10 from x = 10 to x = 110, moving through x = 60 on the
            // way.
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            QTest::mouseMove(window, QPoint(60, 10));
            QTest::mouseMove(window, QPoint(110, 10));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(110, 10));
        } else if (kind == QLatin1String("wheel")) {
            // One notch of 120 angle units upward, posted with the widget and global positions of
            // the centre.
            QCoreApplication::postEvent(&target, new QWheelEvent(centre, global, QPoint(), QPoint(0, 120), Qt::NoButton,
                                                                 Qt::NoModifier, Qt::NoScrollPhase, false));
        } else if (kind == QLatin1String("context menu")) {
            // A context menu request of the keyboard kind, at the centre.
            QCoreApplication::postEvent(&target, new QContextMenuEvent(QContextMenuEvent::Keyboard, centre, global));
        } else if (kind == QLatin1String("drop")) {
            // Both posted events point at this data, so it has to outlive their delivery;
            // returning it hands that lifetime to the caller.
            dragged = std::make_unique<QMimeData>();
            dragged->setText(QStringLiteral("AAPL"));
            QCoreApplication::postEvent(&target, new QDragEnterEvent(centre, Qt::CopyAction, dragged.get(), Qt::NoButton, Qt::NoModifier));
            QCoreApplication::postEvent(&target, new QDropEvent(centre, Qt::CopyAction, dragged.get(), Qt::NoButton, Qt::NoModifier));
        } else if (kind == QLatin1String("shortcut")) {
            // Ctrl+Q through the window, the key that InputLog's application shortcut listens for.
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        } else if (kind == QLatin1String("close")) {
            // The window system asks the window to close.
            QCloseEvent close;
            // Marked spontaneous, the event looks as if it came from the window system; notify
            // delivers it at once instead of posting it.
            QSpontaneKeyEvent::setSpontaneous(&close);
            QCoreApplication::instance()->notify(window, &close);
        }
    }
    return dragged;
}

// A window whose Ctrl+Alt+A and whose button each open a modal dialog of
// the kind asked for: a dialog asking for a name (as the program's Save
// Template does), the toolkit's input dialog, file dialog or message box.
// It writes down what each ended with, and what its Ctrl+Q did. Its own
// field has the focus otherwise.
class DialogOpener : public QWidget
{
public:
    // The button takes no focus, so clicking it leaves the keyboard with the field. Ctrl+Alt+A has
    // the default window context, while Ctrl+Q has the application context and writes 'quit' into
    // answers.
    explicit DialogOpener(const QString &kind)
        : m_kind(kind)
    {
        resize(300, 200);
        field = new QLineEdit(this);
        field->setGeometry(10, 10, 200, 30);
        button = new QPushButton(QStringLiteral("Load"), this);
        button->setGeometry(10, 60, 100, 30);
        button->setFocusPolicy(Qt::NoFocus);
        auto *save = new QAction(this);
        save->setShortcut(QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_A));
        addAction(save);
        QObject::connect(save, &QAction::triggered, [this] { ask(); });
        QObject::connect(button, &QPushButton::clicked, [this] { ask(); });
        auto *quit = new QAction(this);
        quit->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
        quit->setShortcutContext(Qt::ApplicationShortcut);
        addAction(quit);
        QObject::connect(quit, &QAction::triggered, [this] { answers << QStringLiteral("quit"); });
        // Nobody left to answer: the test fails instead of waiting.
        m_giveUp.setSingleShot(true);
        m_giveUp.setInterval(4000);
        // After 4 s the dialog that is modal at that moment is rejected, so ask() returns and
        // records how it ended instead of waiting for ever.
        QObject::connect(&m_giveUp, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // Shown at construction, so a test only has to wait for it to become active.
        show();
        field->setFocus();
    }

    // Where the name dialog's OK button is, in this window's coordinates.
    static QPoint okButton() { return QPoint(90, 105); }

    // The window's own line edit, which holds the keyboard whenever no dialog is up; what lands in
    // it after a dialog closes is checked as the window's text.
    QLineEdit *field;
    QPushButton *button;
    // One entry per dialog: 'accepted <text>', 'rejected <text>', 'answered Yes' or 'answered No',
    // plus 'quit' for each Ctrl+Q that fired.
    QStringList answers;

private:
    // Starts the give-up timer, runs the dialog of m_kind in its own modal loop and records how it
    // ended; the timer is stopped once that loop has returned.
    void ask()
    {
        m_giveUp.start();
        if (m_kind == QLatin1String("name")) {
            QDialog dialog(this);
            // The dialog's client area starts at (40, 40) of this window, and its OK button spans
            // (10, 50) to (90, 80) inside it, so the button's centre lies at (40 + 10 + 40, 40 +
            // 50 + 15) = (90, 105), the point okButton() gives.
            dialog.setGeometry(QRect(mapToGlobal(QPoint(40, 40)), QSize(250, 100)));
            auto *name = new QLineEdit(&dialog);
            name->setGeometry(10, 10, 200, 30);
            auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
            ok->setGeometry(10, 50, 80, 30);
            // Not auto-default, so Return in the name field accepts only through returnPressed,
            // and Escape is left to the dialog, which rejects.
            ok->setAutoDefault(false);
            QObject::connect(name, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            const bool accepted = dialog.exec() == QDialog::Accepted;
            answers << (accepted ? QStringLiteral("accepted ") : QStringLiteral("rejected ")) + name->text();
        } else if (m_kind == QLatin1String("input")) {
            bool accepted = false;
            const QString text = QInputDialog::getText(this, QStringLiteral("Name"), QStringLiteral("Name:"),
                                                       QLineEdit::Normal, QString(), &accepted);
            answers << (accepted ? QStringLiteral("accepted ") : QStringLiteral("rejected ")) + text;
        } else if (m_kind == QLatin1String("file")) {
            // The toolkit's own dialog rather than the platform's, so the test's keys and clicks
            // reach it. An empty name means it was cancelled, and only the file name part is
            // recorded.
            const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save"), QDir::currentPath(),
                                                              QString(), nullptr, QFileDialog::DontUseNativeDialog);
            answers << (file.isEmpty() ? QStringLiteral("rejected ") : QStringLiteral("accepted "))
                           + QFileInfo(file).fileName();
        } else {
            // Yes is the default button; any answer but Yes is written down as No.
            const auto button = QMessageBox::question(this, QStringLiteral("Sure?"), QStringLiteral("Sure?"),
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            answers << (button == QMessageBox::Yes ? QStringLiteral("answered Yes") : QStringLiteral("answered No"));
        }
        m_giveUp.stop();
    }

    QString m_kind;
    QTimer m_giveUp;
};

// The input written in `text`: characters to type, and named keys or a
// click in angle brackets.
QStringList inputOf(const QString &text)
{
    // A '<' starts a group that runs to the next '>' and is taken whole; any other character is
    // one piece. 'ab<Escape>cd' gives a, b, <Escape>, c, d.
    QStringList input;
    for (int i = 0; i < text.size(); ++i) {
        const int close = text.at(i) == QLatin1Char('<') ? text.indexOf(QLatin1Char('>'), i) : i;
        input << text.mid(i, close - i + 1);
        // Jumping to the '>' lets the loop's ++i resume just after the group.
        i = close;
    }
    return input;
}

// Gives `window` one piece of input as the keyboard and the mouse would.
void typeInto(QWindow *window, const QString &input)
{
    // Named keys and the OK click go to the window through QTest, and a single character is typed
    // as its Latin-1 key. Anything else fails the running test: QFAIL records the failure and
    // returns from here.
    if (input == QLatin1String("<Return>"))
        QTest::keyClick(window, Qt::Key_Return);
    else if (input == QLatin1String("<Escape>"))
        QTest::keyClick(window, Qt::Key_Escape);
    else if (input == QLatin1String("<Ctrl+Q>"))
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    else if (input == QLatin1String("<click OK>"))
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, DialogOpener::okButton());
    else if (input.size() == 1)
        QTest::keyClick(window, input.at(0).toLatin1());
    else
        QFAIL(qPrintable(QStringLiteral("unknown input ") + input));
}

} // namespace

// Layers come from layerWith, with a given name or the default one whose script object is reached
// as Test. Everything they output lands in m_pane, which shown() reads back as plain text.
class TestUserIndicator : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;

    QString shown() const { return m_pane.shown(); }

private slots:
    // Installs the scripting support once for the whole run, before any layer is made.
    void initTestCase()
    {
        Scripting::install();
    }
    // Each test starts with an empty pane and a 10 s limit, so a test that lowers the limit cannot
    // shorten the next one.
    void init()
    {
        m_pane.clear();
        UserIndicator::setTimeLimit(10000);
    }

    // A text that does not parse runs nothing at all, so the top-level output never shows. The
    // report is three lines: the message after the 'Syntax Error: ' prefix, the line of 'var x =
    // ;', and its column.
    void syntaxErrorStopsEverything()
    {
        auto layer = layerWith(QStringLiteral("output('top');\nfunction init() { output('init'); }\nvar x = ;\n"
                                              "function start() { output('start'); }\n"));
        const QStringList lines = shown().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith(QLatin1String("Syntax Error: ")), qPrintable(lines.at(0)));
        // Longer than the 14-character prefix, so a message follows it.
        QVERIFY(lines.at(0).size() > 14);
        QCOMPARE(lines.at(1), QStringLiteral("Line: 3"));
        QVERIFY2(QRegExp(QStringLiteral("; Column: \\d+")).exactMatch(lines.at(2)), qPrintable(lines.at(2)));
        QVERIFY(layer->isFailed());

        // The entry points of a failed layer add nothing to the pane.
        layer->init();
        layer->start();
        layer->deinit();
        QCOMPARE(shown().split(QLatin1Char('\n')).size(), 3);
        QVERIFY(!shown().contains(QLatin1String("top")));

        // An unfinished text is no valid script either.
        m_pane.clear();
        auto open = layerWith(QStringLiteral("function init() {\n"));
        QVERIFY(open->isFailed());
        QVERIFY(shown().startsWith(QLatin1String("Syntax Error: ")));
    }

    void initOnceStartAlways()
    {
        // The counter is shared by init and start, so the numbers show the order: only the first
        // init runs, even one called after start, while each start runs.
        auto layer = layerWith(QStringLiteral("var runs = 0;\n"
                                              "function init() { output('init ' + (++runs)); }\n"
                                              "function start() { output('start ' + (++runs)); }\n"
                                              "function deinit() { output('deinit'); }\n"));
        QVERIFY(!layer->isFailed());
        layer->init();
        layer->init();
        layer->start();
        layer->start();
        layer->init();
        layer->start();
        layer->deinit();
        QCOMPARE(shown(), QStringLiteral("init 1\nstart 2\nstart 3\nstart 4\ndeinit"));
    }

    void scriptErrorsAreReported_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no start") << "function init() {}" << "Exception: Line: ";
        QTest::newRow("thrown") << "function init() {}\nfunction start() {\n throw new Error('boom');\n}"
                                << "Exception: Line: 3";
        QTest::newRow("thrown object with a looping toString")
            << "function init() {}\nfunction start() { throw { toString: function() { while (true) {} } }; }"
            << "Exception: Line: 2";
    }
    void scriptErrorsAreReported()
    {
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        // init succeeds first; the failure in start marks the layer failed and is reported with
        // its line and a backtrace. A second start of the failed layer adds nothing.
        auto layer = layerWith(code);
        layer->init();
        QVERIFY(!layer->isFailed());
        layer->start();
        QVERIFY(layer->isFailed());
        QVERIFY2(shown().startsWith(prefix), qPrintable(shown()));
        QVERIFY(shown().contains(QLatin1String("Backtrace: ")));
        const QString before = shown();
        layer->start();
        QCOMPARE(shown(), before);
    }

    void outputIsShownAsWritten()
    {
        // The doubled backslash reaches the script as the escape for a line break, so two lines
        // show; the tags are shown as characters, so the pane's HTML holds no literal <b>bold.
        auto layer = layerWith(QStringLiteral("output('<b>bold</b> & <i>x</i>\\nsecond line');"));
        QCOMPARE(shown(), QStringLiteral("<b>bold</b> & <i>x</i>\nsecond line"));
        QVERIFY(!m_pane.toHtml().contains(QLatin1String("<b>bold")));
    }

    void seriesFunctionsMatchTheirDefinitions_data()
    {
        // Eight functions times seven periods, each with the random series, its first `period`
        // values and the six fixed examples, plus a 1000-value series for period 14 alone: 57 rows
        // per function, 456 in all. Period 65536 is longer than every series here, so it checks
        // the all-zero case.
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("period");
        QTest::addColumn<QVector<float>>("series");
        const QVector<float> random = randomSeries(60, 7);
        const QVector<float> examples[] = {{1, 2, 3, 4}, {1, 2, 3, 4, 5}, {4, 1, 3, 2, 8}, {1, 2, 4}, {}, {5}};
        for (const char *function : {"ema", "sma", "smma", "wma", "shift", "median", "stdDev", "stdDevNMinus1"}) {
            for (const int period : {1, 2, 3, 4, 5, 14, 65536}) {
                QTest::addRow("%s %d random", function, period) << function << period << random;
                // mid(0, period) gives exactly `period` values up to 60, a series as long as its
                // period; past 60 it gives the whole random series.
                QTest::addRow("%s %d short", function, period) << function << period << random.mid(0, period);
                if (period == 14)
                    QTest::addRow("%s %d long", function, period) << function << period << randomSeries(1000, 11);
                int k = 0;
                for (const QVector<float> &example : examples)
                    QTest::addRow("%s %d example %d", function, period, k++) << function << period << example;
            }
        }
    }
    // Computes the reference and the library's answer, then makes the same call from a script, the
    // series written out as an array literal. The script's result must always equal the reference,
    // and the library's own result where the two agree.
    void seriesFunctionsMatchTheirDefinitions()
    {
        QFETCH(QString, function);
        QFETCH(int, period);
        QFETCH(QVector<float>, series);
        QVector<float> expected;
        QVector<float> library;
        if (function == QLatin1String("ema")) {
            expected = Reference::ema(period, series);
            library = Intrinsic::ema(period, series);
        } else if (function == QLatin1String("sma")) {
            expected = Reference::sma(period, series);
            library = Intrinsic::sma(period, series);
        } else if (function == QLatin1String("smma")) {
            expected = Reference::smma(period, series);
            library = Intrinsic::smma(period, series);
        } else if (function == QLatin1String("wma")) {
            expected = Reference::wma(period, series);
            library = Intrinsic::wma(period, series);
        } else if (function == QLatin1String("shift")) {
            expected = Reference::shift(period, series);
            library = Intrinsic::shift(period, series);
        } else if (function == QLatin1String("median")) {
            expected = Reference::median(period, series);
            library = Intrinsic::median(period, series);
        } else if (function == QLatin1String("stdDev")) {
            expected = Reference::deviation(period, series, 0);
            library = Intrinsic::stdDev(period, series);
        } else {
            expected = Reference::deviation(period, series, 1);
            library = Intrinsic::stdDevNMinus1(period, series);
        }
        // A layer made from an empty text still offers the Test object to its engine.
        auto layer = layerWith(QString());
        const QScriptValue result = layer->engine()->evaluate(
            QStringLiteral("Test.%1(%2, %3)").arg(function).arg(period).arg(jsArray(series)));
        QVERIFY2(!layer->engine()->hasUncaughtException(), qPrintable(result.toString()));
        QVERIFY(result.isArray());
        const QVector<float> fromScript = qscriptvalue_cast<QVector<float>>(result);
        // The library's deviations give the built-in StdDev `period` zeros
        // over a shorter series, and divide by zero over one value; a
        // script gets neither.
        const bool libraryAsScript = !function.startsWith(QLatin1String("stdDev"))
                                     || (series.size() > period && !(function == QLatin1String("stdDevNMinus1") && period == 1));
        if (libraryAsScript)
            QCOMPARE(fromScript, library);
        QCOMPARE(fromScript, expected);
    }

    // A period or a number of places is the number the script gave, read
    // as the engine reads a number, whichever way the script calls: one
    // that is not finite, is below 0
    // (-0.5 too, which the engine's int made 0) or lies past the bound
    // (2^32 + 5 too, which the int made 5) is the script's error naming the
    // argument, from every series function; one that is sound counts as
    // its whole part did before (14.5 as 14, 0.5 as 0, a text "14" as 14).
    void countsAreTheScriptsNumbers_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("sameAs");  // the plain count it must equal, when taken
        QTest::addColumn<QString>("refusal"); // the error, %1 the argument, when refused
        // A refusal keeps %1 as a placeholder for the argument's name, filled in by the test:
        // finite.arg('%1', 'nan') yields 'The argument %1 is nan; here it must be a finite
        // number'.
        const QString finite = QStringLiteral("The argument %1 is %2; here it must be a finite number");
        const QString negative = QStringLiteral("The argument %1 is %2; here it may not be below 0");
        const QString past = QStringLiteral("The argument %1 is %2; here it may be at most 65536");
        QTest::newRow("NaN") << "NaN" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("nan"));
        QTest::newRow("Infinity") << "Infinity" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("inf"));
        QTest::newRow("-Infinity") << "-Infinity" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("-inf"));
        // The refused value appears as the number reads: 1e300 as 1e+300, while a text that is no
        // number, undefined and an object whose valueOf gives NaN all show as nan.
        QTest::newRow("1e300") << "1e300" << "" << past.arg(QStringLiteral("%1"), QStringLiteral("1e+300"));
        QTest::newRow("-1e300") << "-1e300" << "" << negative.arg(QStringLiteral("%1"), QStringLiteral("-1e+300"));
        QTest::newRow("-5") << "-5" << "" << negative.arg(QStringLiteral("%1"), QStringLiteral("-5"));
        QTest::newRow("-0.5") << "-0.5" << "" << negative.arg(QStringLiteral("%1"), QStringLiteral("-0.5"));
        QTest::newRow("-1e-300") << "-1e-300" << "" << negative.arg(QStringLiteral("%1"), QStringLiteral("-1e-300"));
        QTest::newRow("2^31") << "2147483648" << "" << past.arg(QStringLiteral("%1"), QStringLiteral("2147483648"));
        QTest::newRow("2^32 + 5") << "4294967301" << "" << past.arg(QStringLiteral("%1"), QStringLiteral("4294967301"));
        QTest::newRow("a text that is no number") << "'fourteen'" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("nan"));
        QTest::newRow("undefined") << "undefined" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("nan"));
        QTest::newRow("an object whose value is NaN")
            << "{ valueOf: function () { return NaN; } }" << "" << finite.arg(QStringLiteral("%1"), QStringLiteral("nan"));
        // A count that is taken drops its fraction: 14.5 counts as 14, 0.5 and Number.MIN_VALUE as
        // 0, and both the text '14' and an object whose valueOf is 14 count as 14.
        QTest::newRow("14.0") << "14.0" << "14" << "";
        QTest::newRow("14.5") << "14.5" << "14" << "";
        QTest::newRow("0.5") << "0.5" << "0" << "";
        QTest::newRow("0") << "0" << "0" << "";
        QTest::newRow("-0") << "-0" << "0" << "";
        QTest::newRow("Number.MIN_VALUE") << "Number.MIN_VALUE" << "0" << "";
        QTest::newRow("the text 14") << "'14'" << "14" << "";
        QTest::newRow("an object whose value is 14") << "{ valueOf: function () { return 14; } }" << "14" << "";
        QTest::newRow("the bound") << "65536" << "65536" << "";
    }
    void countsAreTheScriptsNumbers()
    {
        // The script tries every series function with the count under test, first by its plain
        // name and then through its full signature with call(). A refusal prints its message; a
        // count that is taken prints ' same' only when its result equals the one for the plain
        // count sameAs.
        QFETCH(QString, count);
        QFETCH(QString, sameAs);
        QFETCH(QString, refusal);
        const QStringList functions = {"ema", "sma", "smma", "wma", "shift", "median", "stdDev", "stdDevNMinus1"};
        // %4 is null in a refused row, so a count that was taken there anyway prints ' gave ...'
        // and fails the comparison.
        auto layer = layerWith(QStringLiteral(
            "var s = %1;\n"
            "function init() {}\n"
            "function start() {\n"
            "  var functions = ['%2'];\n"
            "  for (var i = 0; i < functions.length; ++i) {\n"
            "    var f = functions[i], got;\n"
            "    try { got = Test[f](%3, s); } catch (e) { output(f + ' refused: ' + e.message); continue; }\n"
            "    var plain = %4;\n"
            "    output(f + (plain !== null && String(got) === String(Test[f](plain, s)) ? ' same' : ' gave ' + got));\n"
            "  }\n"
            "  for (var i = 0; i < functions.length; ++i) {\n"
            "    var f = functions[i] + '(int,QVector<float>)', got;\n"
            "    try { got = Test[f].call(Test, %3, s); } catch (e) { output(f + ' refused: ' + e.message); continue; }\n"
            "    var plain = %4;\n"
            "    output(f + (plain !== null && String(got) === String(Test[f](plain, s)) ? ' same' : ' gave ' + got));\n"
            "  }\n"
            "}\n")
                                   .arg(jsArray(randomSeries(40, 5)), functions.join(QStringLiteral("', '")), count,
                                        sameAs.isEmpty() ? QStringLiteral("null") : sameAs));
        layer->start();
        // A refusal is a script error the script catches itself, so the layer must not be failed.
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        // By name, and by the full signature through call().
        QStringList expected;
        for (const QString &suffix : {QString(), QStringLiteral("(int,QVector<float>)")}) {
            for (const QString &function : functions) {
                // shift names its count 'places' and every other function 'period'; in row -5, ema
                // is expected to show 'ema refused: The argument period is -5; here it may not be
                // below 0'.
                const QString argument = function == QLatin1String("shift") ? QStringLiteral("places") : QStringLiteral("period");
                expected << (refusal.isEmpty() ? function + suffix + QStringLiteral(" same")
                                               : function + suffix + QStringLiteral(" refused: ") + refusal.arg(argument));
            }
        }
        QCOMPARE(shown(), expected.join(QLatin1Char('\n')));
    }

    // An array is taken whole up to the longest series a script may give;
    // a longer one is the script's error from every call that takes a
    // series, naming the argument, its length and the bound, and nothing is
    // computed or kept from a part of it. The arrays are sparse: their
    // length costs nothing to claim.
    void arraysPastTheBoundAreRefused_data()
    {
        // The bound is 1 << 20 = 1048576 values. The row at the bound runs two calls; the rows
        // past it, with 1048577, 3000000 and 4294967295 values (the longest a script array can
        // be), run all nine.
        QTest::addColumn<QString>("calls"); // each ends in the array `a`; empty: all of them
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("shows"); // what each call shows, %1 its argument's name
        const QString refused = QStringLiteral("refused: The argument %1 is %2 values long; here it may be at most 1048576");
        QTest::newRow("at the bound") << "sma(2, a)|setBufferData('B', a)" << qint64(1 << 20) << "gave 1048576";
        for (const qint64 length : {qint64(1 << 20) + 1, qint64(3000000), qint64(4294967295)})
            QTest::addRow("%lld values", length) << "" << length << refused.arg(QStringLiteral("%1"), QString::number(length));
    }
    void arraysPastTheBoundAreRefused()
    {
        // A sparse array of the given length, with only its first and last elements set, goes to
        // each call through eval. A call that returns an array prints its length; setBufferData,
        // whose result is falsy here, prints the length buffer B then has.
        QFETCH(QString, calls);
        QFETCH(qint64, length);
        QFETCH(QString, shows);
        QStringList made = calls.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // An empty calls cell stands for every call that takes a series, shift with 0 places among
        // them.
        if (made.isEmpty())
            made = QStringList{"ema(2, a)", "sma(2, a)", "smma(2, a)", "wma(2, a)", "shift(0, a)", "median(2, a)",
                               "stdDev(2, a)", "stdDevNMinus1(2, a)", "setBufferData('B', a)"};
        auto layer = layerWith(QStringLiteral(
            "function init() { Test.setBufferData('B', [7]); }\n"
            "function start() {\n"
            "  var a = []; a.length = %1; a[0] = 1; a[a.length - 1] = 2;\n"
            "  var calls = [\"%2\"];\n"
            "  for (var i = 0; i < calls.length; ++i) {\n"
            "    var got;\n"
            "    try { got = eval('Test.' + calls[i]); } catch (e) { output('refused: ' + e.message); continue; }\n"
            "    output('gave ' + (got ? got.length : Test.bufferData('B').length));\n"
            "  }\n"
            "}\n")
                                   .arg(length)
                                   .arg(made.join(QStringLiteral("\", \""))));
        // init sets B to [7] first, so a refused setBufferData can be seen to leave it so.
        layer->init();
        layer->start();
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        QStringList expected;
        for (const QString &call : made) {
            // setBufferData names its array 'values', the series functions 'series'.
            const QString argument = call.startsWith(QLatin1String("setBufferData")) ? QStringLiteral("values") : QStringLiteral("series");
            expected << (shows.contains(QLatin1String("%1")) ? shows.arg(argument) : shows);
        }
        QCOMPARE(shown(), expected.join(QLatin1Char('\n')));
        // After a refusal, B still holds the [7] from init: nothing of the long array was kept.
        if (shows.startsWith(QLatin1String("refused")))
            QCOMPARE(layer->buffer(QStringLiteral("B")).data, QVector<float>{7});
    }

    // The scale and a parameter's value are drawn, shown and computed with:
    // one that is no finite number is the script's error naming the
    // argument, and a built-in's period below 0 too; what is sound, below 0
    // included where it is no count, is taken.
    void scaleAndParameterValues_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("read"); // what the script reads back when the statement was taken
        QTest::addColumn<QString>("shows");
        const QString finite = QStringLiteral("refused: The argument %1 is %2; here it must be a finite number");
        // Here 1e300 and -1e300 are reported as inf and -inf, where the counts reported 1e+300. A
        // sound value below 0 is taken for a parameter, a level and the scale, but a built-in's
        // period or shift below 0 is refused, -0.5 included.
        QTest::newRow("a parameter of NaN") << "Test.createParameter('P', NaN)" << "" << finite.arg("value", "nan");
        QTest::newRow("a parameter of 1e300") << "Test.createParameter('P', 1e300)" << "" << finite.arg("value", "inf");
        QTest::newRow("a parameter of -Infinity") << "Test.createParameter('P', -Infinity)" << "" << finite.arg("value", "-inf");
        QTest::newRow("a parameter set to NaN")
            << "Test.createParameter('P', 3); Test.setParameter('P', NaN)" << "" << finite.arg("value", "nan");
        // A NaN step and a minimum above the maximum are no refusals: the parameter keeps its
        // value 5, and Number.MIN_VALUE reads back as 0.
        QTest::newRow("a parameter below 0") << "Test.createParameter('P', -5)" << "Test.parameter('P')" << "gave: -5";
        QTest::newRow("a parameter with a NaN step") << "Test.createParameter('P', 5, NaN)" << "Test.parameter('P')" << "gave: 5";
        QTest::newRow("a parameter with min above max")
            << "Test.createParameter('P', 5, 10, 1)" << "Test.parameter('P')" << "gave: 5";
        QTest::newRow("a parameter of Number.MIN_VALUE")
            << "Test.createParameter('P', Number.MIN_VALUE)" << "Test.parameter('P')" << "gave: 0";
        QTest::newRow("setMax(Infinity)") << "Test.setMax(Infinity)" << "" << finite.arg("max", "inf");
        QTest::newRow("setMin(NaN)") << "Test.setMin(NaN)" << "" << finite.arg("min", "nan");
        QTest::newRow("max = NaN") << "Test.max = NaN" << "" << finite.arg("max", "nan");
        QTest::newRow("min = -1e300") << "Test.min = -1e300" << "" << finite.arg("min", "-inf");
        QTest::newRow("a scale below 0") << "Test.setMin(-110); Test.max = -10" << "Test.min + ' ' + Test.max" << "gave: -110 -10";
        QTest::newRow("a built-in's scale of NaN")
            << "Test.getIndicator('WilliamsPR').setMax(NaN)" << "" << finite.arg("max", "nan");
        QTest::newRow("a built-in's period of -1")
            << "Test.getIndicator('WilliamsPR').setParameter('Period', -1)" << ""
            << "refused: The argument value is -1; here it may not be below 0";
        QTest::newRow("a built-in's shift of -0.5")
            << "Test.getIndicator('Alligator').setParameter('Jaws Shift', -0.5)" << ""
            << "refused: The argument value is -0.5; here it may not be below 0";
        QTest::newRow("a built-in's level below 0")
            << "Test.getIndicator('WilliamsPR').setParameter('LevelUp', -30)" << "'taken'" << "gave: taken";
        QTest::newRow("a built-in's period of 14.5")
            << "Test.getIndicator('WilliamsPR').setParameter('Period', 14.5)" << "'taken'" << "gave: taken";
    }
    void scaleAndParameterValues()
    {
        // The statement runs in start inside try; a refusal prints its message and returns,
        // otherwise the read expression is printed. The scale is read before the run, so a refusal
        // can be checked to have left it as it was.
        QFETCH(QString, statement);
        QFETCH(QString, read);
        QFETCH(QString, shows);
        auto layer = layerWith(QStringLiteral("function init() {}\n"
                                              "function start() {\n"
                                              "  try { %1; } catch (e) { output('refused: ' + e.message); return; }\n"
                                              "  output('gave: ' + (%2));\n"
                                              "}\n")
                                   .arg(statement, read.isEmpty() ? QStringLiteral("'nothing to read'") : read));
        const float max = layer->max();
        const float min = layer->min();
        layer->start();
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        QCOMPARE(shown(), shows);
        if (shows.startsWith(QLatin1String("refused"))) {
            // Nothing of what was refused was kept.
            QCOMPARE(layer->max(), max);
            QCOMPARE(layer->min(), min);
            for (const float value : layer->parameters())
                QVERIFY(std::isfinite(value));
            // A WilliamsPR sub-indicator that was made must still hold Period 14 after the refused
            // call.
            if (IndicatorLayer *made = layer->subIndicator(QStringLiteral("WilliamsPR")))
                QCOMPARE(made->parameters().value(QStringLiteral("Period")), 14.0f);
        }
    }

    void buffersParametersAndLevels()
    {
        // One init exercises the setters: a parameter made twice stays one, an unknown parameter
        // reads 0, and a colour, a draw style and data set before createBuffer are all kept. A
        // level's colour keeps the text it was given ('red'), and style 7 is read as
        // Buffer::Points.
        auto layer = layerWith(QStringLiteral(
            "function init() { with (Test) {\n"
            "  createParameter('X', 5); createParameter('X', 5);\n"
            "  output(parameter('Y'));\n"
            "  setBufferColor('B', '#0000FF'); setBufferDrawStyle('B', 7); setBufferDrawStyle('H', DrawStyle.HISTOGRAM);\n"
            "  setBufferData('B', [1, 2.5, 3]); createBuffer('B');\n"
            "  addLevel(10, '#00FF00'); addLevel(-10, 'red');\n"
            "  setAutoChangeMaxMin('B'); fullName = 'Full'; label = 'Lab'; max = 12; min = -3;\n"
            "} }\n"
            "function start() {}"));
        layer->init();
        QVERIFY(!layer->isFailed());
        QCOMPARE(shown(), QStringLiteral("0"));
        QCOMPARE(layer->parameters().value("X"), 5.0f);
        QVERIFY(!layer->parameters().contains("Y"));
        QCOMPARE(layer->buffer("B").color, QColor(Qt::blue));
        QCOMPARE(layer->buffer("B").drawStyle, int(Buffer::Points));
        QCOMPARE(layer->buffer("H").drawStyle, int(Buffer::Histogram));
        QCOMPARE(layer->buffer("B").data, (QVector<float>{1, 2.5f, 3}));
        QCOMPARE(layer->levels().size(), 2);
        QCOMPARE(layer->levels().at(1).color(), QStringLiteral("red"));
        QCOMPARE(layer->autoRangeBuffers(), QVector<QString>{"B"});
        QCOMPARE(layer->fullName(), QStringLiteral("Full"));
        QCOMPARE(layer->label(), QStringLiteral("Lab"));
        QCOMPARE(layer->max(), 12.0f);
        QCOMPARE(layer->min(), -3.0f);
        QCOMPARE(layer->name(), QStringLiteral("Test.js"));
        // A default Level has value 0 and the colour text '#FF0000'.
        QCOMPARE(Level().value(), 0.0f);
        QCOMPARE(Level().color(), QStringLiteral("#FF0000"));
    }

    void seriesHandedOutAreTheScriptsOwn()
    {
        // Long enough for the series to be kept between hand-outs.
        const QVector<float> closes = randomSeries(1000, 3);
        // Each series a script gets is its own: changing close()'s array or pushing onto an ema
        // result must not show in a later close() or ema() call, within one start or across two.
        auto layer = layerWith(QStringLiteral(
            "function init() {}\n"
            "function start() { with (Test) {\n"
            "  var c = close(); c[0] = -1;\n"
            "  setBufferData('Changed', c);\n"
            "  setBufferData('Close', close());\n"
            "  var e = ema(14, close()); e.push(5);\n"
            "  setBufferData('Pushed', e);\n"
            "  setBufferData('Average', ema(14, close()));\n"
            "} }"));
        layer->setReader(barsOf(closes));
        layer->init();
        QVector<float> changed = closes;
        changed[0] = -1.0f;
        const QVector<float> average = Intrinsic::ema(14, closes);
        // Two starts, so a series kept from the first run must come back unchanged in the second.
        for (int run = 0; run < 2; ++run) {
            layer->start();
            QVERIFY2(!layer->isFailed(), qPrintable(shown()));
            QCOMPARE(layer->buffer("Changed").data, changed);
            QCOMPARE(layer->buffer("Close").data, closes);
            QCOMPARE(layer->buffer("Pushed").data, average + QVector<float>{5.0f});
            QCOMPARE(layer->buffer("Average").data, average);
        }
    }

    void drawRunsTheScriptWithThePainter()
    {
        // Painter has a painter only during draw(): the drawRect in start finds none and must not
        // fail the layer, and after each draw the painter is gone again.
        auto layer = layerWith(QStringLiteral(
            "function init() { Test.addLevel(50, '#0000FF'); Test.setMax(100); Test.setMin(0); }\n"
            "function start() { Painter.drawRect(0, 0, 10, 10); }\n"
            "function draw() { Painter.setBrushColor('#FF0000'); Painter.setPenColor('#FF0000');\n"
            "  Painter.drawRect(10, 10, 20, 20); Painter.setOpacity(0); }"));
        layer->setReader(barsOf(randomSeries(50, 3)));
        layer->init();
        layer->start();
        QVERIFY(!layer->isFailed());
        QVERIFY(!layer->painterObject()->painter());
        CommonData common;
        layer->setCommonData(&common);
        layer->setWidth(200);
        layer->setHeight(100);
        // With max 100, min 0 and a height of 100, the level at 50 falls on row 50, or 49 after
        // rounding, and the scan from x = 40 to 149 looks for it in blue.
        layer->setNumberOfVisibleQuotes(30);
        // Two rounds: the draw can be repeated, and the painter is released each time.
        for (int round = 0; round < 2; ++round) {
            QImage image(200, 100, QImage::Format_ARGB32);
            image.fill(Qt::black);
            {
                QPainter painter(&image);
                layer->draw(&painter);
                // The script's opacity stayed inside its draw.
                QCOMPARE(painter.opacity(), 1.0);
            }
            // The rectangle the script draws from (10, 10) must cover the pixel (20, 20) in red.
            QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
            bool levelDrawn = false;
            for (int x = 40; x < 150 && !levelDrawn; ++x)
                levelDrawn = image.pixelColor(x, 50) == QColor(Qt::blue) || image.pixelColor(x, 49) == QColor(Qt::blue);
            QVERIFY(levelDrawn);
            QVERIFY(!layer->painterObject()->painter());
        }
        QVERIFY(!layer->isFailed());
    }

    void endlessLoopIsStopped()
    {
        // With a 300 ms limit the loop is stopped: start must return after at least 250 ms and
        // well before 5 s, with the layer failed and the pane saying why.
        UserIndicator::setTimeLimit(300);
        auto layer = layerWith(QStringLiteral("function init() {}\nfunction start() { while (true) {} }"));
        layer->init();
        int ticks = 0;
        QTimer ticker;
        // A tick every 20 ms counts how often the event loop ran while the script did.
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        // A click that arrives while the script runs could close the very
        // pane that holds it; it is held back.
        QPushButton button;
        button.show();
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
        const QPoint centre = button.rect().center();
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
        QElapsedTimer clock;
        clock.start();
        layer->start();
        const qint64 took = clock.elapsed();
        QVERIFY(layer->isFailed());
        QVERIFY2(took >= 250 && took < 5000, qPrintable(QString::number(took)));
        // The window went on handling its events meanwhile: no event loop
        // runs here but the script's, so any tick came through it. How many
        // depends on the machine's load, so one is asked for.
        QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
        QCOMPARE(clicks, 0);
        QVERIFY2(shown().contains(QLatin1String("stopped after running longer than")), qPrintable(shown()));
        // Stopped for good; the engine is free again.
        QVERIFY(!layer->engine()->isEvaluating());
        layer->start();
        // The click is not lost: it arrives once no script runs.
        QTRY_COMPARE(clicks, 1);

        // A loop in the top level of the text and one in draw() are stopped too.
        m_pane.clear();
        // A loop at the top level is stopped while the text is loaded, so the layer is failed at
        // once.
        auto top = layerWith(QStringLiteral("for (;;) {}"));
        QVERIFY(top->isFailed());
        auto drawing = layerWith(QStringLiteral("function init() {}\nfunction start() {}\nfunction draw() { while (1) {} }"));
        QImage image(50, 50, QImage::Format_ARGB32);
        QPainter painter(&image);
        // draw() runs under the same limit.
        drawing->draw(&painter);
        QVERIFY(drawing->isFailed());
    }

    // The window handles events while a script runs, so another layer's
    // script may run inside it: each is timed by its own running, and only
    // the one that ran too long is stopped. The inner call starts `after`
    // ms into the outer one; a sound script reads every close for 700 ms.
    void onlyTheScriptThatRanTooLongIsStopped_data()
    {
        // In row 4 the sound start runs 700 ms, and the runaway draw begins 100 ms in and is
        // stopped after 1000 ms of its own running. The outer call so takes over 1.1 s in all, yet
        // it is not stopped, since its own running stays under the limit.
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("outerStopped");
        QTest::addColumn<bool>("innerStopped");
        QTest::newRow("runaway draw, sound start inside") << "runaway draw" << "sound start" << 600 << true << false;
        QTest::newRow("runaway start, sound draw inside") << "runaway start" << "sound draw" << 600 << true << false;
        QTest::newRow("runaway init, sound start inside") << "runaway init" << "sound start" << 600 << true << false;
        QTest::newRow("sound start, runaway draw inside") << "sound start" << "runaway draw" << 100 << false << true;
        QTest::newRow("two runaways") << "runaway draw" << "runaway start" << 600 << true << true;
    }
    void onlyTheScriptThatRanTooLongIsStopped()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(int, after);
        QFETCH(bool, outerStopped);
        QFETCH(bool, innerStopped);
        // A 1 s limit, so each stop message reads 'longer than 1 seconds'.
        UserIndicator::setTimeLimit(1000);
        // "<kind> <function>": the loop stands in that function.
        const auto make = [](const QString &role, const QString &name) {
            const QStringList parts = role.split(QLatin1Char(' '));
            const QString loop = parts.at(0) == QLatin1String("runaway")
                                     ? QStringLiteral("while (true) {}")
                                     : QStringLiteral("var began = Date.now(), closes;\n"
                                                      "do { closes = [];\n"
                                                      "  for (var i = 0; i < %1.numberOfQuotes(); ++i) closes.push(%1.close(i));\n"
                                                      "} while (Date.now() - began < 700);\n"
                                                      "%1.setBufferData('Close', closes); %1.setAutoChangeMaxMin('Close');")
                                           .arg(name);
            QString code;
            for (const char *function : {"init", "start", "draw"})
                code += QStringLiteral("function %1() { %2 }\n")
                            .arg(QLatin1String(function), parts.at(1) == QLatin1String(function) ? loop : QString());
            auto layer = layerWith(code, name);
            layer->setReader(barsOf(randomSeries(300, 5)));
            layer->setWidth(200);
            layer->setHeight(100);
            layer->setNumberOfVisibleQuotes(100);
            layer->setMaster(true);
            // init runs here unless the loop is in init, so that the later call runs only the
            // function under test.
            if (parts.at(1) != QLatin1String("init"))
                layer->init();
            return layer;
        };
        // Runs the function named in the role's second word; a draw gets a fresh 200 by 100 image
        // to paint on.
        const auto call = [](UserIndicator *layer, const QString &role) {
            const QString function = role.section(QLatin1Char(' '), 1);
            if (function == QLatin1String("init")) {
                layer->init();
            } else if (function == QLatin1String("start")) {
                layer->start();
            } else {
                QImage image(200, 100, QImage::Format_ARGB32);
                QPainter painter(&image);
                layer->draw(&painter);
            }
        };
        auto first = make(outer, QStringLiteral("First"));
        auto second = make(inner, QStringLiteral("Second"));
        QVERIFY2(!first->isFailed() && !second->isFailed(), qPrintable(shown()));
        // The inner call starts inside the outer run, through the events that run handles.
        QTimer::singleShot(after, [&] { call(second.get(), inner); });
        call(first.get(), outer);
        // Waits until the second layer's engine has stopped evaluating before anything is checked.
        QTRY_VERIFY(!second->engine()->isEvaluating());

        QCOMPARE(first->isFailed(), outerStopped);
        QCOMPARE(second->isFailed(), innerStopped);
        // One stop message for each stopped layer.
        QCOMPARE(shown().count(QLatin1String("stopped after running longer than 1 seconds")),
                 int(outerStopped) + int(innerStopped));
        // A layer that ran to its end has a Close buffer equal to every close it reads, and
        // 'Close' as its only auto-range buffer.
        for (UserIndicator *layer : {first.get(), second.get()}) {
            if (layer->isFailed())
                continue;
            QVector<float> closes;
            for (int i = 0; i < layer->numberOfQuotes(); ++i)
                closes << layer->close(i);
            QCOMPARE(layer->buffer(QStringLiteral("Close")).data, closes);
            QCOMPARE(layer->autoRangeBuffers(), QVector<QString>{QStringLiteral("Close")});
        }
    }

    // The user's input that arrives while a script computes is held back
    // (a click could close the pane whose layer runs), and reaches its
    // receiver once no script runs, in its order, as it would have with no
    // script running: typed into a window, posted to a widget, a shortcut,
    // a drop whose drag has ended since, the window system's close. Also
    // when the script is stopped for its time, runs nested in another, shows
    // a box (which takes the user's answer meanwhile) or is followed at
    // once by another run; a receiver deleted meanwhile gets nothing; and
    // input that comes after the run waits behind what was held.
    void inputDuringARunReachesItsReceiverAfterIt_data()
    {
        // Nine rows send one kind each during a plain run; four more send every kind during a run
        // that is stopped, nested, shows a box, or is followed at once by a second run.
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("run");
        for (const QString &kind : inputKinds)
            QTest::addRow("%s during a run", qPrintable(kind)) << QStringList{kind} << "a run";
        for (const char *run : {"a run stopped for its time", "a nested run", "a run that shows a box", "two runs in a row"})
            QTest::addRow("everything during %s", run) << inputKinds << QString::fromLatin1(run);
    }
    void inputDuringARunReachesItsReceiverAfterIt()
    {
        // First records what the input gives with no script running, ending with a typed 'q'. Then
        // the same input is sent 100 ms into a run, and the same log, in the same order, must
        // arrive only after the run, still ahead of the 'q' typed afterwards.
        QFETCH(QStringList, input);
        QFETCH(QString, run);
        // What the input gives with no script running.
        QStringList expected;
        {
            InputLog target;
            QVERIFY(QTest::qWaitForWindowExposed(&target));
            const std::unique_ptr<QMimeData> dragged = sendInput(input, target);
            QTest::qWait(50);
            QTest::keyClick(target.windowHandle(), 'q');
            QTest::qWait(50);
            expected = target.log;
        }
        // The run with no script must have logged more entries than kinds were sent.
        QVERIFY(expected.size() > input.size());

        const QString busy = QStringLiteral("function busy(ms) { var t = Date.now(); while (Date.now() - t < ms) {} }\n"
                                            "function init() {}\n");
        const QString folder = UserIndicator::indicatorsLocation();
        QVERIFY(QDir().mkpath(folder));
        QFile inner(folder + QStringLiteral("/Inner.js"));
        QVERIFY(inner.open(QIODevice::WriteOnly | QIODevice::Truncate));
        inner.write((busy + QStringLiteral("function start() { busy(800); }\n")).toUtf8());
        inner.close();
        // Inner.js is written to the indicators folder and the listing is refreshed, so the nested
        // run can reach it through getIndicator.
        IndicatorFactory::availableIndicators();
        // By default the script stays busy for 800 ms, so input sent at 100 ms arrives inside the
        // run.
        QString code = QStringLiteral("function start() { busy(800); }\n");
        if (run == QLatin1String("a run stopped for its time")) {
            // An 800 ms limit stops the endless loop.
            UserIndicator::setTimeLimit(800);
            code = QStringLiteral("function start() { while (true) {} }\n");
        } else if (run == QLatin1String("a nested run")) {
            // Shared is the running layer's own global, so its start starts Inner.js inside
            // itself.
            code = QStringLiteral("function start() { Shared.getIndicator('Inner.js').start(); }\n");
        } else if (run == QLatin1String("a run that shows a box")) {
            // busy(400) lets the input arrive before the box; 200 ms more follow once it is
            // answered.
            code = QStringLiteral("function start() { busy(400); messageBox('answer me'); busy(200); }\n");
        }
        auto layer = layerWith(busy + code);
        auto next = layerWith(busy + QStringLiteral("function start() { busy(300); }\n"), QStringLiteral("Next"));
        QVERIFY2(!layer->isFailed() && !next->isFailed(), qPrintable(shown()));

        InputLog target;
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        // doomed gets a key posted during the run and is deleted before the held input is handed
        // on, so that key must go nowhere.
        auto doomed = std::make_unique<QWidget>();
        int sentDuring = 0;
        std::unique_ptr<QMimeData> dragged;
        QTimer::singleShot(100, [&] {
            // A depth above 0 shows that the timer fired inside a run.
            sentDuring = ScriptRun::depth();
            dragged = sendInput(input, target);
            QCoreApplication::postEvent(doomed.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d")));
        });
        // The box is answered with the mouse, as a user would; what was
        // held has not arrived meanwhile.
        QStringList duringBox{QStringLiteral("no box")};
        bool boxForced = false;
        if (run == QLatin1String("a run that shows a box")) {
            // When the box shows, the log is copied to prove that nothing held has arrived yet; a
            // 3 s timer closes the box by force and flags that, and the first visible button is
            // clicked as a user would.
            TestSupport::whenModalShows("QVWidgets::MessageBox", [&](QWidget *box) {
                duringBox = target.log;
                QTimer::singleShot(3000, box, [box, &boxForced] {
                    boxForced = true;
                    static_cast<QDialog *>(box)->done(0);
                });
                const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
                for (QPushButton *button : buttons) {
                    if (button->isVisible()) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        break;
                    }
                }
            });
        }
        layer->init();
        layer->start();
        // next starts right after, with no event loop between, so held input must wait through
        // both runs.
        if (run == QLatin1String("two runs in a row"))
            next->start();
        QVERIFY(sentDuring > 0);
        QCOMPARE(layer->isFailed(), run == QLatin1String("a run stopped for its time"));
        // The run has returned, yet nothing has arrived: held input is handed on only once the
        // event loop runs again.
        QCOMPARE(target.log, QStringList());
        if (run == QLatin1String("a run that shows a box")) {
            QCOMPARE(duringBox, QStringList());
            QVERIFY(!boxForced);
        }
        // The drag has ended, and the widget is gone. A key typed now
        // comes after what was held.
        dragged.reset();
        doomed.reset();
        QTest::keyClick(target.windowHandle(), 'q');
        QTRY_COMPARE(target.log, expected);
        // Removed, so later listings do not offer Inner.js.
        QFile::remove(folder + QStringLiteral("/Inner.js"));
    }

    // A file name typed into a dialog while live prices run the indicators
    // again and again, some keys coming while a script computes and some in
    // between: every character arrives, in its place.
    void typingWhileScriptsRunLosesNoCharacter()
    {
        // Each start keeps the script busy for 150 ms, and a start comes every 200 ms, so a run is
        // under way most of the time. A key is typed every 40 ms, 15 in all for the file name.
        auto layer = layerWith(QStringLiteral("function init() {}\n"
                                              "function start() { var t = Date.now(); while (Date.now() - t < 150) {} }\n"));
        layer->init();
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        edit->setFocus();
        const QString name = QStringLiteral("aapl_export.csv");
        int typed = 0;
        int duringRuns = 0;
        QTimer typist;
        connect(&typist, &QTimer::timeout, [&] {
            if (typed == name.size())
                return;
            // Counts the keys typed while a run is under way; the test needs at least one.
            duringRuns += ScriptRun::depth() > 0;
            QTest::keyClick(dialog.windowHandle(), name.at(typed++).toLatin1());
        });
        QTimer quotes;
        connect(&quotes, &QTimer::timeout, [&] { layer->start(); });
        typist.start(40);
        quotes.start(200);
        QTRY_COMPARE_WITH_TIMEOUT(typed, name.size(), 20000);
        typist.stop();
        quotes.stop();
        QVERIFY(duringRuns > 0);
        // QTRY, because keys typed during the last run arrive only after it.
        QTRY_COMPARE(edit->text(), name);
    }

    // A shortcut or a click that opens a modal dialog, and the input after
    // it, while a script computes: held back, the keys reach the dialog's
    // field as if typed once the dialog was up (a shortcut of the window
    // below is no shortcut there), a click over the dialog reaches the
    // dialog, and what comes after the dialog has closed goes back to the
    // window's own field. Part of the input comes during the run, part
    // after it while the held part is still waiting or being handed on,
    // into whichever window has the keyboard then.
    // The debugger holding a debugged layer's run at a statement inside
    // another layer's timed run (the user pressed Interrupt, and the debugged
    // layer of a separate view started while the other's script ran): the
    // user's input reaches the debugger, whose Continue lets both runs end,
    // and nothing stays held afterwards.
    void theDebuggerTakesInputInsideATimedRun()
    {
        const QString busy = QStringLiteral("function busy(ms) { var t = Date.now(); while (Date.now() - t < ms) {} }\n"
                                            "function init() {}\n");
        FakeWorkArea workArea;
        CommonData common;
        common.setViewsContainer(&workArea);

        // Presses the debugger's Continue with the mouse, as a user would,
        // whenever it stops; one not let go within 4 s is let go by hand.
        int stops = 0;
        int depthAtStop = -1;
        bool forced = false;
        QElapsedTimer sinceStop;
        QTimer continuer;
        // Each 20 ms tick looks among the visible top-level windows whose title ends in '
        // Debugger' for an enabled, visible Continue button. The first tick that finds one counts
        // a stop, records the run depth and clicks it; if the button is still there 4 s later, its
        // action is triggered directly and marked forced.
        connect(&continuer, &QTimer::timeout, &continuer, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || !window->windowTitle().endsWith(QLatin1String(" Debugger")))
                    continue;
                for (QToolButton *button : window->findChildren<QToolButton *>()) {
                    QAction *action = button->defaultAction();
                    // The '&' of a mnemonic is removed before the text is compared.
                    if (!action || !action->isEnabled() || !button->isVisible()
                        || action->text().remove(QLatin1Char('&')) != QLatin1String("Continue"))
                        continue;
                    if (!sinceStop.isValid()) {
                        sinceStop.start();
                        ++stops;
                        depthAtStop = ScriptRun::depth();
                        QTest::mouseClick(button, Qt::LeftButton);
                    } else if (sinceStop.elapsed() > 4000) {
                        forced = true;
                        action->trigger();
                    }
                    return;
                }
            }
            // A tick that finds no Continue button ends the stop, so the next stop is counted
            // anew.
            sinceStop.invalidate();
        });
        continuer.start(20);

        UserIndicator debugged;
        // Debug mode is set before the code, so the debugger is already there when the top level
        // runs and stops at its first statement; setScriptCode returns only after the continuer's
        // click.
        debugged.setDebugMode(true);
        debugged.setScriptName(QStringLiteral("Debugged"));
        // The debugger stops at the first statement the script runs.
        debugged.setScriptCode(QStringLiteral("var ready = true;\n") + busy
                               + QStringLiteral("function start() { output('debugged'); }\n"));
        QVERIFY(debugged.debugger());
        QCOMPARE(stops, 1);
        QVERIFY(!forced);
        debugged.setCommonData(&common);
        debugged.init();
        // Waits until the Continue button is gone, so the next stop counts as a new one.
        QTRY_VERIFY(!sinceStop.isValid());

        auto timed = layerWith(busy + QStringLiteral("function start() { busy(1500); output('timed'); }\n"),
                               QStringLiteral("Timed"));
        // Interrupt makes the debugger stop at the next statement the debugged layer runs: its
        // start, 300 ms into the timed run, at depth 2, one run inside the other.
        debugged.debugger()->action(QScriptEngineDebugger::InterruptAction)->trigger();
        QTimer::singleShot(300, &debugged, [&debugged] { debugged.start(); });
        timed->start();
        // Two stops in all, the second inside the timed run, and its click reached the debugger
        // rather than being held back.
        QCOMPARE(stops, 2);
        QCOMPARE(depthAtStop, 2);
        QVERIFY2(!forced, "the debugger took no click inside the timed run");
        // Both ran to their end, each printing its own line.
        QVERIFY2(!timed->isFailed() && !debugged.isFailed(), qPrintable(shown()));
        QVERIFY2(shown().contains(QLatin1String("debugged")) && shown().contains(QLatin1String("timed")),
                 qPrintable(shown()));
        // Waits until ScriptRun reports nothing under way.
        QTRY_VERIFY(!ScriptRun::underWay());
        continuer.stop();
    }

    void inputAfterWhatOpensADialogReachesTheDialog_data()
    {
        // The keys of 'during' are sent 100 ms into the run, right after the opener; those of
        // 'after' are typed once the run has ended. In 'shortcut, Escape among the keys', ab
        // reaches the dialog, Escape rejects it ('rejected ab'), and c, d and then e, f land in
        // the window's field as 'cdef'.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("inWindow");
        QTest::newRow("shortcut, a name typed on")
            << "shortcut" << "name" << "aapl" << "_export.csv<Return>" << "accepted aapl_export.csv" << "";
        QTest::newRow("click, a name") << "click" << "name" << "my_list.sym<Return>" << "" << "accepted my_list.sym" << "";
        QTest::newRow("shortcut, Escape among the keys")
            << "shortcut" << "name" << "ab<Escape>cd" << "ef" << "rejected ab" << "cdef";
        QTest::newRow("click, Escape after the run") << "click" << "name" << "ab" << "c<Escape>de" << "rejected abc" << "de";
        QTest::newRow("click, a click on its OK") << "click" << "name" << "ab<click OK>" << "" << "accepted ab" << "";
        // Ctrl+Q typed while the dialog is up adds no 'quit' to the answers.
        QTest::newRow("shortcut, Ctrl+Q among the keys")
            << "shortcut" << "name" << "a<Ctrl+Q>b<Return>" << "" << "accepted ab" << "";
        QTest::newRow("shortcut, an input dialog") << "shortcut" << "input" << "aapl<Return>" << "" << "accepted aapl" << "";
        QTest::newRow("click, a file dialog") << "click" << "file" << "my_list.sym" << "<Return>" << "accepted my_list.sym" << "";
        // A typed y is expected to answer the box with Yes.
        QTest::newRow("shortcut, a message box") << "shortcut" << "box" << "y" << "" << "answered Yes" << "";
    }
    void inputAfterWhatOpensADialogReachesTheDialog()
    {
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(QString, during);
        QFETCH(QString, after);
        QFETCH(QString, answer);
        QFETCH(QString, inWindow);
        // A 600 ms run; the opener and the 'during' keys are sent 100 ms into it through the
        // window, and the rest is typed afterwards into whichever window has the keyboard.
        auto layer = layerWith(QStringLiteral("function init() {}\n"
                                              "function start() { var t = Date.now(); while (Date.now() - t < 600) {} }\n"));
        layer->init();
        DialogOpener window(dialog);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWindow *handle = window.windowHandle();
        int sentDuring = 0;
        QTimer::singleShot(100, [&] {
            sentDuring = ScriptRun::depth();
            if (opener == QLatin1String("shortcut"))
                QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
            else
                QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, window.button->geometry().center());
            for (const QString &input : inputOf(during))
                typeInto(handle, input);
        });
        layer->start();
        QVERIFY(sentDuring > 0);
        // Right after the run no dialog has ended yet: the held input, the opener included,
        // arrives only afterwards.
        QVERIFY(window.answers.isEmpty());
        const QStringList rest = inputOf(after);
        int typed = 0;
        QTimer typist;
        connect(&typist, &QTimer::timeout, [&] {
            // A user types on into a dialog that has come up once it has
            // the keyboard: until then the toolkit drops what is typed into
            // the windows it blocks, script or not.
            QWindow *keyboard = QGuiApplication::focusWindow();
            if (QGuiApplication::modalWindow() && keyboard != QGuiApplication::modalWindow())
                return;
            // With no keyboard window, or a hidden one, keys go to the opener's window.
            if (typed < rest.size())
                typeInto(keyboard && keyboard->isVisible() ? keyboard : handle, rest.at(typed++));
        });
        typist.start(30);
        QTRY_COMPARE_WITH_TIMEOUT(window.answers, QStringList{answer}, 8000);
        QTRY_COMPARE(typed, rest.size());
        // QTRY for the field: keys typed after the dialog closed still need the event loop to
        // arrive.
        QTRY_COMPARE(window.field->text(), inWindow);
    }

    void priceUpdatesAreHeldWhileTheScriptRuns()
    {
        // FakeWorkArea records every switch of price updates; each of init and start turns them
        // off and then back to what they were.
        FakeWorkArea workArea;
        CommonData common;
        common.setViewsContainer(&workArea);
        auto layer = layerWith(QStringLiteral("function init() {}\nfunction start() { output('x'); }"));
        layer->setCommonData(&common);
        layer->init();
        layer->start();
        // init gives false, true, and start another false, true.
        QCOMPARE(workArea.switches, (QVector<bool>{false, true, false, true}));

        // Also after a script error.
        workArea.switches.clear();
        auto failing = layerWith(QStringLiteral("function init() {}\nfunction start() { nothing(); }"));
        failing->setCommonData(&common);
        failing->init();
        failing->start();
        QVERIFY(failing->isFailed());
        QCOMPARE(workArea.switches, (QVector<bool>{false, true, false, true}));

        // Updates that someone else switched off stay off.
        workArea.m_bOn = false;
        workArea.switches.clear();
        layer->start();
        // Only start runs here, init having run before: one switch off, then back to the earlier
        // off.
        QCOMPARE(workArea.switches, (QVector<bool>{false, false}));
        QVERIFY(!workArea.priceUpdatesEnabled());
    }

    void nativeExceptionsStopAtTheScript_data()
    {
        QTest::addColumn<bool>("inInit");
        QTest::addColumn<QString>("text");
        QTest::newRow("init") << true << "Exception";
        QTest::newRow("start") << false << "Exeption";
    }
    void nativeExceptionsStopAtTheScript()
    {
        // With no reader set, Test.close(0) throws inside the program; the exception must become
        // one box, the layer failed, and the statement after the read never run. The row's text is
        // the text that box is expected to show.
        QFETCH(bool, inInit);
        QFETCH(QString, text);
        // Without a series every quote read throws in the program.
        auto layer = layerWith(inInit ? QStringLiteral("function init() { Test.close(0); output('after'); }\n"
                                                       "function start() {}")
                                      : QStringLiteral("function init() {}\n"
                                                       "function start() { Test.close(0); output('after'); }"));
        // DialogAnswers answers the boxes that come up and records their texts.
        TestSupport::DialogAnswers answers({0x4000});
        layer->init();
        layer->start();
        // Only one box: in the init row, start on the failed layer shows none.
        QCOMPARE(answers.asked(), QStringList{text});
        QVERIFY(layer->isFailed());
        QVERIFY(!shown().contains(QLatin1String("after")));
    }

    void getIndicator()
    {
        // getIndicator returns the same object on each call for a name and makes it a global of
        // that name; an unknown name gives null and adds no global.
        auto layer = layerWith(QStringLiteral(
            "var first = Test.getIndicator('RSI');\n"
            "var again = Test.getIndicator('RSI');\n"
            "first.objectName = 'marked';\n"
            "output(again.objectName == 'marked' && RSI.objectName == 'marked');\n"
            "output(typeof RSI);\n"
            "output(Test.getIndicator('NoSuchThing') === null);\n"
            "output(typeof NoSuchThing);\n"));
        QCOMPARE(shown(), QStringLiteral("true\nobject\ntrue\nundefined"));
        // The built-in's layer is a QObject child of the script's layer.
        QVERIFY(layer->findChild<IndicatorLayer *>());
    }

    void getIndicatorOfItselfEnds()
    {
        // Self.js gets itself and runs its init from its own init; the nesting must end with a
        // report containing 'too deeply' rather than recurse without bound.
        const QString folder = UserIndicator::indicatorsLocation();
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/Self.js");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("function init() { Self.getIndicator('Self.js').init(); }\nfunction start() {}\n");
        file.close();
        // Refreshing the listing is what offers the new file.
        QVERIFY(IndicatorFactory::availableIndicators().contains("Self.js"));
        std::unique_ptr<IndicatorLayer> layer(IndicatorFactory::create("Self.js"));
        QVERIFY(layer);
        layer->init();
        QVERIFY2(shown().contains(QLatin1String("too deeply")), qPrintable(shown()));
        QFile::remove(folder + "/Self.js");
    }

    void samplesRunFromTheirFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<bool>("expert");
        QTest::newRow("Moon") << "Moon.bin" << "Phase" << false;
        QTest::newRow("Zodiak") << "Zodiak.bin" << "Middle" << false;
        QTest::newRow("Moon as expert") << "Moon.bin" << "Phase" << true;
    }
    void samplesRunFromTheirFiles()
    {
        // Copies a sample from the resources into the indicators or experts folder, refreshes both
        // listings and makes it through the factory. The layer must be compressed, named after the
        // file, and reachable both as Shared and under its script name.
        QFETCH(QString, file);
        QFETCH(QString, buffer);
        QFETCH(bool, expert);
        const QString folder = expert ? UserExpert::expertsLocation() : UserIndicator::indicatorsLocation();
        QVERIFY(QDir().mkpath(folder));
        // QFile::copy does not overwrite, so any earlier copy is removed first.
        QFile::remove(folder + '/' + file);
        QVERIFY(QFile::copy(":/" + file, folder + '/' + file));
        IndicatorFactory::availableIndicators();
        IndicatorFactory::availableExperts();
        std::unique_ptr<IndicatorLayer> made(IndicatorFactory::create(file));
        auto *layer = qobject_cast<UserIndicator *>(made.get());
        QVERIFY(layer);
        QCOMPARE(bool(qobject_cast<UserExpert *>(layer)), expert);
        QVERIFY(layer->isCompressed());
        QCOMPARE(layer->name(), file);
        // The name without its four-character extension: Moon.bin gives Moon.
        const QString scriptName = file.chopped(4);
        QCOMPARE(layer->scriptName(), scriptName);
        QScriptEngine *engine = layer->engine();
        QCOMPARE(engine->globalObject().property("Shared").toQObject(), layer);
        QCOMPARE(engine->globalObject().property(scriptName).toQObject(), layer);
        QVERIFY(!layer->fullName().isEmpty());
        QCOMPARE(IndicatorFactory::fullName(file), layer->fullName());

        const QVector<float> closes = randomSeries(300, 11);
        layer->setReader(barsOf(closes));
        CommonData common;
        layer->setCommonData(&common);
        layer->setWidth(300);
        layer->setHeight(120);
        layer->setNumberOfVisibleQuotes(100);
        layer->setMaster(true);
        layer->init();
        layer->start();
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        // One value per bar: 300.
        QCOMPARE(layer->buffer(buffer).data.size(), closes.size());
        QImage image(300, 120, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            layer->draw(&painter);
        }
        QVERIFY2(!layer->isFailed(), qPrintable(shown()));
        if (file == QLatin1String("Zodiak.bin"))
            QCOMPARE(layer->buffer("Middle").data, Intrinsic::sma(12, closes));
        QFile::remove(folder + '/' + file);
    }

    // A compressed file that gives no script is told of once, by name; one
    // whose header is right but whose stream is damaged is not offered.
    void emptyOrBrokenFileLeavesTheLayerWithoutScript_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("offered");
        // good is a valid encoded script: 'damaged stream' keeps its first 7 bytes and fills the
        // rest with 'x', and 'cut stream' drops its last 8. A file with no magic is still listed;
        // the two damaged ones are not.
        const QByteArray good = ScriptFile::encode(QStringLiteral("function init() {}\nfunction start() {}\n"));
        QTest::newRow("no magic") << QByteArray("no magic here") << true;
        QTest::newRow("damaged stream") << good.left(7) + QByteArray(good.size() - 7, 'x') << false;
        QTest::newRow("cut stream") << good.left(good.size() - 8) << false;
    }
    void emptyOrBrokenFileLeavesTheLayerWithoutScript()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, offered);
        const QString folder = UserIndicator::indicatorsLocation();
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/Trend.bin");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        TestSupport::DialogAnswers answers({0x4000});
        // Three refreshes of both listings must tell of the file once, with its native path.
        const QString told = "Script error: Unknown binary format\n" + QDir::toNativeSeparators(folder + "/Trend.bin");
        // The listings of the library, at start-up and at every refresh,
        // tell of it once.
        for (int refresh = 0; refresh < 3; ++refresh) {
            QCOMPARE(IndicatorFactory::availableIndicators().contains("Trend.bin"), offered);
            IndicatorFactory::availableExperts();
        }
        // Exactly one box in all, despite six listings.
        QCOMPARE(answers.asked(), QStringList{told});
        if (!offered)
            QVERIFY(!IndicatorFactory::create("Trend.bin"));
        // A layer given the file has no script and tells nothing new.
        UserIndicator layer;
        // A layer given the file directly tells nothing new; it ends with no script name and no
        // painter object, and init marks it failed.
        layer.setScriptFile("Trend.bin");
        QCOMPARE(answers.asked(), QStringList{told});
        QVERIFY(layer.scriptName().isEmpty());
        QVERIFY(!layer.painterObject());
        layer.init();
        QVERIFY(layer.isFailed());
        QFile::remove(folder + "/Trend.bin");
    }

    // Last, for it is for good. The program quits while one script runs
    // inside another (in an event the outer one's run handled): both end at
    // once, the outer one as soon as it runs again, and neither is failed,
    // so that the chart saved on the way out keeps them. No script runs any
    // more afterwards.
    void aQuitEndsEveryScriptForGood()
    {
        // A 20 s limit, so only abortAll can end the loops within the 10 s the test allows.
        UserIndicator::setTimeLimit(20000);
        const QString looping = QStringLiteral("function init() {}\nfunction start() { output('%1'); while (true) {} }");
        auto outer = layerWith(looping.arg("outer"), QStringLiteral("Outer"));
        auto inner = layerWith(looping.arg("inner"), QStringLiteral("Inner"));
        outer->init();
        inner->init();
        // inner starts 200 ms into outer, inside its run; abortAll comes 300 ms later, inside
        // inner's run.
        QTimer::singleShot(200, [&inner] { inner->start(); });
        QTimer::singleShot(500, [] { ScriptRun::abortAll(); });
        QElapsedTimer clock;
        clock.start();
        outer->start();
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!inner->engine()->isEvaluating());
        // Each printed its line before looping, and neither printed again.
        QCOMPARE(shown(), QStringLiteral("outer\ninner"));
        QVERIFY(!outer->isFailed());
        QVERIFY(!inner->isFailed());

        // After abortAll no script runs: these starts and a new layer's top-level output add
        // nothing, and no layer is failed.
        outer->start();
        inner->start();
        auto later = layerWith(QStringLiteral("output('later');"));
        QCOMPARE(shown(), QStringLiteral("outer\ninner"));
        QVERIFY(!later->isFailed());
    }
};

ORVANTA_APP_TEST_MAIN(TestUserIndicator)
#include "tst_userindicator.moc"
