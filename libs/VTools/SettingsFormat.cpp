#include "VTools/SettingsFormat.h"

#include "VTools/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace VTools {

namespace {

QString writeError;
// Writes begun: the store's status keeps the first error it met, so whether
// the last sync wrote is told by the writer itself.
int writes = 0;

// The toolkit's INI writer is the one that knows the text form of every
// value; it writes into a scratch file, and only what it wrote whole is
// copied. Sections are sorted by name when all keys are new, so a section
// whose name sorts after every other ends the text; its one key holds a
// value made for this write alone. A scratch file that does not end with
// that line was cut.
const QLatin1String EndName("written-whole");

bool failWrite(const QString &why)
{
    writeError = why;
    return false;
}

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    // The toolkit's INI reader, on the file the store opened. The store
    // itself holds the file's own name, so the reader takes it by a
    // descriptor. The toolkit keeps what it read by name and trusts it while
    // the size and time stay, so each read takes a number the reads before
    // it did not use lately: a file of the same size and time read earlier
    // under that name is never taken for this one.
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return false;
    static int turn = 0;
    const int copy = ::fcntl(file->handle(), F_DUPFD_CLOEXEC, 256 + turn++ % 256);
    {
        const QSettings ini(QStringLiteral("/proc/self/fd/%1").arg(copy >= 0 ? copy : file->handle()),
                            QSettings::IniFormat);
        const QStringList keys = ini.allKeys();
        for (const QString &key : keys)
            map.insert(key, ini.value(key));
    }
    if (copy >= 0)
        ::close(copy);
    // What the INI reader could not parse it skips, as it always did.
    return true;
}

bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    ++writes;
    writeError.clear();
    // The writer makes settings objects of its own, which need the toolkit's
    // statics: once the application object is gone (a store still open at
    // exit), they may be gone too.
    if (!QCoreApplication::instance())
        return failWrite(QStringLiteral("the program has ended"));
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return failWrite(QStringLiteral("the settings file is not open"));
    WholeFile::surviveFileSizeLimit();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failWrite(scratch.errorString());
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    QString last;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        last = qMax(last, slash < 0 ? QString() : it.key().left(slash));
    }
    const QByteArray mark = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.setValue(last + QChar(0xffff) + QLatin1Char('/') + EndName, QString::fromLatin1(mark));
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return failWrite(QStringLiteral("the settings could not be put into words"));
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return failWrite(written.errorString());
    QByteArray text = written.readAll();
    const QByteArray end = '\n' + QByteArray(EndName.data()) + '=' + mark + '\n';
    if (!text.endsWith(end)) {
        // Cut short: writing as much again says why.
        int reason = ENOSPC;
        const int probe = ::open(QFile::encodeName(scratch.filePath(QStringLiteral("probe"))).constData(),
                                 O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (probe >= 0) {
            const QByteArray again(text.size() + end.size() + 4096, ' ');
            WholeFile::writeAll(probe, again.constData(), again.size(), &reason);
            ::close(probe);
        }
        return failWrite(qt_error_string(reason));
    }
    // Off go the mark and its section's name, and the blank line that parts
    // sections.
    text.chop(end.size());
    text.truncate(text.lastIndexOf('\n') + 1);
    if (text.endsWith("\n\n"))
        text.chop(1);
    int reason = 0;
    if (!WholeFile::writeAll(file->handle(), text.constData(), text.size(), &reason))
        return failWrite(qt_error_string(reason));
    if (::fsync(file->handle()) != 0)
        return failWrite(qt_error_string(errno));
    return true;
}

} // namespace

QSettings::Format SettingsFormat::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("plist"), readSettings, writeSettings);
    return registered;
}

bool SettingsFormat::sync(QSettings *settings, QString *error)
{
    const int before = writes;
    settings->sync();
    if (writes != before ? writeError.isEmpty() : settings->status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(settings->fileName(),
                                              writeError.isEmpty() ? QStringLiteral("the file or its folder can not be written")
                                                                   : writeError);
    return false;
}

QString SettingsFormat::lastError()
{
    return writeError;
}

} // namespace VTools
