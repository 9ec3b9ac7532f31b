// QVRequest::FtpEntry: one entry of an FTP directory listing.
//
// The FTP client reads a directory with LIST and turns each line of the reply
// into one of these. Servers answer LIST in the form of the Unix "ls -l" or of
// the DOS "dir" command; both are understood. A line that fits neither (the
// "total 12" that many servers put first, garbage) yields no entry.
#pragma once

#include <QDateTime>
#include <QFileDevice>
#include <QMetaType>
#include <QString>

namespace QVRequest {

struct FtpEntry
{
    QString name;
    qint64 size = 0;
    // As the server wrote it, without a time zone; a Unix line that gives a
    // year instead of a time has the time 00:00.
    QDateTime lastModified;
    QString owner;
    QString group;
    QFileDevice::Permissions permissions;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;

    // Parses one line of a LIST reply (without its line end) into `entry`.
    // `now` decides the year of a Unix line that gives only month, day and
    // time: the latest such moment that is not after tomorrow. False, with
    // `entry` unchanged, when the line is no entry.
    static bool fromListLine(const QString &line, const QDateTime &now, FtpEntry *entry);
};

} // namespace QVRequest

Q_DECLARE_METATYPE(QVRequest::FtpEntry)
