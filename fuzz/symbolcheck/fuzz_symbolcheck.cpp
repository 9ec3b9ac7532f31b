// A symbol from outside: the bytes are a symbol as it may come from the user
// or a file (the first byte chooses UTF-16, UTF-8 or Latin-1), checked by
// SymbolCheck, the one gate from a symbol to a stored file name.
//
// Must hold on any symbol: it has a file exactly when it is valid, and a
// refusal says why in a short line (the symbol quoted by its first
// characters, SymbolCheck::excerpt); the file is the folder, the symbol in upper case and
// ".csv", with no folder step inside the name and no control character; the
// name survives the trip to the file system's bytes and back, so no two
// symbols that differ in more than letter case share a file.
#include "common/FuzzSupport.h"

#include "data/SymbolCheck.h"

#include <QDir>
#include <QFile>

using QVBexorData::SymbolCheck;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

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
    FUZZ_CHECK(valid == !file.isEmpty(), QStringLiteral("valid %1, file %2").arg(valid).arg(file));
    FUZZ_CHECK(valid == reason.isEmpty(), QStringLiteral("valid %1, reason %2").arg(valid).arg(reason));
    const QString quoted = SymbolCheck::excerpt(symbol);
    FUZZ_CHECK(quoted == symbol
                   || (symbol.size() > SymbolCheck::ExcerptLength
                       && quoted.startsWith(symbol.left(SymbolCheck::ExcerptLength - 1))
                       && quoted.size() <= SymbolCheck::ExcerptLength + 30),
               QStringLiteral("\"%1\" is quoted as \"%2\"").arg(symbol.left(100), quoted));
    FUZZ_CHECK(reason.size() <= 200, QStringLiteral("the refusal is %1 characters long").arg(reason.size()));
    if (!valid)
        return 0;

    const QString name = file.mid(folder.size());
    FUZZ_CHECK(file.startsWith(folder) && name == symbol.toUpper() + QLatin1String(".csv"),
               QStringLiteral("the file of \"%1\" is %2").arg(symbol, file));
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
                   && !name.startsWith(QLatin1Char('.')),
               QStringLiteral("the file name \"%1\"").arg(name));
    FUZZ_CHECK(QDir::cleanPath(file) == QDir::cleanPath(folder + QLatin1Char('/') + name)
                   && QFileInfo(file).absolutePath() == QDir(folder).absolutePath(),
               QStringLiteral("the file %1 leaves the folder").arg(file));
    for (const QChar c : name)
        FUZZ_CHECK(c.category() != QChar::Other_Control && !c.isNull(),
                   QStringLiteral("the file name \"%1\" holds U+%2").arg(name).arg(c.unicode(), 4, 16));
    FUZZ_CHECK(QFile::decodeName(QFile::encodeName(name)) == name,
               QStringLiteral("the file name \"%1\" (%2) does not survive the file system's bytes")
                   .arg(name, QString::fromLatin1(name.toUtf8().toHex(' '))));
    return 0;
}
