// Properties: the content line writer and reader and the builders.

#include "vcard/vCardProperty.h"

#include "vcard/vCardText.h"

#include <algorithm>

// The value text is split with no regard to backslashes, so "Doe;John" gives the values Doe and
// John, and an empty text gives one empty value.
vCardProperty::vCardProperty(const QString &name, const QString &value,
                             const QList<vCardParam> &params)
    : vCardProperty(name, value.split(QLatin1Char(';')), params)
{
}

vCardProperty::vCardProperty(const QString &name, const QStringList &values,
                             const QList<vCardParam> &params)
    : m_strName(name), m_lstValues(values), m_lstParams(params)
{
}

// "TYPE=HOME,WORK;PREF" gives the TYPE parameters HOME and WORK, then the bare parameter PREF.
vCardProperty::vCardProperty(const QString &name, const QString &value, const QString &params)
    : vCardProperty(name, value, vCardParam::fromByteArray(params.toUtf8()))
{
}

vCardProperty::vCardProperty(const QString &name, const QStringList &values,
                             const QString &params)
    : vCardProperty(name, values, vCardParam::fromByteArray(params.toUtf8()))
{
}

bool vCardProperty::isValid() const
{
    // A parameter text of "TYPE=" yields one TYPE parameter with an empty value, which makes the
    // whole property invalid.
    return !m_strName.isEmpty() && !m_lstValues.isEmpty()
        && std::all_of(m_lstParams.cbegin(), m_lstParams.cend(),
                       [](const vCardParam &param) { return param.isValid(); });
}

bool vCardProperty::operator==(const vCardProperty &other) const
{
    return m_strName == other.m_strName && m_lstValues == other.m_lstValues;
}

QByteArray vCardProperty::toByteArray(vCardVersion version) const
{
    // Any number other than the two known versions yields empty text.
    if (version != Version21 && version != Version30)
        return QByteArray();
    QList<vCardParam> params = m_lstParams;
    bool quotedPrintable = false;
    // In 2.1 quoted-printable is chosen when a parameter already says so (an ENCODING or bare
    // parameter, in any case) or when a value holds a line break or a non-last value ends in a
    // backslash that would otherwise escape the ";" after it.
    if (version == Version21) {
        quotedPrintable = vCardText::isQuotedPrintable(params)
            || vCardText::needsQuotedPrintable(m_lstValues);
        // The parameter is added only when none is held, so it is never written twice.
        if (quotedPrintable && !vCardText::isQuotedPrintable(params))
            params << vCardParam(QStringLiteral("QUOTED-PRINTABLE"), vCardParam::EncodingGroup);
    } else {
        // A 3.0 value is escaped text, never quoted-printable: a label that
        // says otherwise (kept from a 2.1 card) would mislead its reader.
        const QList<vCardParam> held = params;
        // Each parameter is tested alone, so only QUOTED-PRINTABLE entries are dropped and the
        // rest keep their order.
        params.clear();
        for (const vCardParam &param : held)
            if (!vCardText::isQuotedPrintable({param}))
                params << param;
    }
    QByteArray line = vCardText::upperUtf8(m_strName);
    const QByteArray paramText = vCardParam::toByteArray(params, version);
    // Without parameters the line is "NAME:value", with no empty ";" before the colon.
    if (!paramText.isEmpty())
        line += ';' + paramText;
    line += ':';
    // The quoted-printable flag only affects 2.1 escaping; it is always false for 3.0.
    line += vCardText::escapedValues(m_lstValues, version, quotedPrintable);
    return line;
}

QList<vCardProperty> vCardProperty::fromByteArray(const QByteArray &bytes, vCardVersion version)
{
    QList<vCardProperty> properties;
    if (version != Version21 && version != Version30)
        return properties;
    // Up to the first zero byte; a CR before an LF stays on its line.
    const QStringList lines = QString::fromUtf8(bytes.constData()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Names are case-insensitive; the writer upper-cases them.
        const QString upper = line.toUpper();
        if (upper == QLatin1String("BEGIN:VCARD") || upper == QLatin1String("END:VCARD"))
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // The first piece of the head is the name; the remaining pieces are rejoined and parsed as
        // one parameter text.
        QStringList head = line.left(colon).split(QLatin1Char(';'));
        const QString name = head.takeFirst();
        // VERSION lines are skipped because the card writer makes its own from the version asked
        // for.
        if (name.toUpper() == QLatin1String("VERSION"))
            continue;
        const QList<vCardParam> params
            = vCardParam::fromByteArray(head.join(QLatin1Char(';')).toUtf8());
        // Decoding in 2.1 follows the parameters read from this same line.
        properties << vCardProperty(
            name,
            vCardText::unescapedValues(line.mid(colon + 1), version,
                                       vCardText::isQuotedPrintable(params)),
            params);
    }
    return properties;
}

vCardProperty vCardProperty::createAddress(const QString &street, const QString &locality,
                                           const QString &region, const QString &postalCode,
                                           const QString &country, const QString &postOfficeBox,
                                           const QString &extendedAddress,
                                           const QList<vCardParam> &params)
{
    // The values are stored in ADR order, not argument order: with an empty box and extended
    // address, a street and a locality give ";;street;locality;...".
    return vCardProperty(QStringLiteral("ADR"),
                         QStringList{postOfficeBox, extendedAddress, street, locality, region,
                                     postalCode, country},
                         params);
}

vCardProperty vCardProperty::createBirthday(const QDate &birthday,
                                            const QList<vCardParam> &params)
{
    // 7 March 1990 becomes "1990-03-07".
    return vCardProperty(QStringLiteral("BDAY"), birthday.toString(QStringLiteral("yyyy-MM-dd")),
                         params);
}

vCardProperty vCardProperty::createBirthday(const QDateTime &birthday,
                                            const QList<vCardParam> &params)
{
    // 2000-01-01 01:00 at UTC+2 becomes "1999-12-31T23:00:00Z".
    return vCardProperty(
        QStringLiteral("BDAY"),
        birthday.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")), params);
}

vCardProperty vCardProperty::createGeographicPosition(double latitude, double longitude,
                                                      const QList<vCardParam> &params)
{
    // 48.858844 becomes "48.8588".
    return vCardProperty(QStringLiteral("GEO"),
                         QStringList{QStringLiteral("%1").arg(latitude),
                                     QStringLiteral("%1").arg(longitude)},
                         params);
}

vCardProperty vCardProperty::createName(const QString &givenName, const QString &familyName,
                                        const QString &additionalNames, const QString &prefixes,
                                        const QString &suffixes, const QList<vCardParam> &params)
{
    // The family name comes first although the given name is the first argument.
    return vCardProperty(QStringLiteral("N"),
                         QStringList{familyName, givenName, additionalNames, prefixes, suffixes},
                         params);
}

vCardProperty vCardProperty::createOrganization(const QString &name, const QStringList &units,
                                                const QList<vCardParam> &params)
{
    // "Acme" with the units Sales and East gives the values Acme, Sales and East.
    return vCardProperty(QStringLiteral("ORG"), QStringList{name} + units, params);
}
