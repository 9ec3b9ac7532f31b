// A MetaStock MASTER index: the bytes are the file "MASTER" of a data
// folder that also holds "F1.DAT", read by MasterExpert.
//
// Must hold on any file: the entry count never exceeds the whole records
// after the header; each entry's name (16 bytes at most) and symbol (14 at
// most) hold no NUL, the symbol no blank; its price file is "f<n>.dat" in
// the MASTER file's own folder, found under any letter case; entries outside
// the count are empty.
#include "common/FuzzSupport.h"

#include "data/MetaStock.h"

#include <QDir>
#include <QRegularExpression>

using QVBexorData::MasterExpert;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    Fuzz::writeFile(Fuzz::sourceFolder() + QStringLiteral("F1.DAT"), QByteArray(28, '\0'));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = QDir(Fuzz::sourceFolder()).absolutePath();
    const QString path = folder + QStringLiteral("/MASTER");
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    const MasterExpert master(path);

    const int count = master.count();
    const int records = int(size) / MasterExpert::recordSize;
    FUZZ_CHECK(records == 0 ? count == -1 : count >= 0 && count <= records - 1,
               QStringLiteral("%1 entries in %2 bytes").arg(count).arg(size));
    static const QRegularExpression fileForm(QStringLiteral("^f([0-9]{1,3})\\.dat$"));
    for (int i = 0; i < count; ++i) {
        const QString name = master.name(i);
        const QString symbol = master.symbol(i);
        FUZZ_CHECK(name.size() <= 16 && !name.contains(QChar(0)), QStringLiteral("name ") + name);
        FUZZ_CHECK(symbol.size() <= 14 && !symbol.contains(QChar(0))
                       && !symbol.contains(QLatin1Char(' ')),
                   QStringLiteral("symbol ") + symbol);
        const QString file = master.fileName(i);
        const QRegularExpressionMatch m = fileForm.match(file);
        FUZZ_CHECK(m.hasMatch() && m.captured(1).toInt() == uchar(data[MasterExpert::recordSize * (i + 1)]),
                   QStringLiteral("price file ") + file);
        const QString price = master.filePathAndName(i);
        const QString expected =
            folder + QLatin1Char('/') + (file == QLatin1String("f1.dat") ? QStringLiteral("F1.DAT") : file);
        FUZZ_CHECK(price == expected, QStringLiteral("price file path %1, not %2").arg(price, expected));
    }
    for (int i : {-1, count, count + 1, 65536})
        FUZZ_CHECK(master.name(i).isEmpty() && master.symbol(i).isEmpty()
                       && master.fileName(i).isEmpty() && master.filePathAndName(i).isEmpty(),
                   QStringLiteral("entry %1 outside the count is not empty").arg(i));
    return 0;
}
