#include "widgets/UpdatesPage.h"

namespace QVWidgets {

namespace {

// The day written as "dd.MM.yyyy", digits and dots alone; QDate's own
// reading of the format also takes a sign or a blank in place of a digit.
QDate dayOf(const QString &text)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return QDate();
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return QDate();
    }
    return QDate(text.midRef(6, 4).toInt(), text.midRef(3, 2).toInt(), text.midRef(0, 2).toInt());
}

} // namespace

UpdatesPage UpdatesPage::read(const QByteArray &reply, const QString &magic)
{
    UpdatesPage result;
    const QString page = QString::fromLatin1(reply.constData(), qstrnlen(reply.constData(), reply.size()));
    if (page.isEmpty())
        return result;

    const QString tag = magic + QStringLiteral(":1.1.");
    const int at = page.indexOf(tag);
    if (at < 0) {
        result.kind = NoTag;
        return result;
    }
    // A site written on another system ends its lines with CR LF or CR, and
    // the last line of a page may have no end at all: each ends the date.
    const int start = at + tag.size();
    int end = start;
    while (end < page.size() && page.at(end) != QLatin1Char('\n') && page.at(end) != QLatin1Char('\r'))
        ++end;
    const auto isBlank = [&page](int i) { return page.at(i) == QLatin1Char(' ') || page.at(i) == QLatin1Char('\t'); };
    int first = start;
    while (first < end && isBlank(first))
        ++first;
    while (end > first && isBlank(end - 1))
        --end;
    result.released = dayOf(page.mid(first, end - first));
    result.kind = result.released.isValid() ? Dated : NoDate;
    return result;
}

} // namespace QVWidgets
