// The rewrite lock of a stored series: another thread waits for it, the
// holding thread itself is turned away instead of waiting for ever, and
// letter case names one lock as it names one file.

#include "support/TestMain.h"

#include "data/SymbolLock.h"

#include <QAtomicInt>
#include <QThread>

using QVBexorData::SymbolLock;

class TestSymbolLock : public QObject
{
    Q_OBJECT

private slots:
    void sameThreadIsTurnedAway()
    {
        SymbolLock first(QStringLiteral("aapl"));
        QVERIFY(first.isLocked());
        QVERIFY(SymbolLock::isHeld(QStringLiteral("AAPL")));
        {
            SymbolLock second(QStringLiteral("AAPL"));
            QVERIFY(!second.isLocked());
        }
        // The refused one let nothing go.
        QVERIFY(SymbolLock::isHeld(QStringLiteral("aapl")));
        SymbolLock other(QStringLiteral("MSFT"));
        QVERIFY(other.isLocked());
    }

    void releasedWithItsHolder()
    {
        {
            SymbolLock lock(QStringLiteral("UTX"));
            QVERIFY(lock.isLocked());
        }
        QVERIFY(!SymbolLock::isHeld(QStringLiteral("UTX")));
        SymbolLock again(QStringLiteral("UTX"));
        QVERIFY(again.isLocked());
    }

    // Two threads rewriting one symbol take turns: the second gets the lock
    // only once the first has let it go, and never both at once.
    void otherThreadsWaitTheirTurn()
    {
        QAtomicInt inside(0);
        QAtomicInt overlaps(0);
        QAtomicInt rounds(0);
        auto rewrite = [&] {
            for (int i = 0; i < 200; ++i) {
                SymbolLock lock(QStringLiteral("ads.de"));
                if (!lock.isLocked())
                    continue;
                if (inside.fetchAndAddOrdered(1) != 0)
                    overlaps.ref();
                QThread::yieldCurrentThread();
                inside.fetchAndSubOrdered(1);
                rounds.ref();
            }
        };
        QThread *a = QThread::create(rewrite);
        QThread *b = QThread::create(rewrite);
        a->start();
        b->start();
        QVERIFY(a->wait(20000));
        QVERIFY(b->wait(20000));
        delete a;
        delete b;
        QCOMPARE(overlaps.loadAcquire(), 0);
        QCOMPARE(rounds.loadAcquire(), 400);

        // A thread that finds the lock held waits until it is let go.
        auto *held = new SymbolLock(QStringLiteral("ADS.DE"));
        QAtomicInt got(0);
        QThread *waiter = QThread::create([&] {
            SymbolLock lock(QStringLiteral("ADS.DE"));
            got.storeRelease(lock.isLocked() ? 1 : -1);
        });
        waiter->start();
        QVERIFY(!waiter->wait(200));
        QCOMPARE(got.loadAcquire(), 0);
        delete held;
        QVERIFY(waiter->wait(5000));
        QCOMPARE(got.loadAcquire(), 1);
        delete waiter;
    }
};

ORVANTA_TEST_MAIN(TestSymbolLock)
#include "tst_symbollock.moc"
