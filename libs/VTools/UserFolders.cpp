/*
 * Gives each user folder as "<standard location>/<application name>/" and creates it on every
 * call. copyTo() places a copy of a file in a folder, writing it through WholeFile.
 */
#include "VTools/UserFolders.h"

#include "VTools/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace VTools {

// Only warnings and above are logged by default.
Q_LOGGING_CATEGORY(lcFolders, "orvanta.folders", QtWarningMsg)

namespace {

QString folderUnder(QStandardPaths::StandardLocation location)
{
    // The trailing slash lets callers append a file name directly, as SettingsStore does with
    // "settings.plist".
    const QString path = QStandardPaths::writableLocation(location) + QLatin1Char('/')
                         + QCoreApplication::applicationName() + QLatin1Char('/');
    // The path is returned even when the folder could not be made; only the warning records it.
    UserFolders::ensureDirExists(path);
    return path;
}

} // namespace

QString UserFolders::supportDirectory()
{
    return folderUnder(QStandardPaths::GenericDataLocation);
}

QString UserFolders::workDirectory()
{
    return folderUnder(QStandardPaths::DocumentsLocation);
}

QString UserFolders::cachesDirectory()
{
    return folderUnder(QStandardPaths::GenericCacheLocation);
}

QString UserFolders::picturesDirectory()
{
    return folderUnder(QStandardPaths::PicturesLocation);
}

QString UserFolders::musicDirectory()
{
    return folderUnder(QStandardPaths::MusicLocation);
}

QString UserFolders::moviesDirectory()
{
    return folderUnder(QStandardPaths::MoviesLocation);
}

QString UserFolders::downloadsDirectory()
{
    return folderUnder(QStandardPaths::DownloadLocation);
}

bool UserFolders::ensureDirExists(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    // mkpath also creates any missing parent folders.
    const bool made = QDir().mkpath(path);
    if (!made)
        qCWarning(lcFolders) << "cannot create the folder" << path;
    return made;
}

bool UserFolders::copyTo(const QString &source, const QString &folder, const QString &newName)
{
    // A failure here surfaces when the write below fails.
    ensureDirExists(folder);
    const QString name = newName.isEmpty() ? QFileInfo(source).fileName() : newName;
    const QString target = folder + QLatin1Char('/') + name;
    // An existing target counts as done and is never overwritten, even if its content differs.
    if (QFileInfo::exists(target))
        return true;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll() can return partial data on a read error; checking error() keeps such a copy from
    // being written.
    if (in.error() != QFileDevice::NoError)
        return false;

    QString why;
    // On failure the reason from WholeFile goes to the log, and the caller only sees false.
    if (!WholeFile::write(target, bytes, &why)) {
        qCWarning(lcFolders) << "cannot write" << target << why;
        return false;
    }
    return true;
}

} // namespace VTools
