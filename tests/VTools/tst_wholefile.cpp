// Files written where the disk takes only part of them: under a file-size
// limit and on a full file system. The old file must stay whole, nothing
// half-written may be left beside it, and the writer must say why in the
// system's words.
#include "VTools/SettingsStore.h"
#include "VTools/UserFolders.h"
#include "VTools/WholeFile.h"

#include "support/FileLimits.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using VTools::SettingsStore;
using VTools::WholeFile;

namespace {

const QByteArray OldText = QByteArray("the old file, whole\n").repeated(50);

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a write into `folder` left: its result, its reason, the target's
// bytes and the folder's files, one per line, for one comparison.
QByteArray outcome(bool written, const QString &why, const QString &folder, const QString &target)
{
    return (written ? QByteArray("written") : QByteArray("failed: ") + why.toUtf8()) + '\n'
           + (QFileInfo::exists(target) ? TestSupport::readFile(target) : QByteArray("(no file)")) + '\n'
           + entries(folder).join(QLatin1Char(' ')).toUtf8();
}

// Settings of the size a real file has, a few of each kind of value.
void plantSettings(QSettings &settings)
{
    for (int i = 0; i < 200; ++i)
        settings.setValue(QStringLiteral("Orvanta2/Key%1").arg(i), QStringLiteral("the value of setting number %1").arg(i));
    settings.setValue(QStringLiteral("Orvanta2/Width"), 1024);
    settings.setValue(QStringLiteral("Orvanta2/Ratio"), 0.1);
    settings.setValue(QStringLiteral("Orvanta2/Shown"), true);
    settings.setValue(QStringLiteral("Orvanta2/List"), QStringList{"a, b", "c"});
    settings.setValue(QStringLiteral("Orvanta2/Bytes"), QByteArray("\x01\x02geometry\xff", 12));
    settings.setValue(QStringLiteral("Orvanta2/Box"), QRect(1, 2, 3, 4));
    settings.setValue(QStringLiteral("Orvanta2/Group/Inner"), QStringLiteral("@at, = ; \"quoted\""));
    settings.setValue(QStringLiteral("Loose"), QStringLiteral("no section"));
}

QMap<QString, QVariant> everything(const QSettings &settings)
{
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    // A write past the file-size limit fails with "File too large" and keeps
    // the old file; one within it replaces the file.
    void aWritePastTheLimitKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        // Whether the process ignores SIGXFSZ before the write.
        QTest::addColumn<bool>("ignored");

        for (const bool ignored : {false, true}) {
            const char *how = ignored ? ", SIGXFSZ ignored" : "";
            QTest::addRow("ulimit -f 1, 2,041 bytes%s", how) << qint64(1024) << 2041 << false << ignored;
            QTest::addRow("ulimit -f 2, 5,000 bytes%s", how) << qint64(2048) << 5000 << false << ignored;
            QTest::addRow("ulimit -f 4, 5,000 bytes%s", how) << qint64(4096) << 5000 << false << ignored;
            QTest::addRow("ulimit -f 4, one byte too many%s", how) << qint64(4096) << 4097 << false << ignored;
            QTest::addRow("nothing fits%s", how) << qint64(0) << 10 << false << ignored;
            QTest::addRow("ulimit -f 1, a megabyte%s", how) << qint64(1024) << (1 << 20) << false << ignored;
            QTest::addRow("ulimit -f 4, fits exactly%s", how) << qint64(4096) << 4096 << true << ignored;
        }
    }

    void aWritePastTheLimitKeepsTheOldFile()
    {
        QFETCH(qint64, limit);
        QFETCH(int, size);
        QFETCH(bool, fits);
        QFETCH(bool, ignored);

        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("lastknown.sym"));
        QVERIFY(TestSupport::writeFile(target, OldText));
        const QByteArray bytes(size, 'n');

        const QByteArray said = TestSupport::underFileSizeLimit(limit, [&] {
            QString why;
            const bool written = WholeFile::write(target, bytes, &why);
            return outcome(written, why, folder.path(), target);
        }, ignored);

        QCOMPARE(said, fits ? outcome(true, QString(), folder.path(), target)
                            : "failed: " + qt_error_string(EFBIG).toUtf8() + '\n' + OldText + "\nlastknown.sym");
        if (fits)
            QCOMPARE(TestSupport::readFile(target), bytes);
    }

    // On a file system that is full the old file stays and the reason is
    // "No space left on device", however small the new text.
    void aFullFileSystemKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("ten bytes") << 10;
        QTest::newRow("more than a page") << 5000;
        QTest::newRow("more than the file system") << 200000;
    }

    void aFullFileSystemKeepsTheOldFile()
    {
        QFETCH(int, size);
        const QByteArray bytes(size, 'n');

        const QByteArray said = TestSupport::onSmallFileSystem(64 * 1024, [&](const QString &folder) {
            const QString target = folder + QStringLiteral("/settings.plist");
            if (!TestSupport::writeFile(target, OldText) || !TestSupport::fillUp(folder))
                return QByteArray("no fixture");
            QString why;
            const bool written = WholeFile::write(target, bytes, &why);
            return outcome(written, why, folder, target);
        });
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());

        QCOMPARE(said, "failed: " + qt_error_string(ENOSPC).toUtf8() + '\n' + OldText + "\n.filler settings.plist");
    }

    // A copy into the support folder that does not fit leaves no file at all.
    void aCopyThatDoesNotFitLeavesNoFile()
    {
        QTemporaryDir source;
        QTemporaryDir folder;
        const QString original = source.filePath(QStringLiteral("Sample.js"));
        QVERIFY(TestSupport::writeFile(original, QByteArray(3000, 's')));

        const QByteArray said = TestSupport::underFileSizeLimit(1024, [&] {
            const bool copied = VTools::UserFolders::copyTo(original, folder.path(), QString());
            return QByteArray(copied ? "copied" : "not copied") + '\n' + entries(folder.path()).join(' ').toUtf8();
        });

        QCOMPARE(said, QByteArray("not copied\n"));
    }

    // The settings store's write either puts every setting in the file or
    // leaves the file as it was and says it failed. Where it can write, the
    // file reads back, through the toolkit's own INI reader, every value as
    // it was set.
    void settingsAreWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("room enough") << "room" << false;
        QTest::newRow("ulimit -f 1") << "1" << false;
        QTest::newRow("ulimit -f 2") << "2" << false;
        QTest::newRow("ulimit -f 1, SIGXFSZ ignored") << "1" << true;
        QTest::newRow("ulimit -f 4, SIGXFSZ ignored") << "4" << true;
        QTest::newRow("full file system") << "full" << false;
    }

    void settingsAreWrittenWholeOrNotAtAll()
    {
        QFETCH(QString, where);
        QFETCH(bool, ignored);

        // The file a previous run left, written by the toolkit's INI writer.
        QTemporaryDir planted;
        const QString reference = planted.filePath(QStringLiteral("settings.plist"));
        QMap<QString, QVariant> before;
        {
            QSettings settings(reference, QSettings::IniFormat);
            plantSettings(settings);
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            before = everything(settings);
        }
        const QByteArray oldFile = TestSupport::readFile(reference);
        QVERIFY(oldFile.size() > 4096);

        // Run in the child: the store opens the settings file of the
        // support folder under XDG_DATA_HOME, here `home`, where the old
        // file is put first (before the limit: it is larger).
        const auto plant = [&](const QString &home) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(home));
            const QString path = SettingsStore::filePath();
            return path.startsWith(home) && TestSupport::writeFile(path, oldFile);
        };
        const auto change = [&](const QString &home) {
            // The room left takes the store's lock file, not the settings.
            if (where == QLatin1String("full") && !(plant(home) && TestSupport::fillUp(home, 4096)))
                return QByteArray("not full");
            const QString path = SettingsStore::filePath();
            if (!path.startsWith(home))
                return QByteArray("no fixture");
            SettingsStore::setValue(QStringLiteral("x"), 17);
            SettingsStore::store()->sync();
            const bool stored = SettingsStore::store()->status() == QSettings::NoError;
            return QByteArray(stored ? "stored\n" : "not stored\n") + TestSupport::readFile(path);
        };

        QTemporaryDir home;
        QByteArray said;
        if (where == QLatin1String("full")) {
            said = TestSupport::onSmallFileSystem(64 * 1024, change);
        } else {
            said = TestSupport::inChildProcess([&] {
                if (!plant(home.path()))
                    return QByteArray("no fixture");
                return where == QLatin1String("room")
                           ? change(home.path())
                           : TestSupport::underFileSizeLimit(where.toInt() * 1024, [&] { return change(home.path()); }, ignored);
            });
        }
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());

        if (where != QLatin1String("room")) {
            QCOMPARE(said, "not stored\n" + oldFile);
            return;
        }
        QVERIFY2(said.startsWith("stored\n"), said.constData());
        const QString written = planted.filePath(QStringLiteral("written.plist"));
        QVERIFY(TestSupport::writeFile(written, said.mid(7)));
        QSettings reread(written, QSettings::IniFormat);
        QCOMPARE(reread.status(), QSettings::NoError);
        QMap<QString, QVariant> expected = before;
        expected.insert(QStringLiteral("Orvanta2/x"), QStringLiteral("17"));
        QCOMPARE(everything(reread), expected);
    }
};

ORVANTA_TEST_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
