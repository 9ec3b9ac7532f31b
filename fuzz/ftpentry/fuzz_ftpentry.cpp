// A line of an FTP directory listing: the bytes are the lines of a LIST
// reply, each decoded as the FTP session decodes it (UTF-8 when it is valid
// UTF-8, else Latin-1) and parsed by FtpEntry::fromListLine. The first two
// bytes choose the day the listing is read ("now").
//
// Must hold on any line: a refused line leaves the entry untouched; an
// entry has a name, a size that is not negative, a valid time, at most one
// of "directory" and "file"; a Unix line that gives a time instead of a year
// is dated at the latest such moment that is not after tomorrow; and whether
// a line is an entry does not depend on the day it is read.
#include "common/FuzzSupport.h"

#include "data/FtpEntry.h"

using QVRequest::FtpEntry;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

QString decodeName(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : QString::fromLatin1(bytes);
}

// A line parsed at `now`; checks what every entry must be.
bool parse(const QString &line, const QDateTime &now, FtpEntry *entry)
{
    FtpEntry untouched;
    untouched.name = QStringLiteral("untouched");
    untouched.size = 17;
    *entry = untouched;
    if (!FtpEntry::fromListLine(line, now, entry)) {
        FUZZ_CHECK(entry->name == untouched.name && entry->size == untouched.size
                       && !entry->lastModified.isValid() && !entry->isDir && !entry->isFile,
                   QStringLiteral("a refused line changed the entry: ") + line);
        return false;
    }
    FUZZ_CHECK(!entry->name.isEmpty() && entry->size >= 0 && entry->lastModified.isValid()
                   && !(entry->isDir && entry->isFile),
               QStringLiteral("the line \"%1\" gave the entry \"%2\" size %3 time %4 dir %5 file %6")
                   .arg(line, entry->name)
                   .arg(entry->size)
                   .arg(entry->lastModified.toString(Qt::ISODate))
                   .arg(entry->isDir)
                   .arg(entry->isFile));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int day = data[0] | (data[1] << 8);
    const QDateTime now(QDate(2019, 1, 1).addDays(day % 4000), QTime(12, 0));
    // A year and a day later: no listing line is read differently then.
    const QDateTime later = now.addDays(366 + day % 1461);

    for (QByteArray raw : Fuzz::bytes(data + 2, size - 2).split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = decodeName(raw);
        FtpEntry entry;
        FtpEntry atLater;
        const bool parsed = parse(line, now, &entry);
        const bool parsedLater = parse(line, later, &atLater);
        FUZZ_CHECK(parsed == parsedLater,
                   QStringLiteral("the line \"%1\" is %2 on %3 but %4 on %5")
                       .arg(line, parsed ? QStringLiteral("an entry") : QStringLiteral("refused"),
                            now.toString(Qt::ISODate),
                            parsedLater ? QStringLiteral("an entry") : QStringLiteral("refused"),
                            later.toString(Qt::ISODate)));
        if (!parsed)
            continue;
        // A time instead of a year: the latest such moment not after tomorrow.
        if (entry.lastModified.date().year() != atLater.lastModified.date().year()) {
            for (const auto &[when, got] : {std::pair(now, entry), std::pair(later, atLater)}) {
                const QDateTime latest = when.addDays(1);
                const QDate date = got.lastModified.date();
                bool isLatest = got.lastModified <= latest;
                for (int year = date.year() + 1; isLatest && year <= latest.date().year(); ++year) {
                    const QDateTime also(QDate(year, date.month(), date.day()), got.lastModified.time());
                    isLatest = !also.isValid() || also > latest;
                }
                FUZZ_CHECK(isLatest, QStringLiteral("the line \"%1\" read on %2 is dated %3")
                                         .arg(line, when.toString(Qt::ISODate),
                                              got.lastModified.toString(Qt::ISODate)));
            }
        }
    }
    return 0;
}
