// What an interrupted save leaves in the storage folder is removed at
// start-up, and nothing else is: series, the fundamentals database, the
// user's own copies, names that only look alike, links and folders stay. A
// second instance, whose first may be saving, removes nothing. The temporary
// of a save in progress stays, whichever path, link or temporary folder the
// cleanup comes by. The store's save itself replaces a file whole or leaves
// it as it was, and a failed write says why.

#include "support/FileLimits.h"
#include "support/TestMain.h"

#include "data/StorageCleanup.h"
#include "data/StoreSave.h"
#include "data/SymbolLock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using QVBexorData::StorageCleanup;
using QVBexorData::StoreSave;
using QVBexorData::SymbolLock;

namespace {

const QByteArray Header = "Date,Open,High,Low,Close,Volume,Adj Close\n";
const QLatin1String Leftover(".orvanta-save-3f09a1c2b4d5e6f7.tmp");
const QLatin1String LockLeftover(".orvanta-lock-0123456789abcdef.lock");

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

// The save temporaries of `folder`.
QStringList temporaries(const QString &folder)
{
    QStringList names = entries(folder);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return !StoreSave::isTemporaryName(name); }),
                names.end());
    return names;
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
    return TestSupport::inChildProcess(work);
}

// A save in a process of its own that stops itself (SIGSTOP) between its
// write and its commit, as a program does that the scheduler holds there,
// and commits when continued, or is killed there.
class HeldSave
{
public:
    HeldSave(const QString &path, const QByteArray &bytes, uid_t uid = uid_t(-1))
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            if (uid != uid_t(-1)
                && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
                ::_exit(3);
            StoreSave file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                writeAll(fds[1], file.errorString().toUtf8());
                ::_exit(2);
            }
            std::raise(SIGSTOP);
            const bool committed = file.commit();
            writeAll(fds[1], file.errorString().toUtf8());
            ::_exit(committed ? 0 : 1);
        }
        ::close(fds[1]);
        m_pipe = fds[0];
        int status = 0;
        m_bStopped = m_pid > 0 && ::waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status);
        if (m_pid > 0 && !m_bStopped) {
            m_strWhy = QString::fromUtf8(readAll(m_pipe));
            m_pid = -1;
        }
    }

    ~HeldSave() { kill(); }

    // Whether the child holds its save, stopped before the commit.
    bool stopped() const { return m_bStopped; }
    // What the child said when it failed.
    QString why() const { return m_strWhy; }

    // Continues the child: whether its commit succeeded.
    bool commit()
    {
        if (!m_bStopped)
            return false;
        m_bStopped = false;
        ::kill(m_pid, SIGCONT);
        m_strWhy = QString::fromUtf8(readAll(m_pipe));
        int status = 0;
        const bool ended = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Kills the child where it stands.
    void kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        m_bStopped = false;
        if (m_pipe >= 0)
            ::close(m_pipe);
        m_pipe = -1;
    }

private:
    pid_t m_pid = -1;
    int m_pipe = -1;
    bool m_bStopped = false;
    QString m_strWhy;
};

// Sets TMPDIR for its lifetime: "" keeps it, "unset" removes it, anything
// else is the folder to use.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &folder)
        : m_bHad(qEnvironmentVariableIsSet("TMPDIR"))
        , m_old(qgetenv("TMPDIR"))
        , m_bKept(folder.isEmpty())
    {
        if (folder == QLatin1String("unset"))
            qunsetenv("TMPDIR");
        else if (!m_bKept)
            qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolder()
    {
        if (m_bKept)
            return;
        if (m_bHad)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool m_bHad;
    QByteArray m_old;
    bool m_bKept;
};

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
        // The lock file a killed rewrite left, and names that only look alike.
        QTest::newRow("lock file of a rewrite") << QString(LockLeftover) << "file" << true;
        QTest::newRow("lock file, upper-case digits")
            << ".orvanta-lock-0123456789ABCDEF.lock" << "file" << false;
        QTest::newRow("lock file without its suffix")
            << ".orvanta-lock-0123456789abcdef" << "file" << false;
        QTest::newRow("lock file not hidden")
            << "orvanta-lock-0123456789abcdef.lock" << "file" << false;
        QTest::newRow("lock file, a link") << QString(LockLeftover) << "link" << false;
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

    // A second instance may reach the folder by another path, through a
    // link, or keep its single-instance check in another temporary folder,
    // and so not see the first: whatever way it comes, the temporary of a
    // save in progress stays and the save then succeeds; once the saving
    // program is killed, the next cleanup removes what it left.
    void aSaveInProgressKeepsItsTemporary_data()
    {
        // How the saving program names the folder ("folder" or "link" to
        // it), how the cleanup does ("folder", "link" or "relative" from its
        // parent), the cleanup's TMPDIR ("" as it is, "other", "missing" or
        // "unset"), and what else: "hard link" (a second name of the form of
        // a temporary for the same file) or "other user" (the saving program
        // runs as another user).
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("cleaner");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("extra");

        QTest::newRow("same path") << "folder" << "folder" << "" << "";
        QTest::newRow("same path, other TMPDIR") << "folder" << "folder" << "other" << "";
        QTest::newRow("through a link, other TMPDIR") << "folder" << "link" << "other" << "";
        QTest::newRow("through a link") << "folder" << "link" << "" << "";
        QTest::newRow("relative path") << "folder" << "relative" << "" << "";
        QTest::newRow("saving through a link") << "link" << "folder" << "" << "";
        QTest::newRow("TMPDIR missing") << "folder" << "link" << "missing" << "";
        QTest::newRow("TMPDIR unset") << "folder" << "link" << "unset" << "";
        QTest::newRow("hard link to the temporary") << "folder" << "folder" << "" << "hard link";
        QTest::newRow("saved by another user") << "folder" << "link" << "other" << "other user";
    }

    void aSaveInProgressKeepsItsTemporary()
    {
        QFETCH(QString, writer);
        QFETCH(QString, cleaner);
        QFETCH(QString, tmpdir);
        QFETCH(QString, extra);

        uid_t uid = uid_t(-1);
        if (extra == QLatin1String("other user")) {
            if (::geteuid() != 0)
                QSKIP("only root can save as another user");
            uid = 65534;
        }

        QTemporaryDir base;
        QTemporaryDir otherTemporaries;
        const QString storage = base.filePath(QStringLiteral("Storage"));
        const QString link = base.filePath(QStringLiteral("Storage-link"));
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(QFile::link(storage, link));
        const QString series = storage + QStringLiteral("/AAPL.csv");
        QVERIFY(plant(series));
        if (uid != uid_t(-1)) {
            QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
            for (const QString &path : {storage, series})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), uid, uid), 0);
        }

        const QString writerFolder = writer == QLatin1String("link") ? link : storage;
        QString route = storage;
        if (cleaner == QLatin1String("link"))
            route = link;
        else if (cleaner == QLatin1String("relative"))
            route = QStringLiteral("Storage");
        QString temporaryFolder = tmpdir;
        if (tmpdir == QLatin1String("other"))
            temporaryFolder = otherTemporaries.path();
        else if (tmpdir == QLatin1String("missing"))
            temporaryFolder = base.filePath(QStringLiteral("no-such-folder"));
        // As a program starting on the folder cleans it: through the
        // single-instance check and, whatever that says, once more directly.
        const auto cleanUp = [&] {
            const QString current = QDir::currentPath();
            QDir::setCurrent(base.path());
            {
                TemporaryFolder temporaries(temporaryFolder);
                const auto claim = StorageCleanup::claim(route);
                StorageCleanup::removeSaveTemporaries(route);
            }
            QDir::setCurrent(current);
        };

        const QByteArray fresh = Header + "2012-09-26,12.5,12.75,12.25,12.625,2100,0.00\n";
        {
            HeldSave held(writerFolder + QStringLiteral("/AAPL.csv"), fresh, uid);
            QVERIFY2(held.stopped(), qPrintable(held.why()));
            const QStringList live = temporaries(storage);
            QCOMPARE(live.size(), 1);
            // A second name for the file in use, of the form of a leftover,
            // is the same file: it stays while the save runs, and after the
            // rename only that name goes.
            const bool hardLink = extra == QLatin1String("hard link");
            const QByteArray inUse = QFile::encodeName(storage + QLatin1Char('/') + live.first());
            const QByteArray second = QFile::encodeName(storage + QLatin1Char('/') + Leftover);
            if (hardLink)
                QCOMPARE(::link(inUse.constData(), second.constData()), 0);

            cleanUp();

            QStringList kept = live;
            if (hardLink)
                kept << Leftover;
            kept.sort();
            QCOMPARE(temporaries(storage), kept);
            QCOMPARE(contents(series), Header);
            QVERIFY2(held.commit(), qPrintable(held.why()));
            QCOMPARE(contents(series), fresh);
            if (hardLink) {
                QCOMPARE(entries(storage), QStringList({Leftover, "AAPL.csv"}));
                cleanUp();
                QCOMPARE(contents(series), fresh);
            }
            QCOMPARE(entries(storage), QStringList({"AAPL.csv"}));
        }

        HeldSave killed(writerFolder + QStringLiteral("/AAPL.csv"), Header, uid);
        QVERIFY2(killed.stopped(), qPrintable(killed.why()));
        const QStringList left = temporaries(storage);
        QCOMPARE(left.size(), 1);
        killed.kill();

        cleanUp();
        QCOMPARE(entries(storage), QStringList({"AAPL.csv"}));
        QCOMPARE(contents(series), fresh);
    }

    // Saves made one after another in one process while another cleans the
    // folder over and over: every save succeeds, whichever moment of it a
    // cleanup meets, and none leaves anything behind.
    void savesRacingCleanupsAllSucceed()
    {
        QTemporaryDir storage;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(series));
        const int saves = 200;
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(fds[0]);
            int failed = 0;
            QString first;
            for (int i = 0; i < saves; ++i) {
                StoreSave file(series);
                const QByteArray bytes = Header + QByteArray::number(i) + '\n';
                if (!(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                      && file.commit())) {
                    if (!failed++)
                        first = file.errorString();
                }
            }
            writeAll(fds[1], QByteArray::number(failed) + ' ' + first.toUtf8());
            ::_exit(0);
        }
        ::close(fds[1]);
        int status = 0;
        int cleanups = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            StorageCleanup::removeSaveTemporaries(storage.path());
            ++cleanups;
        }
        const QByteArray said = readAll(fds[0]);
        ::close(fds[0]);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(said.startsWith("0 "), said.constData());
        QVERIFY(cleanups > saves);
        QCOMPARE(entries(storage.path()), QStringList({"AAPL.csv"}));
        QCOMPARE(contents(series), Header + QByteArray::number(saves - 1) + '\n');
    }

    // A write the file system cuts short (here by the file-size limit, as a
    // disk that fills part way) names the system's reason, not "Unknown
    // error", keeps the old file and leaves nothing behind. The program that
    // saves need not have ignored SIGXFSZ, whose default would end it at the
    // first write past the limit.
    void aWriteCutShortNamesItsCause_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("pieceSize");
        // Whether the saving process ignores SIGXFSZ itself.
        QTest::addColumn<bool>("ignored");
        // Empty: the save succeeds.
        QTest::addColumn<QString>("why");

        const QString tooLarge = qt_error_string(EFBIG);
        QTest::newRow("one write past the limit") << 4096 << 1 << 100000 << true << tooLarge;
        QTest::newRow("small writes past the limit") << 4096 << 64 << 1000 << true << tooLarge;
        QTest::newRow("one write just past the limit") << 4096 << 1 << 4097 << true << tooLarge;
        QTest::newRow("nothing fits") << 0 << 1 << 1000 << true << tooLarge;
        QTest::newRow("fits exactly") << 4096 << 4 << 1024 << true << QString();
        QTest::newRow("past the limit, SIGXFSZ not ignored")
            << 4096 << 1 << 100000 << false << tooLarge;
        QTest::newRow("small writes, SIGXFSZ not ignored")
            << 4096 << 64 << 1000 << false << tooLarge;
        QTest::newRow("nothing fits, SIGXFSZ not ignored") << 0 << 1 << 1000 << false << tooLarge;
        QTest::newRow("fits exactly, SIGXFSZ not ignored")
            << 4096 << 4 << 1024 << false << QString();
    }

    void aWriteCutShortNamesItsCause()
    {
        QFETCH(int, limit);
        QFETCH(int, pieces);
        QFETCH(int, pieceSize);
        QFETCH(bool, ignored);
        QFETCH(QString, why);

        QTemporaryDir storage;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(series));
        const QByteArray piece(pieceSize, 'x');

        const QByteArray said = inChild([&] {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            if (std::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL) == SIG_ERR
                || ::setrlimit(RLIMIT_FSIZE, &size) != 0)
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

    // A temporary that something removed, or replaced by a file or a link
    // of its own, during the save is never renamed over the target: the
    // commit fails, says so, keeps the old file and leaves what took the
    // temporary's place.
    void aTemporaryTakenAwayIsNeverRenamed_data()
    {
        // "removed", or replaced by a "file" or a "link".
        QTest::addColumn<QString>("how");
        QTest::newRow("removed") << "removed";
        QTest::newRow("replaced by a file") << "file";
        QTest::newRow("replaced by a link") << "link";
    }

    void aTemporaryTakenAwayIsNeverRenamed()
    {
        QFETCH(QString, how);

        QTemporaryDir storage;
        QTemporaryDir elsewhere;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        QVERIFY(plant(series));
        const QString intruder = elsewhere.filePath(QStringLiteral("intruder.csv"));
        QVERIFY(TestSupport::writeFile(intruder, "intruder\n"));

        StoreSave file(series);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(Header + Header) > 0);
        const QStringList live = temporaries(storage.path());
        QCOMPARE(live.size(), 1);
        const QString temporary = storage.filePath(live.first());
        QVERIFY(QFile::remove(temporary));
        if (how == QLatin1String("file"))
            QVERIFY(QFile::copy(intruder, temporary));
        else if (how == QLatin1String("link"))
            QVERIFY(QFile::link(intruder, temporary));

        QVERIFY(!file.commit());
        QVERIFY2(file.errorString().contains(temporary), qPrintable(file.errorString()));
        QCOMPARE(contents(series), Header);
        QCOMPARE(temporaries(storage.path()),
                 how == QLatin1String("removed") ? QStringList() : live);
        if (how != QLatin1String("removed"))
            QCOMPARE(contents(temporary), QByteArray("intruder\n"));
    }

    // A rewrite holds a lock file beside the series while it runs: no
    // listing of series takes it for one, the cleanup leaves it, and it is
    // gone when the rewrite ends. Its name has one length for every name
    // the store allows.
    void aRewriteInProgressKeepsItsLockFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("AAPL") << "AAPL.csv";
        QTest::newRow("index") << "^GSPC.csv";
        QTest::newRow("not ASCII") << QString::fromUtf8("\xc3\x84PFEL.DE.csv");
        QTest::newRow("longest name") << QString(251, QLatin1Char('X')) + ".csv";
    }

    void aRewriteInProgressKeepsItsLockFile()
    {
        QFETCH(QString, name);
        QTemporaryDir storage;
        const QString series = storage.filePath(name);
        QVERIFY(plant(series));
        const QString lockFile = SymbolLock::lockFilePath(series);
        {
            const SymbolLock rewrite(QFileInfo(name).completeBaseName(), series);
            QVERIFY(rewrite.isLocked());
            QVERIFY(QFileInfo(lockFile).isFile());
            QCOMPARE(QFileInfo(lockFile).absolutePath(), QFileInfo(series).absolutePath());
            QVERIFY(SymbolLock::isLockFileName(QFileInfo(lockFile).fileName()));
            QCOMPARE(QDir(storage.path()).entryList({"*.csv"}, QDir::Files | QDir::Hidden),
                     QStringList(name));
            QCOMPARE(StorageCleanup::removeSaveTemporaries(storage.path()), QStringList());
            QVERIFY(QFileInfo(lockFile).isFile());
        }
        QCOMPARE(entries(storage.path()), QStringList(name));
        QCOMPARE(contents(series), Header);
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
