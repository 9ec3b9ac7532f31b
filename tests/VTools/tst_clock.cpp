// The program's clock: pinned by tests, the real one otherwise.

#include "support/TestMain.h"

#include "VTools/Clock.h"

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void pinnedAndReal()
    {
        QVERIFY(!VTools::Clock::isFixed());
        QCOMPARE(VTools::Clock::today(), QDate::currentDate());
        {
            // Late in the evening, local time: the date is the local one.
            const QDateTime evening(QDate(2014, 2, 3), QTime(23, 30));
            TestSupport::FixedClock clock(evening);
            QVERIFY(VTools::Clock::isFixed());
            QCOMPARE(VTools::Clock::now(), evening);
            QCOMPARE(VTools::Clock::today(), QDate(2014, 2, 3));
            clock.set(evening.addSecs(3600));
            QCOMPARE(VTools::Clock::today(), QDate(2014, 2, 4));
        }
        QVERIFY(!VTools::Clock::isFixed());
        QCOMPARE(VTools::Clock::today(), QDate::currentDate());
        QVERIFY(qAbs(VTools::Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

ORVANTA_TEST_MAIN(TestClock)
#include "tst_clock.moc"
