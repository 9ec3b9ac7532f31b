// A compressed script file: the bytes are a "*.bin" file, decoded as the
// script layer reads one.
//
// Must hold on any input: a file is refused unless it starts with the
// magic; a text read is never longer than the cap, holds no NUL and is
// Latin-1; the text written back by the writer reads back to itself; and
// the same bytes read through a file give the same result as in memory.
#include "common/FuzzSupport.h"

#include "scripting/ScriptFile.h"

#include <QDir>

using QVBexorView::ScriptFile;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const ScriptFile::Result result = ScriptFile::decode(input);
    if (!input.startsWith("VZE"))
        FUZZ_CHECK(result.status == ScriptFile::UnknownFormat, QString::number(result.status));
    if (result.status != ScriptFile::Ok) {
        FUZZ_CHECK(result.text.isEmpty(), result.text.left(40));
        FUZZ_CHECK(!result.compressed, QString());
    } else {
        FUZZ_CHECK(result.compressed, QString());
        FUZZ_CHECK(quint32(result.text.size()) <= ScriptFile::MaxTextLength, QString::number(result.text.size()));
        FUZZ_CHECK(!result.text.contains(QChar(0)), QString());
        const ScriptFile::Result again = ScriptFile::decode(ScriptFile::encode(result.text));
        FUZZ_CHECK(again.status == ScriptFile::Ok && again.text == result.text, result.text.left(40));
    }

    const QString path = Fuzz::sourceFolder() + QStringLiteral("Fuzz.bin");
    Fuzz::writeFile(path, input);
    const ScriptFile::Result fromFile = ScriptFile::read(path);
    FUZZ_CHECK(fromFile.status == result.status && fromFile.text == result.text,
               QStringLiteral("%1 against %2").arg(fromFile.status).arg(result.status));
    return 0;
}
