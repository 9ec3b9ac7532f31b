// What an interrupted save leaves in the storage folder is removed at
// start-up, and nothing else is: series, the fundamentals database, the
// user's own copies, names that only look alike, links and folders stay. A
// second instance, whose first may be saving, removes nothing. The store's
// save itself replaces a file whole or leaves it as it was, and a failed
// write says why.

#include "support/TestMain.h"

#include "data/StorageCleanup.h"
#include "data/StoreSave.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using QVBexorData::StorageCleanup;
using QVBexorData::StoreSave;

namespace {

const QByteArray Header = "Date,Open,High,Low,Close,Volume,Adj Close\n";
const QLatin1String Leftover(".orvanta-save-3f09a1c2b4d5e6f7.tmp");

bool plant(const QString &path)
{
    return TestSupport::writeFile(path, Header);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Every entry of `folder`, hidden ones too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool save(const QString &path, const QByteArray &bytes)
{
    StoreSave file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        done += qMax<ssize_t>(written, 0);
    }
    return true;
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, int(got));
        else if (got == 0 || errno != EINTR)
            return bytes;
    }
}

// Runs `work` in a child process and returns what it returned there, or a
// text saying how the child ended when it did not end normally.
QByteArray inChild(const std::function<QByteArray()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        writeAll(fds[1], work());
        ::_exit(0);
    }
    ::close(fds[1]);
    const QByteArray said = child > 0 ? readAll(fds[0]) : QByteArray("no child");
    ::close(fds[0]);
    int status = 0;
    if (child > 0 && (::waitpid(child, &status, 0) != child || !WIFEXITED(status)))
        return "the child did not end normally";
    return said;
}

} // namespace

class TestStorageCleanup : public QObject
{
    Q_OBJECT

private slots:
    void onlyTemporariesOfSavesGo_data()
    {
        QTest::addColumn<QString>("name");
        // "file", "folder", "link" (to a file outside the folder), "dangling
        // link" (to nothing) or "pipe".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");

        QTest::newRow("temporary of a save") << QString(Leftover) << "file" << true;
        QTest::newRow("all digits") << ".orvanta-save-0123456789012345.tmp" << "file" << true;
        QTest::newRow("all letters") << ".orvanta-save-abcdefabcdefabcd.tmp" << "file" << true;
        QTest::newRow("series") << "AAPL.csv" << "file" << false;
        QTest::newRow("fundamentals database") << "_meta.tdb" << "file" << false;
        QTest::newRow("database journal") << "_meta.tdb-journal" << "file" << false;
        // The toolkit's own temporaries have the form of a user's copy.
        QTest::newRow("toolkit's temporary") << "AAPL.csv.kQzRtA" << "file" << false;
        QTest::newRow("toolkit's, upper case") << "MSFT.csv.ABCDEF" << "file" << false;
        // Copies a user keeps beside a series.
        QTest::newRow("user's backup") << "AAPL.csv.backup" << "file" << false;
        QTest::newRow("user's notes") << "notes.csv.backup" << "file" << false;
        QTest::newRow("user's latest") << "prices.csv.Latest" << "file" << false;
        QTest::newRow("user's upper-case backup") << "report.csv.BACKUP" << "file" << false;
        QTest::newRow("user's before") << "MSFT.csv.before" << "file" << false;
        QTest::newRow("user's bak1") << "AAPL.csv.bak1" << "file" << false;
        QTest::newRow("editor's backup") << "AAPL.csv~" << "file" << false;
        QTest::newRow("editor's swap file") << ".AAPL.csv.swp" << "file" << false;
        QTest::newRow("office lock") << ".~lock.AAPL.csv#" << "file" << false;
        QTest::newRow("file manager's copy") << "AAPL (copy).csv" << "file" << false;
        QTest::newRow("user's .tmp") << "prices.tmp" << "file" << false;
        // Names that almost have the mark.
        QTest::newRow("upper-case digits") << ".orvanta-save-3F09A1C2B4D5E6F7.tmp" << "file" << false;
        QTest::newRow("fifteen digits") << ".orvanta-save-3f09a1c2b4d5e6f.tmp" << "file" << false;
        QTest::newRow("seventeen digits") << ".orvanta-save-3f09a1c2b4d5e6f70.tmp" << "file" << false;
        QTest::newRow("not a hex digit") << ".orvanta-save-3f09a1c2b4d5e6g7.tmp" << "file" << false;
        QTest::newRow("non-ASCII digit")
            << QString::fromUtf8(".orvanta-save-3f09a1c2b4d5e6f\xd9\xa7.tmp") << "file" << false;
        QTest::newRow("not hidden") << "orvanta-save-3f09a1c2b4d5e6f7.tmp" << "file" << false;
        QTest::newRow("upper-case suffix") << ".orvanta-save-3f09a1c2b4d5e6f7.TMP" << "file" << false;
        QTest::newRow("upper-case name") << ".ORVANTA-SAVE-3f09a1c2b4d5e6f7.tmp" << "file" << false;
        QTest::newRow("line feed after") << QString(Leftover) + "\n" << "file" << false;
        QTest::newRow("copy of one") << QString(Leftover) + ".bak" << "file" << false;
        QTest::newRow("series named like one") << QString(Leftover) + ".csv" << "file" << false;
        QTest::newRow("folder") << QString(Leftover) << "folder" << false;
        QTest::newRow("link to a file") << QString(Leftover) << "link" << false;
        QTest::newRow("dangling link") << QString(Leftover) << "dangling link" << false;
        QTest::newRow("named pipe") << QString(Leftover) << "pipe" << false;
    }

    void onlyTemporariesOfSavesGo()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);

        QTemporaryDir storage;
        QTemporaryDir elsewhere;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        if (name != QLatin1String("AAPL.csv"))
            QVERIFY(plant(series));
        const QString path = storage.filePath(name);
        const QString target = elsewhere.filePath(QStringLiteral("kept.csv"));
        const QString inside = path + QLatin1Char('/') + Leftover;
        if (kind == QLatin1String("file")) {
            QVERIFY(plant(path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(plant(inside));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            if (kind == QLatin1String("link"))
                QVERIFY(plant(target));
            QVERIFY(QFile::link(target, path));
        }

        const QStringList gone = StorageCleanup::removeSaveTemporaries(storage.path());

        QCOMPARE(gone, removed ? QStringList(name) : QStringList());
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(contents(series), Header);
        if (kind == QLatin1String("file") && !removed)
            QCOMPARE(contents(path), Header);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::exists(target));
        if (kind == QLatin1String("folder"))
            QVERIFY(QFile::exists(inside));
    }

    // A save killed between writing its temporary and renaming it leaves
    // the old series whole and a temporary that the cleanup knows by the
    // name the save itself gave it, not by our idea of that name.
    void aKilledSaveLeavesWhatTheCleanupRemoves()
    {
        QTemporaryDir storage;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(series));
        const int kills = 20;
        for (int i = 0; i < kills; ++i) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                StoreSave file(series);
                if (file.open(QIODevice::WriteOnly))
                    file.write(Header + "2012-09-26,12.5,12.75,12.25,12.625,2100,0.00\n");
                std::raise(SIGKILL);
                ::_exit(1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
        QStringList left = entries(storage.path());
        left.removeOne(QStringLiteral("AAPL.csv"));
        QCOMPARE(left.size(), kills);
        QCOMPARE(contents(series), Header);

        QStringList gone = StorageCleanup::removeSaveTemporaries(storage.path());
        gone.sort();
        QCOMPARE(gone, left);
        QCOMPARE(entries(storage.path()), QStringList({"AAPL.csv"}));
        QCOMPARE(contents(series), Header);
    }

    // A save that was not interrupted leaves the series and nothing else.
    void aFinishedSaveLeavesTheSeries()
    {
        QTemporaryDir storage;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        for (const QByteArray &bytes : {Header, Header + "2012-09-26,12.5,12.75,12.25,12.625,2100,0.00\n"}) {
            QVERIFY(save(series, bytes));
            QCOMPARE(contents(series), bytes);
            QCOMPARE(entries(storage.path()), QStringList({"AAPL.csv"}));
        }
        QCOMPARE(StorageCleanup::removeSaveTemporaries(storage.path()), QStringList());
    }

    // A save that fails keeps the old file as it was, says why and leaves no
    // temporary behind.
    void aFailedSaveKeepsTheOldFile_data()
    {
        // "cancel" before the commit, "write after cancel", "close" instead
        // of the commit, "no folder" to save into, "folder" in the way.
        QTest::addColumn<QString>("how");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("written after a cancel") << "write after cancel";
        QTest::newRow("closed") << "close";
        QTest::newRow("missing folder") << "no folder";
        QTest::newRow("folder in the way") << "folder";
    }

    void aFailedSaveKeepsTheOldFile()
    {
        QFETCH(QString, how);

        QTemporaryDir storage;
        QString path = storage.filePath(QStringLiteral("AAPL.csv"));
        if (how == QLatin1String("no folder"))
            path = storage.filePath(QStringLiteral("Storage/AAPL.csv"));
        else if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(plant(path));
        const QStringList before = entries(storage.path());

        bool committed = true;
        QString why;
        {
            StoreSave file(path);
            const bool opened = file.open(QIODevice::WriteOnly);
            if (opened) {
                QVERIFY(file.write("2012-09-26,12.5,12.75,12.25,12.625,2100,0.00\n") > 0);
                if (how == QLatin1String("close")) {
                    // Through the device, as a writer that ends its output does.
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StoreSave::close: "));
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StoreSave::commit: "));
                    static_cast<QIODevice &>(file).close();
                } else {
                    file.cancelWriting();
                    if (how == QLatin1String("write after cancel"))
                        QCOMPARE(file.write("more"), qint64(-1));
                }
                committed = file.commit();
            } else {
                committed = false;
            }
            why = file.errorString();
            QCOMPARE(opened, how != QLatin1String("no folder") && how != QLatin1String("folder"));
        }
        QVERIFY(!committed);
        QVERIFY2(!why.isEmpty(), "no reason given");
        QCOMPARE(entries(storage.path()), before);
        if (QFileInfo(path).isFile())
            QCOMPARE(contents(path), Header);
    }

    // The replaced file keeps its permissions, as with the toolkit's save; a
    // new one gets those the user's file mask allows.
    void aSaveKeepsPermissions()
    {
        QTemporaryDir storage;
        const QString kept = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(kept));
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
        QVERIFY(save(kept, Header + Header));

        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString made = storage.filePath(QStringLiteral("MSFT.csv"));
        QVERIFY(save(made, Header));

        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(kept).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0640);
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), int(0666 & ~mask));
    }

    // A stored file that is a link stays one: the file it leads to is
    // replaced, and no temporary is left on either side.
    void aSaveThroughALinkReplacesWhereItLeads()
    {
        QTemporaryDir storage;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("AAPL.csv"));
        const QString link = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(target));
        QVERIFY(QFile::link(target, link));

        QVERIFY(save(link, Header + Header));

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contents(target), Header + Header);
        QCOMPARE(entries(storage.path()), QStringList({"AAPL.csv"}));
        QCOMPARE(entries(elsewhere.path()), QStringList({"AAPL.csv"}));
    }

    // The first instance on a folder removes the leftovers; one that starts
    // while the first runs leaves what it finds, since the first may be
    // between the two steps of a save; after the first has gone, the next
    // one is first again.
    void onlyTheInstanceHoldingTheFolderRemoves()
    {
        QTemporaryDir storage;
        const QString leftover = storage.filePath(Leftover);
        QVERIFY(plant(leftover));
        {
            const auto first = StorageCleanup::claim(storage.path());
            QVERIFY(first && !first->isRunning());
            QVERIFY(!QFile::exists(leftover));

            QVERIFY(plant(leftover));
            const auto second = StorageCleanup::claim(storage.path());
            QVERIFY(second && second->isRunning());
            QVERIFY(QFile::exists(leftover));

            // Another folder is another program's business.
            QTemporaryDir other;
            const QString otherLeftover = other.filePath(QStringLiteral(".orvanta-save-0000000000000001.tmp"));
            QVERIFY(plant(otherLeftover));
            const auto third = StorageCleanup::claim(other.path());
            QVERIFY(!third->isRunning());
            QVERIFY(!QFile::exists(otherLeftover));
        }
        const auto next = StorageCleanup::claim(storage.path() + QStringLiteral("/"));
        QVERIFY(!next->isRunning());
        QVERIFY(!QFile::exists(leftover));
    }

    // A write the file system cuts short (here by the file-size limit, as a
    // disk that fills part way) names the system's reason, not "Unknown
    // error", keeps the old file and leaves nothing behind.
    void aWriteCutShortNamesItsCause_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("pieceSize");
        // Empty: the save succeeds.
        QTest::addColumn<QString>("why");

        const QString tooLarge = qt_error_string(EFBIG);
        QTest::newRow("one write past the limit") << 4096 << 1 << 100000 << tooLarge;
        QTest::newRow("small writes past the limit") << 4096 << 64 << 1000 << tooLarge;
        QTest::newRow("one write just past the limit") << 4096 << 1 << 4097 << tooLarge;
        QTest::newRow("nothing fits") << 0 << 1 << 1000 << tooLarge;
        QTest::newRow("fits exactly") << 4096 << 4 << 1024 << QString();
    }

    void aWriteCutShortNamesItsCause()
    {
        QFETCH(int, limit);
        QFETCH(int, pieces);
        QFETCH(int, pieceSize);
        QFETCH(QString, why);

        QTemporaryDir storage;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(series));
        const QByteArray piece(pieceSize, 'x');

        const QByteArray said = inChild([&] {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &size) != 0)
                return QByteArray("no limit");
            StoreSave file(series);
            if (!file.open(QIODevice::WriteOnly))
                return "open: " + file.errorString().toUtf8();
            for (int i = 0; i < pieces; ++i)
                file.write(piece);
            return file.commit() ? QByteArray() : file.errorString().toUtf8();
        });

        QCOMPARE(QString::fromUtf8(said), why);
        QCOMPARE(contents(series), why.isEmpty() ? piece.repeated(pieces) : Header);
        QCOMPARE(entries(storage.path()), QStringList({"AAPL.csv"}));
    }

    void missingFolderIsNothingToDo()
    {
        QTemporaryDir parent;
        QCOMPARE(StorageCleanup::removeSaveTemporaries(parent.filePath(QStringLiteral("Storage"))),
                 QStringList());
    }
};

ORVANTA_TEST_MAIN(TestStorageCleanup)
#include "tst_storagecleanup.moc"
