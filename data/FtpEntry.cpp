#include "data/FtpEntry.h"

#include <QRegularExpression>

namespace QVRequest {

namespace {

// "drwxr-xr-x   2 owner group  4096 Dec 14 05:19 name" and the same without
// the group column; the permission letters may carry an ACL mark ("+", "@").
// Exactly one blank separates the date from the name, so names that start
// with blanks keep them.
const QRegularExpression &unixLine()
{
    static const QRegularExpression re(QStringLiteral(
        "^([-dlcbps])([-rwxsStT]{9})\\S*\\s+\\d+\\s+(\\S+)\\s+(?:(\\S+)\\s+)?(\\d+)\\s+"
        "([A-Za-z]{3})\\s+(\\d{1,2})\\s+(?:(\\d{1,2}):(\\d{2})|(\\d{4})) (.+)$"));
    return re;
}

// "12-31-19  10:15PM       <DIR>          name" or "... 1234 name".
const QRegularExpression &dosLine()
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+"
        "(<DIR>|\\d+)\\s+(.+)$"));
    return re;
}

int monthOf(const QString &name)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString lower = name.toLower();
    for (int i = 0; i < 12; ++i) {
        if (lower == QLatin1String(months[i]))
            return i + 1;
    }
    return 0;
}

QFileDevice::Permissions permissionsOf(const QString &letters)
{
    // Owner, group, other: read, write and execute flags in "rwx" order.
    static const QFileDevice::Permission flags[9] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    QFileDevice::Permissions result;
    for (int i = 0; i < 9 && i < letters.size(); ++i) {
        const QChar c = letters.at(i);
        const bool set = (i % 3 == 2) ? (c == 'x' || c == 's' || c == 't') : c != '-';
        if (set)
            result |= flags[i];
    }
    return result;
}

bool parseUnix(const QString &line, const QDateTime &now, FtpEntry *entry)
{
    const QRegularExpressionMatch m = unixLine().match(line);
    if (!m.hasMatch())
        return false;

    const int month = monthOf(m.captured(6));
    const int day = m.captured(7).toInt();
    QDateTime modified;
    if (!m.captured(10).isEmpty()) {
        modified = QDateTime(QDate(m.captured(10).toInt(), month, day), QTime(0, 0));
    } else {
        const QTime time(m.captured(8).toInt(), m.captured(9).toInt());
        if (!time.isValid())
            return false;
        // "ls" shows the time instead of the year for the last six months, so
        // the moment lies in the past: the latest one that is not after
        // tomorrow (a day's grace for clocks and zones). That may be next
        // year's on New Year's Eve, and goes back to the last leap year for
        // February 29th; eight years always hold one.
        const QDateTime latest = now.addDays(1);
        const int year = latest.date().year();
        for (int y = year; y >= year - 8 && !modified.isValid(); --y) {
            const QDateTime candidate(QDate(y, month, day), time);
            if (candidate.isValid() && candidate <= latest)
                modified = candidate;
        }
    }
    if (!modified.isValid())
        return false;

    bool sizeOk = false;
    const qint64 size = m.captured(5).toLongLong(&sizeOk);
    if (!sizeOk)
        return false;

    const QChar type = m.captured(1).at(0);
    FtpEntry result;
    result.name = m.captured(11);
    if (type == 'l') {
        const int arrow = result.name.indexOf(QLatin1String(" -> "));
        if (arrow > 0)
            result.name.truncate(arrow);
    }
    result.size = size;
    result.lastModified = modified;
    result.owner = m.captured(3);
    result.group = m.captured(4);
    result.permissions = permissionsOf(m.captured(2));
    result.isDir = type == 'd';
    result.isSymLink = type == 'l';
    result.isFile = type == '-' || type == 'l';
    *entry = result;
    return true;
}

bool parseDos(const QString &line, FtpEntry *entry)
{
    const QRegularExpressionMatch m = dosLine().match(line);
    if (!m.hasMatch())
        return false;

    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 70 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString half = m.captured(6).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return false;
        hour = (hour % 12) + (half == QLatin1String("PM") ? 12 : 0);
    }
    const QTime time(hour, m.captured(5).toInt());
    const QDateTime modified(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()), time);
    if (!time.isValid() || !modified.isValid())
        return false;

    FtpEntry result;
    result.name = m.captured(8);
    result.lastModified = modified;
    result.isDir = m.captured(7) == QLatin1String("<DIR>");
    result.isFile = !result.isDir;
    if (result.isFile) {
        bool sizeOk = false;
        result.size = m.captured(7).toLongLong(&sizeOk);
        if (!sizeOk)
            return false;
    }
    *entry = result;
    return true;
}

} // namespace

bool FtpEntry::fromListLine(const QString &line, const QDateTime &now, FtpEntry *entry)
{
    if (!entry || line.isEmpty())
        return false;
    return parseUnix(line, now, entry) || parseDos(line, entry);
}

} // namespace QVRequest
