// Lines of an FTP LIST reply turned into entries: the Unix and DOS forms
// servers send, the year a Unix line leaves out, and lines that are no entry.

#include "support/TestMain.h"

#include "data/FtpEntry.h"

using QVRequest::FtpEntry;

namespace {
// A fixed reading moment is passed to every parse, so the year of a time-form line does not depend
// on the clock.
const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
}

class TestFtpEntry : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a LIST line and the fields expected from it; a line without a year is read as
    // of now, 2026-03-10 12:00.
    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // d, f, l
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QDateTime>("modified");

        // Mar 9 17:05 is before now, so it is placed in 2026.
        const QDateTime recent(QDate(2026, 3, 9), QTime(17, 5));
        QTest::newRow("unix file")
            << "-rw-r--r--   1 owner    group        1234 Mar 09 17:05 prices.csv"
            << "prices.csv" << "f" << qint64(1234) << recent;
        // A one-digit day padded with two blanks parses the same as "09".
        QTest::newRow("unix dir")
            << "drwxr-xr-x   2 owner    group        4096 Mar  9 17:05 Storage"
            << "Storage" << "d" << qint64(4096) << recent;
        QTest::newRow("unix year form")
            << "-rw-r--r--   1 owner    group          10 May 17  2020 old.txt"
            << "old.txt" << "f" << qint64(10) << QDateTime(QDate(2020, 5, 17), QTime(0, 0));
        // Dec 24 in 2026 would be more than a day after now, so it is placed in 2025.
        QTest::newRow("time form ahead of now is last year")
            << "-rw-r--r--   1 owner    group          10 Dec 24 08:00 gift.txt"
            << "gift.txt" << "f" << qint64(10) << QDateTime(QDate(2025, 12, 24), QTime(8, 0));
        // Mar 11 09:00 is less than a day after now and stays in 2026.
        QTest::newRow("time form tomorrow stays this year")
            << "-rw-r--r--   1 owner    group          10 Mar 11 09:00 zone.txt"
            << "zone.txt" << "f" << qint64(10) << QDateTime(QDate(2026, 3, 11), QTime(9, 0));
        // With only an owner column before the size, the size and date are still found.
        QTest::newRow("no group column")
            << "-rw-r--r--   1 owner       77 Jan  5  2024 short.txt"
            << "short.txt" << "f" << qint64(77) << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
        // The name starts after exactly one blank following the year and keeps the rest, including
        // the leading and trailing blanks.
        QTest::newRow("blanks in name kept")
            << "-rw-r--r--   1 o g 5 Jan  5  2024  two  blanks " << " two  blanks " << "f"
            << qint64(5) << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
        // The " -> prices.csv" part is cut from the name, and a link counts as a file as well.
        QTest::newRow("symbolic link")
            << "lrwxrwxrwx   1 o g 11 Jan  5  2024 latest -> prices.csv" << "latest" << "l"
            << qint64(11) << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
        // A trailing + after the ten permission characters is accepted.
        QTest::newRow("acl mark") << "-rw-r--r--+  1 o g 3 Jan  5  2024 acl.txt" << "acl.txt" << "f"
                                  << qint64(3) << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
        // Month names are matched without regard to case.
        QTest::newRow("upper-case month")
            << "-rw-r--r--   1 o g 3 JAN  5  2024 caps" << "caps" << "f" << qint64(3)
            << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
        // DOS form: MM-DD-YY date, 12-hour time, and <DIR> in place of a size, which becomes 0; 19
        // gives 2019 and 10:15PM gives 22:15.
        QTest::newRow("dos dir") << "12-31-19  10:15PM       <DIR>          Quotes" << "Quotes"
                                 << "d" << qint64(0) << QDateTime(QDate(2019, 12, 31), QTime(22, 15));
        // A four-digit year is accepted, 12:07AM gives 00:07, and blanks in the name are kept.
        QTest::newRow("dos file four-digit year")
            << "01-05-2021  12:07AM              5000 data file.bin" << "data file.bin" << "f"
            << qint64(5000) << QDateTime(QDate(2021, 1, 5), QTime(0, 7));
        // 98 gives 1998, so two-digit years are not all put in the 2000s; 13:30 with no AM or PM
        // suffix is read as 24-hour time.
        QTest::newRow("dos 24 hour") << "07-04-98  13:30  <DIR>  old" << "old" << "d" << qint64(0)
                                     << QDateTime(QDate(1998, 7, 4), QTime(13, 30));
    }

    void lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(QDateTime, modified);

        FtpEntry entry;
        QVERIFY(FtpEntry::fromListLine(line, now, &entry));
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.isDir, kind == "d");
        // isFile is expected for links as well as for plain files; only directories clear it.
        QCOMPARE(entry.isFile, kind != "d");
        QCOMPARE(entry.isSymLink, kind == "l");
        QCOMPARE(entry.size, size);
        QCOMPARE(entry.lastModified, modified);
    }

    // A Unix line with a time names the latest such moment that is not after
    // tomorrow, also across a new year and back to the last February 29th.
    void timeFormYear_data()
    {
        QTest::addColumn<QDateTime>("readOn");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QDateTime>("modified");

        // Read in January 2025, Feb 29 falls back to 2024, the latest year that has that date.
        QTest::newRow("leap day read a year later")
            << QDateTime(QDate(2025, 1, 10), QTime(12, 0)) << "Feb 29 10:00"
            << QDateTime(QDate(2024, 2, 29), QTime(10, 0));
        // Read on 2028-03-01, Feb 29 of the same leap year has already passed, so it stays in
        // 2028.
        QTest::newRow("leap day read in the leap year")
            << QDateTime(QDate(2028, 3, 1), QTime(12, 0)) << "Feb 29 10:00"
            << QDateTime(QDate(2028, 2, 29), QTime(10, 0));
        // Jan 1 09:00 is less than a day after Dec 31 12:00, so it is placed in the coming year.
        QTest::newRow("new year's morning read on new year's eve")
            << QDateTime(QDate(2025, 12, 31), QTime(12, 0)) << "Jan  1 09:00"
            << QDateTime(QDate(2026, 1, 1), QTime(9, 0));
        // Jan 1 18:00 is more than a day after Dec 31 12:00, so it falls back to 2025; the limit
        // is one day after the reading moment, not the end of the next day.
        QTest::newRow("new year's evening read on new year's eve")
            << QDateTime(QDate(2025, 12, 31), QTime(12, 0)) << "Jan  1 18:00"
            << QDateTime(QDate(2025, 1, 1), QTime(18, 0));
    }

    void timeFormYear()
    {
        QFETCH(QDateTime, readOn);
        QFETCH(QString, stamp);
        QFETCH(QDateTime, modified);

        FtpEntry entry;
        // A minimal line with one-letter owner and group, with only the stamp changing from row to
        // row.
        QVERIFY(FtpEntry::fromListLine("-rw-r--r-- 1 o g 5 " + stamp + " file", readOn, &entry));
        QCOMPARE(entry.lastModified, modified);
    }

    void unixColumns()
    {
        FtpEntry entry;
        // drwxr-x--x maps to rwx for the owner, r-x for the group and x for others.
        QVERIFY(FtpEntry::fromListLine("drwxr-x--x 3 alice staff 96 Feb  1  2025 shared", now, &entry));
        QCOMPARE(entry.owner, QStringLiteral("alice"));
        QCOMPARE(entry.group, QStringLiteral("staff"));
        QCOMPARE(entry.permissions,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }

    void notEntries_data()
    {
        QTest::addColumn<QString>("line");
        // Each row must be rejected and leave the entry unchanged.
        QTest::newRow("empty") << "";
        // The "total" line that opens a Unix listing is not an entry.
        QTest::newRow("total") << "total 48";
        QTest::newRow("banner") << "226 Transfer complete.";
        QTest::newRow("no name") << "-rw-r--r--   1 owner group 1234 Mar 09 17:05";
        QTest::newRow("bad month") << "-rw-r--r--   1 owner group 1234 Foo 09 17:05 x";
        // Feb 30 is no date, even though its fields have the right form.
        QTest::newRow("bad day") << "-rw-r--r--   1 owner group 1234 Feb 30  2024 x";
        QTest::newRow("bad hour") << "-rw-r--r--   1 owner group 1234 Feb 03 25:00 x";
        // A size with 20 digits is too large for qint64 and is rejected, not wrapped.
        QTest::newRow("size too large") << "-rw-r--r-- 1 o g 99999999999999999999 Feb 03 2024 x";
        // Fewer than ten permission characters are rejected.
        QTest::newRow("short permissions") << "-rw-r 1 owner group 1234 Feb 03  2024 x";
        QTest::newRow("dos bad month") << "13-01-20  10:00AM  <DIR>  x";
        // Hour 13 with PM is rejected, although 13:30 with no suffix is accepted.
        QTest::newRow("dos bad twelve-hour") << "01-01-20  13:00PM  <DIR>  x";
        QTest::newRow("binary junk") << QString::fromLatin1("\x01\x02\xff garbage \x7f");
    }

    void notEntries()
    {
        QFETCH(QString, line);
        FtpEntry entry;
        // The marker name shows that a rejected line writes nothing into the entry.
        entry.name = "untouched";
        QVERIFY(!FtpEntry::fromListLine(line, now, &entry));
        QCOMPARE(entry.name, QStringLiteral("untouched"));
    }
};

ORVANTA_TEST_MAIN(TestFtpEntry)
#include "tst_ftpentry.moc"
