// A symbol list file from outside: any bytes, read as the browser reads a
// "*.sym" file or its last list.
//
// Must hold on any file: reading never fails on content; the entries are
// the whole text split at every ";", so there is one more entry than
// separators and no entry holds ";"; every non-empty entry is either usable
// or set aside, none lost; a list written back and read again is the same
// list, and writing it gives exactly the bytes the reader took (when those
// bytes were valid UTF-8).
#include "common/FuzzSupport.h"

#include "browser/SymbolListFile.h"

#include <QDir>

using QVBexorBrowser::SymbolListFile;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString path = Fuzz::sourceFolder() + QStringLiteral("list.sym");
    Fuzz::writeFile(path, bytes);

    QStringList symbols;
    QString error;
    FUZZ_CHECK(SymbolListFile::read(path, &symbols, &error), error);
    FUZZ_CHECK(symbols == SymbolListFile::parse(bytes), QStringLiteral("the file and the bytes read apart"));

    const QByteArray &text = bytes;
    FUZZ_CHECK(symbols.size() == QString::fromUtf8(text.constData(), text.size()).count(QLatin1Char(';')) + 1,
               QStringLiteral("%1 entries").arg(symbols.size()));
    for (const QString &symbol : qAsConst(symbols))
        FUZZ_CHECK(!symbol.contains(QLatin1Char(';')), symbol);

    QStringList usable;
    QStringList refused;
    SymbolListFile::split(symbols, &usable, &refused);
    FUZZ_CHECK(usable.size() + refused.size() + symbols.count(QString()) == symbols.size(),
               QStringLiteral("an entry went missing"));
    for (const QString &symbol : qAsConst(usable))
        FUZZ_CHECK(!symbol.contains(QChar(0)), symbol);

    const QString copy = Fuzz::sourceFolder() + QStringLiteral("copy.sym");
    FUZZ_CHECK(SymbolListFile::write(copy, symbols, &error), error);
    QStringList again;
    FUZZ_CHECK(SymbolListFile::read(copy, &again, &error), error);
    FUZZ_CHECK(again == symbols, QStringLiteral("a written list reads back otherwise"));
    if (QString::fromUtf8(text.constData(), text.size()).toUtf8() == text)
        FUZZ_CHECK(Fuzz::readFile(copy) == text, QStringLiteral("written bytes differ"));
    return 0;
}
