// Cards: lookups, the card text, the card reader and card files.

#include "vcard/vCard.h"

#include "VTools/WholeFile.h"

#include <QFile>

#include <algorithm>

vCard::vCard(const QList<vCardProperty> &properties) : m_lstProperties(properties) {}

void vCard::addProperty(const vCardProperty &property)
{
    m_lstProperties.append(property);
}

void vCard::addProperties(const QList<vCardProperty> &properties)
{
    m_lstProperties.append(properties);
}

namespace {

bool paramsMatch(const QList<vCardParam> &held, const QList<vCardParam> &wanted, bool strict)
{
    if (strict)
        return held == wanted;
    return std::all_of(wanted.cbegin(), wanted.cend(),
                       [&held](const vCardParam &param) { return held.contains(param); });
}

} // namespace

vCardProperty vCard::property(const QString &name, const QList<vCardParam> &params,
                              bool strict) const
{
    for (const vCardProperty &held : m_lstProperties) {
        if (held.name() == name && paramsMatch(held.params(), params, strict))
            return held;
    }
    return vCardProperty();
}

bool vCard::contains(const QString &name, const QList<vCardParam> &params, bool strict) const
{
    return std::any_of(m_lstProperties.cbegin(), m_lstProperties.cend(),
                       [&](const vCardProperty &held) {
                           return held.name() == name
                               && paramsMatch(held.params(), params, strict);
                       });
}

bool vCard::contains(const vCardProperty &property) const
{
    return m_lstProperties.contains(property);
}

bool vCard::isValid() const
{
    return !m_lstProperties.isEmpty()
        && std::all_of(m_lstProperties.cbegin(), m_lstProperties.cend(),
                       [](const vCardProperty &property) { return property.isValid(); });
}

QByteArray vCard::toByteArray(vCardVersion version) const
{
    if (version != Version21 && version != Version30)
        return QByteArray();
    const QString number = version == Version21 ? QStringLiteral("2.1") : QStringLiteral("3.0");
    QList<QByteArray> lines;
    lines << QByteArrayLiteral("BEGIN:VCARD");
    lines << vCardProperty(QStringLiteral("VERSION"), number).toByteArray(version);
    for (const vCardProperty &property : m_lstProperties)
        lines << property.toByteArray(version);
    lines << QByteArrayLiteral("END:VCARD");
    return lines.join('\n');
}

bool vCard::saveToFile(const QString &fileName) const
{
    return VTools::WholeFile::write(fileName, toByteArray(Version21));
}

namespace {

// Pass 1: a line that begins with "PHOTO" takes the simplified text of the
// continuation lines (those that begin with a blank) that follow it. The
// line that ends such a block is passed over, so a PHOTO line right after a
// block opens none; a block still open at the end is left as it is.
QList<QByteArray> unfoldPhotos(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    int i = 0;
    while (i < lines.size()) {
        if (!lines.at(i).startsWith("PHOTO")) {
            out << lines.at(i++);
            continue;
        }
        QByteArray buffer;
        int next = i + 1;
        while (next < lines.size() && lines.at(next).startsWith(' '))
            buffer += lines.at(next++).simplified();
        if (next == lines.size()) {
            out << lines.mid(i);
            break;
        }
        out << lines.at(i).simplified() + buffer << lines.at(next);
        i = next + 1;
    }
    return out;
}

// Pass 2: the group prefix itemN. (in any letter case, as the writer
// upper-cases it), with N a C integer, is removed, as often as it stands
// there. Other group prefixes stay part of the name.
QByteArray withoutItemPrefix(QByteArray line)
{
    for (;;) {
        const int dot = line.indexOf('.');
        if (dot < 0)
            return line;
        const QString group = QString::fromUtf8(line.left(dot)).toUpper();
        if (!group.startsWith(QLatin1String("ITEM")))
            return line;
        bool isNumber = false;
        group.mid(4).toInt(&isNumber, 0);
        if (!isNumber)
            return line;
        line = line.mid(dot + 1).trimmed();
    }
}

// Names are case-insensitive, and the writer upper-cases them as
// QString::toUpper does: a line is one of the card's own lines when it is
// that line once upper-cased the same way ("begin:vcard", "Version:2.1").
bool isLine(const QByteArray &line, QLatin1String wanted)
{
    return QString::fromUtf8(line).toUpper() == wanted;
}

bool isVersion21(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    return colon >= 0 && isLine(line.left(colon), QLatin1String("VERSION"))
        && line.mid(colon + 1).trimmed() == "2.1";
}

// Whether `line` names BEGIN or END, with parameters or another value:
// those names only ever mark where a card begins and ends. Kept as a
// property, such a line would be written back as a card's end.
bool isDelimiterName(const QByteArray &line)
{
    int end = 0;
    while (end < line.size() && line.at(end) != ':' && line.at(end) != ';')
        ++end;
    const QString name = QString::fromUtf8(line.left(end)).trimmed().toUpper();
    return name == QLatin1String("BEGIN") || name == QLatin1String("END");
}

// The card of the lines between BEGIN and END. A card without a VERSION
// line is read as 3.0.
vCard readCard(const QList<QByteArray> &lines)
{
    const bool is21 = std::any_of(lines.cbegin(), lines.cend(), isVersion21);
    vCard card;
    for (const QByteArray &line : lines) {
        if (!isDelimiterName(line))
            card.addProperties(vCardProperty::fromByteArray(line, is21 ? Version21 : Version30));
    }
    return card;
}

} // namespace

QList<vCard> vCard::fromByteArray(const QByteArray &bytes)
{
    // A line ends at its first zero byte, as the property reader reads it;
    // cut before the blanks are simplified, so that a blank before the zero
    // byte goes as it would at the end of any line.
    QList<QByteArray> rawLines = bytes.split('\n');
    for (QByteArray &raw : rawLines) {
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
    }
    const QList<QByteArray> lines = unfoldPhotos(rawLines);
    QList<vCard> cards;
    bool open = false;
    // A card's lines wait for its END, since its VERSION line, wherever it
    // stands, decides how all of them are unescaped.
    QList<QByteArray> cardLines;
    for (const QByteArray &raw : lines) {
        // Simplifying drops the CR of a CR LF line end, and collapses runs of
        // blanks inside values; it goes first, so that a blank before a group
        // prefix does not hide it.
        const QByteArray line = withoutItemPrefix(raw.simplified());
        if (!open) {
            if (isLine(line, QLatin1String("BEGIN:VCARD"))) {
                open = true;
                cardLines.clear();
            }
        } else if (isLine(line, QLatin1String("END:VCARD"))) {
            cards << readCard(cardLines);
            open = false;
        } else {
            cardLines << line;
        }
    }
    return cards;
}

QList<vCard> vCard::fromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QList<vCard>();
    return fromByteArray(file.readAll());
}
