// The counted handle: one shared object, deleted exactly once.

#include "support/TestMain.h"

#include "VTools/Handle.h"

#include <thread>
#include <vector>

namespace {

// Counts how many of its kind live and how many were deleted.
struct Tracked
{
    // Instance counters: alive is constructions minus destructions, and deleted counts destructor
    // calls, so a double delete shows up as deleted 2.
    static int alive;
    static int deleted;
    explicit Tracked(int v = 0) : value(v) { ++alive; }
    ~Tracked()
    {
        --alive;
        ++deleted;
    }
    int value;
};
int Tracked::alive = 0;
int Tracked::deleted = 0;

using TrackedH = VTools::Handle<Tracked>;

} // namespace

class TestHandle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so counts from one test never carry into the
    // next.
    void init()
    {
        Tracked::alive = 0;
        Tracked::deleted = 0;
    }

    void copiesShareOneObjectDeletedOnce()
    {
        {
            TrackedH a(new Tracked(7));
            {
                TrackedH b(a);
                TrackedH c;
                c = b;
                // a, b and c share one count: the copy and the assignment each add one.
                QCOMPARE(a.count(), 3);
                // Copies point at the same object, not at clones, so a change made through c is
                // seen through a.
                QCOMPARE(&*c, &*a);
                c->value = 8;
                QCOMPARE(a->value, 8);
            }
            // Leaving the inner scope drops b and c, and the object lives on while a still holds
            // it.
            QCOMPARE(a.count(), 1);
            QCOMPARE(Tracked::deleted, 0);
        }
        QCOMPARE(Tracked::deleted, 1);
        QCOMPARE(Tracked::alive, 0);
    }

    void assigningAnotherBlockReleasesTheOldOne()
    {
        TrackedH a(new Tracked(1));
        TrackedH b(new Tracked(2));
        // a held the only reference to the first object, so the assignment deletes it and a joins
        // b's count.
        a = b;
        QCOMPARE(Tracked::deleted, 1);
        QCOMPARE(a->value, 2);
        QCOMPARE(b.count(), 2);
    }

    void selfAndSharedBlockAssignmentChangeNothing()
    {
        TrackedH a(new Tracked(1));
        TrackedH b(a);
        TrackedH &alias = a;
        // Assigning a handle to itself through an alias must keep the object; the count stays 2
        // and nothing is deleted.
        a = alias;
        QCOMPARE(a.count(), 2);
        a = b;
        b = a;
        QCOMPARE(a.count(), 2);
        QCOMPARE(Tracked::deleted, 0);
        QCOMPARE(a->value, 1);
    }

    void assigningEmptyToLastHandleDeletesAndEmpties()
    {
        TrackedH a(new Tracked(1));
        a = TrackedH();
        QCOMPARE(Tracked::deleted, 1);
        QVERIFY(a.isNull());
        QCOMPARE(a.count(), 0);
        // -> on an empty handle throws VTools::Error rather than reaching the missing object.
        QVERIFY_EXCEPTION_THROWN(a->value, VTools::Error);
    }

    void emptyHandleThrowsNullHandle()
    {
        const TrackedH empty;
        QVERIFY(empty.isNull());
        QVERIFY(TrackedH(nullptr).isNull());
        try {
            (void)*empty;
            QFAIL("dereferencing an empty handle did not throw");
        } catch (const VTools::Error &error) {
            // The message is compared by length and data, 11 being the length of "Null handle".
            QCOMPARE(error.message().length(), 11u);
            QCOMPARE(QByteArray(error.message().data(), int(error.message().length())),
                     QByteArray("Null handle"));
        }
    }

    void emptyHandlesCopyAndAssignQuietly()
    {
        TrackedH a;
        TrackedH b(a);
        TrackedH c;
        c = a;
        b = c;
        QVERIFY(a.isNull() && b.isNull() && c.isNull());
        QCOMPARE(Tracked::alive, 0);
    }

    void copiesOnTwoThreadsDeleteOnce()
    {
        // The calibrator's worker builds its own series while the GUI thread
        // copies handles: the shared count must survive that.
        TrackedH shared(new Tracked(3));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([shared] {
                for (int i = 0; i < 20000; ++i) {
                    TrackedH copy(shared);
                    TrackedH other;
                    other = copy;
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        // After join, every copy the threads held is gone, and a count of 1 means no increment or
        // decrement was lost.
        QCOMPARE(shared.count(), 1);
        shared = TrackedH();
        QCOMPARE(Tracked::deleted, 1);
    }
};

ORVANTA_TEST_MAIN(TestHandle)
#include "tst_handle.moc"
