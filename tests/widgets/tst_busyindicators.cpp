// Busy indicators: the self-accepting update dialog, the wait label, and
// the notice of a wait for another instance's rewrite of a series, which
// leaves the keyboard to the window the user works in.

#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/LockWaitNotice.h"

#include "data/Informator.h"
#include "data/SymbolLock.h"

#include "support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>
#include <QMovie>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using QVWidgets::UpdateIndicationDialog;
using QVWidgets::WaitLabel;

class TestBusyIndicators : public QObject
{
    Q_OBJECT

private slots:
    void theAnimationIsCompiledIn()
    {
        QMovie movie(":/pix/loading.gif");
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        UpdateIndicationDialog dialog; // makes the resources reachable
        QVERIFY(!QPixmap(":/pix/update_available.png").isNull());
        QVERIFY(!QPixmap(":/pix/update_not_available.png").isNull());
    }

    void dialogLook()
    {
        UpdateIndicationDialog dialog;
        QCOMPARE(dialog.timeLimit(), 10000);
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.minimumHeight(), 70);
        dialog.setText("<h3>Updating AAPL</h3>");
        QCOMPARE(dialog.text(), QStringLiteral("<h3>Updating AAPL</h3>"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel *animation = dialog.findChildren<QLabel *>().first();
        QVERIFY(animation->movie());
        QCOMPARE(animation->movie()->state(), QMovie::Running);
        QCOMPARE(animation->movie()->speed(), 300);
        QCOMPARE(animation->size(), animation->movie()->currentPixmap().size());
        dialog.hide();
        QCOMPARE(animation->movie()->state(), QMovie::NotRunning);
    }

    void aStalledUpdateEndsAtTheLimit()
    {
        UpdateIndicationDialog dialog;
        dialog.setTimeLimit(300);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(!dialog.isVisible());
    }

    void theCallersDoneEndsItEarly()
    {
        UpdateIndicationDialog dialog;
        QTimer done;
        done.setSingleShot(true);
        connect(&done, &QTimer::timeout, &dialog, &QDialog::accept);
        done.start(20);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(clock.elapsed() < 5000);
    }

    void eachShowingGetsTheFullTime()
    {
        UpdateIndicationDialog dialog;
        dialog.setTimeLimit(400);
        dialog.show();
        QTest::qWait(250);
        dialog.accept();
        QVERIFY(!dialog.isVisible());

        // Hidden: the old countdown never fires later.
        QTest::qWait(300);
        dialog.show();
        QTest::qWait(250);
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 2000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void waitLabelSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Wait";
        QTest::newRow("long") << QString(400, QChar('x'));
    }

    void waitLabelSize()
    {
        QFETCH(QString, text);
        WaitLabel label(text);
        QCOMPARE(label.size(), QSize(640, 300));
        QCOMPARE(label.text(), text);
        QVERIFY(label.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(label.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(label.animation()->movie()->state(), QMovie::Running);
        QCOMPARE(label.animation()->size(), label.animation()->movie()->currentPixmap().size() + QSize(5, 5));
    }

    // While a rewrite waits for the lock another instance holds on a
    // series, a label names the symbol over the window; it goes when the
    // wait ends. (The other instance's lock: a lock of the same lock file
    // through a descriptor of our own, which the rewrite cannot share.)
    void aWaitForAnotherInstanceIsShown()
    {
        QVWidgets::LockWaitNotice::install();
        const QString stored = QVBexorData::Informator::storagePath() + QStringLiteral("MSFT.csv");
        QVERIFY(QDir().mkpath(QVBexorData::Informator::storagePath()));
        const QByteArray lockFile = QFile::encodeName(QVBexorData::SymbolLock::lockFilePath(stored));
        const int other = ::open(lockFile.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        QString shownText;
        bool shown = false;
        QTimer::singleShot(1000, this, [&] {
            QLabel *label = QVWidgets::LockWaitNotice::current();
            shown = label && label->isVisible();
            shownText = label ? label->text() : QString();
        });
        {
            QVBexorData::SymbolLock lock(QStringLiteral("msft"), stored, 2000);
            QVERIFY(!lock.isLocked());
        }
        ::close(other);
        QFile::remove(QFile::decodeName(lockFile));
        QVBexorData::SymbolLock::setWaitNotice(nullptr);

        QVERIFY(shown);
        QVERIFY2(shownText.contains("MSFT") && shownText.contains("another instance"), qPrintable(shownText));
        QVERIFY(!QVWidgets::LockWaitNotice::current());
    }

    // The notice sits over the window the user works in; a click on it, or
    // its showing, leaves the keyboard with that window: typing goes on in
    // its field, and its window shortcuts (Quit's Ctrl+Q) still answer.
    void theNoticeLeavesTheKeyboardAlone()
    {
        // That platform hands every window it shows the focus; the test runs
        // under X (tst_busyindicators_x11).
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the offscreen platform activates each window it shows");
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *quit = new QAction(&window);
        quit->setShortcut(QKeySequence(QStringLiteral("CTRL+Q")));
        window.addAction(quit);
        QSignalSpy quits(quit, &QAction::triggered);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();

        QVWidgets::LockWaitNotice::install();
        const QString stored = QVBexorData::Informator::storagePath() + QStringLiteral("MSFT.csv");
        QVERIFY(QDir().mkpath(QVBexorData::Informator::storagePath()));
        const QByteArray lockFile = QFile::encodeName(QVBexorData::SymbolLock::lockFilePath(stored));
        const int other = ::open(lockFile.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        bool shown = false;
        QWidget *activeAfterShow = nullptr;
        QWidget *activeAfterClick = nullptr;
        QTimer::singleShot(1000, this, [&] {
            QLabel *label = QVWidgets::LockWaitNotice::current();
            shown = label && label->isVisible();
            if (!shown)
                return;
            activeAfterShow = QApplication::activeWindow();
            // A click: the mouse press, and the window system handing the
            // window that took it the focus, if it is a window that takes it.
            QTest::mouseClick(label, Qt::LeftButton);
            if (!(label->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus))
                label->activateWindow();
            QCoreApplication::processEvents();
            activeAfterClick = QApplication::activeWindow();
            QWindow *keyboard = QGuiApplication::focusWindow();
            for (const char key : {'a', 'b', 'c'})
                QTest::keyClick(keyboard, key);
            QTest::keyClick(keyboard, Qt::Key_Escape);
            QTest::keyClick(keyboard, Qt::Key_Q, Qt::ControlModifier);
        });
        {
            QVBexorData::SymbolLock lock(QStringLiteral("msft"), stored, 2000);
            QVERIFY(!lock.isLocked());
        }
        ::close(other);
        QFile::remove(QFile::decodeName(lockFile));
        QVBexorData::SymbolLock::setWaitNotice(nullptr);

        QVERIFY(shown);
        QCOMPARE(activeAfterShow, &window);
        QCOMPARE(activeAfterClick, &window);
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QCOMPARE(quits.count(), 1);
    }
};

ORVANTA_APP_TEST_MAIN(TestBusyIndicators)
#include "tst_busyindicators.moc"
