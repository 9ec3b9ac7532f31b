#include "data/SymbolCheck.h"

#include <QCoreApplication>

namespace QVBexorData {

namespace {

QString refusal(const QString &symbol, const char *why)
{
    return QCoreApplication::translate("QVBexorData::SymbolCheck",
                                       "The symbol \"%1\" cannot be stored: %2.")
        .arg(SymbolCheck::excerpt(symbol), QCoreApplication::translate("QVBexorData::SymbolCheck", why));
}

} // namespace

bool SymbolCheck::isValid(const QString &symbol, QString *reason)
{
    const char *why = nullptr;
    if (symbol.trimmed().isEmpty())
        why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck", "it is empty");
    else if (symbol.startsWith(QLatin1Char('.')))
        why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck", "it begins with a dot");
    else if (symbol.contains(QLatin1Char('/')) || symbol.contains(QLatin1Char('\\')))
        why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck", "it contains a slash");
    else {
        for (int i = 0; i < symbol.size() && !why; ++i) {
            const QChar c = symbol.at(i);
            if (c.category() == QChar::Other_Control || c.isNull()) {
                why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck",
                                        "it contains a control character");
            } else if (c.isHighSurrogate() && i + 1 < symbol.size()
                       && symbol.at(i + 1).isLowSurrogate()) {
                ++i;
            } else if (c.isSurrogate() || c.category() == QChar::Other_Format) {
                // Half a surrogate pair is no character: the file name would
                // lose it, and two symbols would share one file. Invisible
                // format characters (a byte-order mark, direction marks) make
                // names that look alike, and a leading byte-order mark is
                // dropped when the folder's file names are read back.
                why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck",
                                        "it contains an invisible or broken character");
            }
        }
    }
    // Most file systems hold names of at most 255 bytes; a longer one could
    // not be written, and the import that brought it would lose its bars.
    // Upper case can lengthen a name: "\u0250" takes two bytes, "\u2C6F" three.
    if (!why && (symbol.toUpper() + QStringLiteral(".csv")).toUtf8().size() > MaxFileNameBytes)
        why = QT_TRANSLATE_NOOP("QVBexorData::SymbolCheck", "it is too long");
    if (why && reason)
        *reason = refusal(symbol, why);
    return !why;
}

QString SymbolCheck::excerpt(const QString &text)
{
    if (text.size() <= ExcerptLength)
        return text;
    // A surrogate pair stays whole or goes whole.
    const int cut = text.at(ExcerptLength - 1).isHighSurrogate() ? ExcerptLength - 1 : ExcerptLength;
    return QCoreApplication::translate("QVBexorData::SymbolCheck", "%1 (%2 characters)")
        .arg(text.left(cut) + QChar(0x2026), QString::number(text.size()));
}

QString SymbolCheck::storageFile(const QString &folder, const QString &symbol)
{
    if (!isValid(symbol))
        return QString();
    return folder + symbol.toUpper() + QStringLiteral(".csv");
}

} // namespace QVBexorData
