// Parameters: their text in either version and the parameter parser.

#include "vcard/vCardParam.h"

#include "vcard/vCardText.h"

#include <QStringList>

vCardParam::vCardParam(const QString &value, vCardParamGroup group)
    : m_group(group), m_strValue(value)
{
}

bool vCardParam::operator==(const vCardParam &other) const
{
    return m_group == other.m_group && m_strValue == other.m_strValue;
}

namespace {

QString keywordOf(vCardParam::vCardParamGroup group)
{
    switch (group) {
    case vCardParam::TypeGroup:
        return QStringLiteral("TYPE");
    case vCardParam::EncodingGroup:
        return QStringLiteral("ENCODING");
    case vCardParam::CharsetGroup:
        return QStringLiteral("CHARSET");
    case vCardParam::NoGroup:
        break;
    }
    return QString();
}

QString keywordForm(const vCardParam &param)
{
    return QStringLiteral("%1=%2").arg(keywordOf(param.group()), param.value());
}

bool knownVersion(vCardVersion version)
{
    return version == Version21 || version == Version30;
}

// Whether a 2.1 TYPE value may stand alone. Alone, an empty value would be
// no parameter at all, one that begins with a keyword ("typex") would be
// read back as that keyword's parameter, and QUOTED-PRINTABLE as the
// encoding: such values keep "TYPE=".
bool typeMayStandAlone(const QString &value)
{
    // Upper-cased first, as it is written ("charſet" is written CHARSET).
    const QString written = value.toUpper();
    if (written.isEmpty() || written == QLatin1String("QUOTED-PRINTABLE"))
        return false;
    for (const char *keyword : {"TYPE", "ENCODING", "CHARSET"})
        if (written.startsWith(QLatin1String(keyword), Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace

QByteArray vCardParam::toByteArray(vCardVersion version) const
{
    if (!knownVersion(version))
        return QByteArray();
    const bool bare = m_group == NoGroup
        || (m_group == TypeGroup && version == Version21 && typeMayStandAlone(m_strValue));
    return vCardText::upperUtf8(bare ? m_strValue : keywordForm(*this));
}

QByteArray vCardParam::toByteArray(QList<vCardParam> params, vCardVersion version)
{
    QStringList entries;
    if (version == Version21) {
        for (const vCardParam &param : params)
            entries << QString::fromUtf8(param.toByteArray(Version21));
    } else if (version == Version30) {
        QStringList types, bare, charsets, encodings;
        for (const vCardParam &param : params) {
            switch (param.group()) {
            case TypeGroup:
                types << param.value();
                break;
            case NoGroup:
                bare << param.value();
                break;
            case CharsetGroup:
                charsets << keywordForm(param);
                break;
            case EncodingGroup:
                encodings << keywordForm(param);
                break;
            }
        }
        if (!types.isEmpty())
            entries << QStringLiteral("TYPE=") + types.join(QLatin1Char(','));
        entries << bare << charsets << encodings;
    }
    return vCardText::upperUtf8(entries.join(QLatin1Char(';')));
}

namespace {

// The value of a piece that begins with `keyword`: what follows the
// keyword and the one character after it, which should be "=" and is
// dropped whatever it is. A piece made of the keyword alone is its own
// value.
QString afterKeyword(const QString &piece, int keywordLength)
{
    if (piece.size() == keywordLength)
        return piece;
    return piece.mid(keywordLength + 1).trimmed();
}

} // namespace

QList<vCardParam> vCardParam::fromByteArray(const QByteArray &bytes)
{
    // Up to the first zero byte. Blanks around a parameter or a value are
    // no part of it: the writers join parameters without them, and a
    // content line loses its leading blanks when read.
    const QString text = QString::fromUtf8(bytes.constData()).simplified();
    QList<vCardParam> params;
    const QStringList pieces = text.split(QLatin1Char(';'));
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        if (piece.startsWith(QLatin1String("TYPE"), Qt::CaseInsensitive)) {
            const QStringList types = afterKeyword(piece, 4).split(QLatin1Char(','));
            for (const QString &type : types)
                params << vCardParam(type.trimmed(), TypeGroup);
        } else if (piece.startsWith(QLatin1String("ENCODING"), Qt::CaseInsensitive)) {
            params << vCardParam(afterKeyword(piece, 8), EncodingGroup);
        } else if (piece.startsWith(QLatin1String("CHARSET"), Qt::CaseInsensitive)) {
            params << vCardParam(afterKeyword(piece, 7), CharsetGroup);
        } else {
            params << vCardParam(piece, NoGroup);
        }
    }
    return params;
}
