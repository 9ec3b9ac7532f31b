// A symbol from outside: the bytes are a symbol as it may come from the user
// or a file (the first byte chooses UTF-16, UTF-8 or Latin-1), checked by
// SymbolCheck, the one gate from a symbol to a stored file name.
//
// The verdict is held against the rule as the conventions state it, read
// here from the symbol's characters: the empty or blank symbol, a leading
// ".", "/", "\\", NUL and other control characters are refused; a short
// symbol of visible characters (no control, format or half-surrogate
// character) is taken. Between the two (invisible characters, long names)
// the gate may go either way, but what it takes must still make a sound
// file name.
//
// Must hold on any symbol: a refused one has no file and a reason that
// quotes its first characters (SymbolCheck::excerpt, which keeps a long
// symbol out of the message); a taken one has a file in the folder, not
// below it, whose name is the symbol with ".csv", its ASCII letters raised
// (so that "aapl" and "AAPL" share "AAPL.csv"), that fits the file
// system's 255 bytes, holds no folder step and no control character, and
// survives the trip to the file system's bytes and back, so that no two
// symbols that differ in more than letter case share a file.
#include "common/FuzzSupport.h"

#include "data/SymbolCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using QVBexorData::SymbolCheck;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

enum class Verdict { Refused, Taken, Either };

// The rule of the conventions, from the symbol's UTF-16 units and code
// points.
Verdict expectedVerdict(const QString &symbol)
{
    bool blank = true;
    for (const QChar c : symbol)
        blank = blank && c.isSpace();
    if (blank || symbol.startsWith(QLatin1Char('.')))
        return Verdict::Refused;
    for (const QChar c : symbol) {
        const ushort unit = c.unicode();
        if (unit == '/' || unit == '\\' || unit < 0x20 || (unit >= 0x7f && unit <= 0x9f))
            return Verdict::Refused;
    }
    // Each unit raises to at most three characters of at most three UTF-8
    // bytes: 20 units and ".csv" stay within 255 bytes.
    if (symbol.size() > 20)
        return Verdict::Either;
    // Half a surrogate pair does not survive the trip through UTF-8.
    if (QString::fromUtf8(symbol.toUtf8()) != symbol)
        return Verdict::Either;
    for (const uint point : symbol.toUcs4()) {
        if (QChar::category(point) == QChar::Other_Format)
            return Verdict::Either;
    }
    return Verdict::Taken;
}

bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

// `text` with its lower-case ASCII letters raised and, with `lowerToo`, its
// upper-case ones lowered; every other character as it was.
QString asciiRecased(const QString &text, bool lowerToo)
{
    QString recased = text;
    for (QChar &c : recased) {
        const ushort unit = c.unicode();
        if (unit >= 'a' && unit <= 'z')
            c = QChar(unit - 'a' + 'A');
        else if (lowerToo && unit >= 'A' && unit <= 'Z')
            c = QChar(unit - 'A' + 'a');
    }
    return recased;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = Fuzz::bytes(data + 1, size - 1);
    QString symbol;
    switch (data[0] % 3) {
    case 0:
        symbol = QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
        break;
    case 1:
        symbol = QString::fromUtf8(bytes);
        break;
    default:
        symbol = QString::fromLatin1(bytes);
        break;
    }

    const QString folder = Fuzz::storageFolder();
    QString reason;
    const bool valid = SymbolCheck::isValid(symbol, &reason);
    const QString file = SymbolCheck::storageFile(folder, symbol);
    const Verdict verdict = expectedVerdict(symbol);
    FUZZ_CHECK(verdict != Verdict::Refused || (!valid && file.isEmpty()),
               QStringLiteral("\"%1\" is taken as %2, against the rule").arg(symbol.left(100), file));
    FUZZ_CHECK(verdict != Verdict::Taken || (valid && !file.isEmpty()),
               QStringLiteral("\"%1\" is refused against the rule: %2").arg(symbol.left(100), reason));
    const QString quoted = SymbolCheck::excerpt(symbol);
    FUZZ_CHECK(quoted == symbol
                   || (symbol.size() > SymbolCheck::ExcerptLength
                       && quoted.startsWith(symbol.left(SymbolCheck::ExcerptLength - 1))
                       && quoted.size() <= SymbolCheck::ExcerptLength + 30),
               QStringLiteral("\"%1\" is quoted as \"%2\"").arg(symbol.left(100), quoted));
    if (!valid) {
        FUZZ_CHECK(file.isEmpty(), QStringLiteral("the refused \"%1\" has the file %2").arg(symbol.left(100), file));
        FUZZ_CHECK(reason.contains(QLatin1Char('"') + symbol.left(SymbolCheck::ExcerptLength - 1)),
                   QStringLiteral("the refusal of \"%1\" does not quote it: %2").arg(symbol.left(100), reason));
        return 0;
    }
    FUZZ_CHECK(!file.isEmpty() && reason.isEmpty(),
               QStringLiteral("the taken \"%1\" has the file \"%2\" and the reason \"%3\"")
                   .arg(symbol.left(100), file, reason));

    const QString name = file.mid(folder.size());
    FUZZ_CHECK(file.startsWith(folder) && name.endsWith(QLatin1String(".csv")),
               QStringLiteral("the file of \"%1\" is %2").arg(symbol, file));
    const QString stem = name.left(name.size() - 4);
    FUZZ_CHECK(!isAscii(symbol) || stem == asciiRecased(symbol, false),
               QStringLiteral("the file of \"%1\" is named \"%2\"").arg(symbol, name));
    FUZZ_CHECK(SymbolCheck::storageFile(folder, asciiRecased(symbol, true)) == file,
               QStringLiteral("\"%1\" and \"%2\" have different files")
                   .arg(symbol, asciiRecased(symbol, true)));
    FUZZ_CHECK(QFile::encodeName(name).size() <= SymbolCheck::MaxFileNameBytes,
               QStringLiteral("the file name of \"%1\" takes %2 bytes")
                   .arg(symbol.left(100))
                   .arg(QFile::encodeName(name).size()));
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
                   && !name.startsWith(QLatin1Char('.')),
               QStringLiteral("the file name \"%1\"").arg(name));
    FUZZ_CHECK(QDir::cleanPath(file) == QDir::cleanPath(folder + QLatin1Char('/') + name)
                   && QFileInfo(file).absolutePath() == QDir(folder).absolutePath(),
               QStringLiteral("the file %1 leaves the folder").arg(file));
    for (const QChar c : name)
        FUZZ_CHECK(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f),
                   QStringLiteral("the file name \"%1\" holds U+%2").arg(name).arg(c.unicode(), 4, 16));
    FUZZ_CHECK(QFile::decodeName(QFile::encodeName(name)) == name,
               QStringLiteral("the file name \"%1\" (%2) does not survive the file system's bytes")
                   .arg(name, QString::fromLatin1(name.toUtf8().toHex(' '))));
    return 0;
}
