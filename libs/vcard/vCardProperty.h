// vCardProperty: one property of a card, that is one content line
// NAME;PARAMETERS:VALUE1;VALUE2, with its writer and reader and builders of
// the standard structured properties (ADR, BDAY, GEO, N, ORG).
#pragma once

#include "vcard/vCardParam.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class vCardProperty
{
public:
    vCardProperty() = default;
    // The value text is split at every ";", empty pieces kept, so it always
    // gives at least one value. A parameter text is parsed as
    // vCardParam::fromByteArray parses it.
    vCardProperty(const QString &name, const QString &value,
                  const QList<vCardParam> &params = QList<vCardParam>());
    vCardProperty(const QString &name, const QStringList &values,
                  const QList<vCardParam> &params = QList<vCardParam>());
    vCardProperty(const QString &name, const QString &value, const QString &params);
    vCardProperty(const QString &name, const QStringList &values, const QString &params);

    QString name() const { return m_strName; }
    // The values joined by ";".
    QString value() const { return m_lstValues.join(QLatin1Char(';')); }
    QStringList values() const { return m_lstValues; }
    QList<vCardParam> params() const { return m_lstParams; }

    // A name, at least one value (an empty one counts) and valid parameters.
    bool isValid() const;

    // Same name (case-sensitive) and the same values in the same order;
    // parameters are not compared.
    bool operator==(const vCardProperty &other) const;
    bool operator!=(const vCardProperty &other) const { return !(*this == other); }

    // The content line, without a line end: the name in upper case, ";" and
    // the parameter text when there is one, ":" and the values. Each value
    // is escaped as the version defines it (see vCardText.h), so that what
    // a value holds never splits it or starts another line. In 2.1 a value
    // with a line break makes the line quoted-printable, and the parameter
    // ENCODING=QUOTED-PRINTABLE is added when it is not held; 3.0 leaves
    // such a parameter out. Long lines are not folded, and other ENCODING
    // parameters are labels only.
    QByteArray toByteArray(vCardVersion version = Version30) const;
    // The properties of a text of lines (UTF-8, up to the first zero byte)
    // written in the given version, in order. BEGIN:VCARD and END:VCARD
    // lines and VERSION lines (in any letter case, as names are
    // case-insensitive) and lines without ":" are skipped; the value text
    // after the first ":" is split at every unescaped ";" and unescaped as
    // the version defines it, and in 2.1 decoded when the parameters say
    // quoted-printable. Names keep their case. Empty for an unknown version.
    static QList<vCardProperty> fromByteArray(const QByteArray &bytes,
                                              vCardVersion version = Version30);

    // ADR: post office box, extended address, street, locality, region,
    // postal code, country.
    static vCardProperty createAddress(const QString &street, const QString &locality,
                                       const QString &region, const QString &postalCode,
                                       const QString &country, const QString &postOfficeBox,
                                       const QString &extendedAddress,
                                       const QList<vCardParam> &params = QList<vCardParam>());
    // BDAY as yyyy-MM-dd.
    static vCardProperty createBirthday(const QDate &birthday,
                                        const QList<vCardParam> &params = QList<vCardParam>());
    // BDAY as yyyy-MM-ddThh:mm:ssZ. The "Z" says UTC, so the moment is
    // converted to UTC first.
    static vCardProperty createBirthday(const QDateTime &birthday,
                                        const QList<vCardParam> &params = QList<vCardParam>());
    // GEO: latitude and longitude, six significant digits, "." as the point.
    static vCardProperty createGeographicPosition(double latitude, double longitude,
                                                  const QList<vCardParam> &params
                                                  = QList<vCardParam>());
    // N: family name, given name, additional names, prefixes, suffixes.
    static vCardProperty createName(const QString &givenName, const QString &familyName,
                                    const QString &additionalNames, const QString &prefixes,
                                    const QString &suffixes,
                                    const QList<vCardParam> &params = QList<vCardParam>());
    // ORG: the organization, then its units in order.
    static vCardProperty createOrganization(const QString &name, const QStringList &units,
                                            const QList<vCardParam> &params
                                            = QList<vCardParam>());

private:
    QString m_strName;
    QStringList m_lstValues;
    QList<vCardParam> m_lstParams;
};
