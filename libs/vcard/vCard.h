// vCard: one electronic business card, an ordered list of properties, with
// the card text (BEGIN, VERSION and END around the content lines), the
// reader that takes every card out of a text, and card files.
//
// A card holds no VERSION property of its own: the writer makes the VERSION
// line from the version asked for, and the reader skips VERSION lines. The
// reader is forgiving: it unfolds continuation lines of PHOTO properties,
// strips group prefixes of the form itemN. in any letter case, and skips
// what it cannot use.
// Each card's values are unescaped as its VERSION line says: 2.1 or, for
// any other version or none, 3.0.
#pragma once

#include "vcard/vCardProperty.h"

#include <QByteArray>
#include <QList>
#include <QString>

class vCard
{
public:
    vCard() = default;
    explicit vCard(const QList<vCardProperty> &properties);
    vCard(const vCard &other) = default;
    vCard &operator=(const vCard &other) = default;
    virtual ~vCard() = default;

    QList<vCardProperty> properties() const { return m_lstProperties; }
    void addProperty(const vCardProperty &property);
    void addProperties(const QList<vCardProperty> &properties);

    // The first property with this name (case-sensitive) whose parameters
    // match: exactly the given list in its order, or, inclusive, every
    // given parameter among the property's. A default property when none
    // matches.
    vCardProperty property(const QString &name,
                           const QList<vCardParam> &params = QList<vCardParam>(),
                           bool strict = false) const;
    bool contains(const QString &name, const QList<vCardParam> &params = QList<vCardParam>(),
                  bool strict = false) const;
    // True when a held property has the same name and values.
    bool contains(const vCardProperty &property) const;

    // At least one property, and all of them valid.
    bool isValid() const;
    int count() const { return m_lstProperties.size(); }

    // The card text, lines joined by LF with none after END:VCARD, as UTF-8.
    // Validity is not checked. Empty for an unknown version.
    QByteArray toByteArray(vCardVersion version = Version30) const;
    // Writes the card text for version 2.1, replacing the file whole; false
    // when the file could not be written.
    bool saveToFile(const QString &fileName) const;

    // Every card of a text, in order; lines outside cards and cards that
    // are never closed are dropped. CR LF line ends read like LF, and a line
    // ends at a zero byte. BEGIN, END and VERSION lines are found in any
    // letter case.
    static QList<vCard> fromByteArray(const QByteArray &bytes);
    // Every card of a file; empty when it cannot be read.
    static QList<vCard> fromFile(const QString &fileName);

private:
    QList<vCardProperty> m_lstProperties;
};
