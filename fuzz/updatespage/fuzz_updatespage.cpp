// The updates page: the bytes are the maker's updates page as the update
// check fetches it, read for the release date of the product tagged "OV".
//
// The verdict is held against a reading of its own, not the reader's: the
// page is the text before its first NUL; without the tag it is no updates
// page; with it, the date is the text after the first tag up to the first
// CR or LF or the end of the page, spaces and tabs around it dropped, and it reads
// only when it is a real day written "dd.MM.yyyy".
//
// Must hold on any page: a date that is given reads back to the very text
// the page holds; the way lines end does not change what the page says (CR
// LF, CR alone and LF alone read alike, and a page that is not empty says
// with a line break added at its end what it said without one).
#include "common/FuzzSupport.h"

#include "widgets/UpdatesPage.h"

using QVWidgets::UpdatesPage;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

const QByteArray tag("OV:1.1.");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The date text of the first tag's line; false when the page has no tag.
bool dateText(const QByteArray &text, QByteArray *date)
{
    const int at = text.indexOf(tag);
    if (at < 0)
        return false;
    int end = at + tag.size();
    while (end < text.size() && text.at(end) != '\r' && text.at(end) != '\n')
        ++end;
    QByteArray line = text.mid(at + tag.size(), end - at - tag.size());
    while (!line.isEmpty() && isBlank(line.front()))
        line.remove(0, 1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    *date = line;
    return true;
}

// A real day written as two digits, a dot, two digits, a dot, four digits.
bool isDay(const QByteArray &date)
{
    if (date.size() != 10 || date.at(2) != '.' || date.at(5) != '.')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (date.at(i) < '0' || date.at(i) > '9')
            return false;
    return QDate(date.mid(6, 4).toInt(), date.mid(3, 2).toInt(), date.mid(0, 2).toInt()).isValid();
}

QString said(const UpdatesPage &page)
{
    return QStringLiteral("kind %1, date %2").arg(page.kind).arg(page.released.toString(QStringLiteral("dd.MM.yyyy")));
}

bool same(const UpdatesPage &a, const UpdatesPage &b)
{
    return a.kind == b.kind && a.released == b.released;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const UpdatesPage page = UpdatesPage::read(bytes, QStringLiteral("OV"));
    const QByteArray text = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    QByteArray date;
    if (text.isEmpty()) {
        FUZZ_CHECK(page.kind == UpdatesPage::Empty, QStringLiteral("an empty page says ") + said(page));
    } else if (!dateText(text, &date)) {
        FUZZ_CHECK(page.kind == UpdatesPage::NoTag, QStringLiteral("a page without the tag says ") + said(page));
    } else if (isDay(date)) {
        FUZZ_CHECK(page.kind == UpdatesPage::Dated && page.released.isValid()
                       && page.released.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() == date,
                   QStringLiteral("the date \"%1\" is read as %2").arg(QString::fromLatin1(date), said(page)));
    } else {
        FUZZ_CHECK(page.kind == UpdatesPage::NoDate,
                   QStringLiteral("\"%1\" is no date, but the page says %2").arg(QString::fromLatin1(date), said(page)));
    }
    FUZZ_CHECK(page.kind == UpdatesPage::Dated || page.released.isNull(),
               QStringLiteral("a page without a date gives one: ") + said(page));

    // A line break alone is no longer an empty page.
    if (text.isEmpty() || text.size() != bytes.size())
        return 0;
    QByteArray unixLines = bytes;
    unixLines.replace("\r\n", "\n");
    QByteArray oldMacLines = bytes;
    oldMacLines.replace("\r\n", "\r");
    for (const QByteArray &variant : {unixLines, oldMacLines, bytes + '\n', bytes + "\r\n", bytes + '\r'}) {
        const UpdatesPage other = UpdatesPage::read(variant, QStringLiteral("OV"));
        FUZZ_CHECK(same(page, other), QStringLiteral("the page says %1, with other line ends %2")
                                          .arg(said(page), said(other)));
    }
    return 0;
}
