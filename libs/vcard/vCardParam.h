// vCardParam: one parameter of a vCard property (a TYPE, ENCODING or
// CHARSET parameter, or a bare word), with its text in versions 2.1 and 3.0
// and the parser of a parameter text.
//
// vCardVersion selects the text version every writer of the vCard classes
// produces; any other number makes a writer return empty text. Its type is
// fixed to int, so that any int converts to a defined vCardVersion which
// the writers can then refuse.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

enum vCardVersion : int { Version21 = 0, Version30 = 1 };

class vCardParam
{
public:
    enum vCardParamGroup { TypeGroup = 0, EncodingGroup = 1, CharsetGroup = 2, NoGroup = 3 };

    vCardParam() = default;
    vCardParam(const QString &value, vCardParamGroup group = NoGroup);

    vCardParamGroup group() const { return m_group; }
    QString value() const { return m_strValue; }
    // A parameter is valid when its value is not empty, whatever its group.
    bool isValid() const { return !m_strValue.isEmpty(); }

    // Same group and the same value, compared case-sensitively.
    bool operator==(const vCardParam &other) const;
    bool operator!=(const vCardParam &other) const { return !(*this == other); }

    // The text of this parameter in upper case: a TYPE value stands alone
    // in 2.1 (unless it is empty or begins with a keyword, which would read
    // back as another parameter) and as TYPE=value in 3.0; ENCODING and
    // CHARSET always carry their keyword; a bare word stands alone.
    QByteArray toByteArray(vCardVersion version = Version30) const;
    // The text of a parameter list, joined by ";". In 3.0 all TYPE values
    // come first as one TYPE=a,b entry, then bare words, charsets and
    // encodings, each group in list order.
    static QByteArray toByteArray(QList<vCardParam> params, vCardVersion version = Version30);
    // The parameters of a parameter text such as "TYPE=HOME,WORK;PREF", in
    // order. Keywords are recognised in any case; whatever is not a
    // keyword becomes a bare word. The same rules hold for both versions.
    static QList<vCardParam> fromByteArray(const QByteArray &bytes);

private:
    vCardParamGroup m_group = NoGroup;
    QString m_strValue;
};
