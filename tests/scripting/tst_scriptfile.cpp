// Script files: the compressed form byte for byte against zlib itself, the
// reader's refusals of damaged or oversized files, the plain form as UTF-8,
// and the two sample scripts compiled into the program.
#include "support/DialogAnswers.h"
#include "support/FileLimits.h"
#include "support/TestMain.h"

#include "scripting/ScriptFile.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>

#include <zlib.h>

using QVBexorView::ScriptFile;
using QVBexorView::UserIndicator;

namespace {

// Most significant byte first, as in the length field of the compressed file; 3 becomes 00 00 00
// 03.
QByteArray bigEndian(quint32 n)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(n >> 24);
    bytes[1] = char(n >> 16);
    bytes[2] = char(n >> 8);
    bytes[3] = char(n);
    return bytes;
}

// zlib's own one-shot compression at its default level.
QByteArray zlibCompress(const QByteArray &data)
{
    // compressBound gives the largest size compress2 can produce, so the buffer is always big
    // enough; compress2 sets size to the real length, which the buffer is then cut to. An empty
    // result on failure makes any later comparison fail.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(int(size), '\0');
    const int result = compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                                 reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()),
                                 Z_DEFAULT_COMPRESSION);
    if (result != Z_OK)
        return QByteArray();
    out.truncate(int(size));
    return out;
}

QByteArray compressedFile(const QByteArray &text)
{
    // The expected layout: three marker bytes, the length of the text as four big-endian bytes,
    // then zlib's stream; for "abc" the header is the seven bytes ending 00 00 00 03.
    return QByteArray("VZE") + bigEndian(quint32(text.size())) + zlibCompress(text);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY records it and returns from this helper only; the calling test carries
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so it never equals an expected non-empty
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestScriptFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVBexorView::Scripting::install(); }

    void removeSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Only spaces right after a line break are removed: the first line keeps its spaces, a tab
        // stops the stripping ("\t  c" stays), lines of spaces become empty, and a "\r" before the
        // "\n" stays.
        QTest::newRow("indented lines") << "a\n    b\n\t  c\n  d" << "a\nb\n\t  c\nd";
        QTest::newRow("first line keeps its spaces") << "  a\n b" << "  a\nb";
        QTest::newRow("spaces inside a line stay") << "a  b\nc   d" << "a  b\nc   d";
        QTest::newRow("blank indented lines") << "a\n   \n  b" << "a\n\nb";
        QTest::newRow("carriage return clears") << "a\r\n  b" << "a\r\nb";
        QTest::newRow("empty") << "" << "";
    }
    void removeSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ScriptFile::removeSpaces(text), expected);
    }

    void encodeMatchesZlib_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << "abc";
        // Characters above 127 but inside Latin-1 must be written as single bytes, since the
        // expectation is built with toLatin1.
        QTest::newRow("latin1") << QString::fromLatin1("caf\xe9 \xfc\xdf");
        QTest::newRow("long") << QString(5000, QLatin1Char('x')) + "function start() {}";
    }
    void encodeMatchesZlib()
    {
        QFETCH(QString, text);
        // encode must equal zlib's compress2 at the default level byte for byte, which is more
        // than producing bytes that decode.
        const QByteArray expected = compressedFile(text.toLatin1());
        QCOMPARE(ScriptFile::encode(text), expected);
        if (text == QLatin1String("abc"))
            QCOMPARE(ScriptFile::encode(text).left(7), QByteArray("VZE\x00\x00\x00\x03", 7));
        const ScriptFile::Result back = ScriptFile::decode(expected);
        QCOMPARE(back.status, ScriptFile::Ok);
        QVERIFY(back.compressed);
        QCOMPARE(back.text, text);
    }

    void outsideLatin1BecomesQuestionMark()
    {
        // An empty text is the header alone, as the toolkit's compressor makes it.
        QCOMPARE(ScriptFile::encode(QString()), QByteArray("VZE\0\0\0\0", 7));
        // A zero length with no stream after it decodes as Ok with empty text.
        QCOMPARE(ScriptFile::decode(QByteArray("VZE\0\0\0\0", 7)).status, ScriptFile::Ok);
        // The euro sign lies outside Latin-1 and is written as '?', so this text comes back as
        // "a?b".
        QCOMPARE(ScriptFile::decode(ScriptFile::encode(QStringLiteral("a\u20ACb"))).text, QStringLiteral("a?b"));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QByteArray good = compressedFile("var x = 1;");
        // Bytes after the stream and a length field that disagrees with the stream are both
        // tolerated: the text comes from the stream alone.
        QTest::newRow("trailing spaces") << good + QByteArray(20, ' ') << int(ScriptFile::Ok) << "var x = 1;";
        QTest::newRow("trailing garbage") << good + "\x01\x02zz" << int(ScriptFile::Ok) << "var x = 1;";
        QTest::newRow("length field wrong") << QByteArray("VZE") + bigEndian(2) + zlibCompress("var x = 1;")
                                            << int(ScriptFile::Ok) << "var x = 1;";
        // Decoded text stops at the first NUL byte, so "ab\0cd" reads as "ab".
        QTest::newRow("ends at NUL") << compressedFile(QByteArray("ab\0cd", 5)) << int(ScriptFile::Ok) << "ab";
        // A wrong marker gives UnknownFormat; a marker with nothing after it, a cut stream or
        // bytes that are not zlib give BadStream.
        QTest::newRow("no magic") << QByteArray("VZX") + good.mid(3) << int(ScriptFile::UnknownFormat) << "";
        QTest::newRow("magic only") << QByteArray("VZE") << int(ScriptFile::BadStream) << "";
        QTest::newRow("cut stream") << good.left(good.size() - 6) << int(ScriptFile::BadStream) << "";
        QTest::newRow("not zlib") << QByteArray("VZE") + bigEndian(3) + "abcdefgh" << int(ScriptFile::BadStream) << "";
        // A length field over MaxTextLength, here one over it or 0xFFFFFFFF, gives TooLong even
        // without a stream to inflate.
        QTest::newRow("length over the cap")
            << QByteArray("VZE") + bigEndian(ScriptFile::MaxTextLength + 1) + zlibCompress("a") << int(ScriptFile::TooLong)
            << "";
        QTest::newRow("length 4 GiB") << QByteArray("VZE") + bigEndian(0xFFFFFFFFu) << int(ScriptFile::TooLong) << "";
        // The header claims 4 bytes, yet the stream inflates past the cap, so the limit is also
        // enforced on the output that decompression actually produces.
        QTest::newRow("stream longer than the cap")
            << QByteArray("VZE") + bigEndian(4) + zlibCompress(QByteArray(int(ScriptFile::MaxTextLength) + 10, 'a'))
            << int(ScriptFile::TooLong) << "";
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, text);
        const ScriptFile::Result result = ScriptFile::decode(bytes);
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.text, text);
        // compressed is set only when decoding succeeds; every failing row expects it false.
        QCOMPARE(result.compressed, status == ScriptFile::Ok);
    }

    void readByName()
    {
        QTemporaryDir dir;
        const QByteArray compressed = compressedFile("abc");
        writeFile(dir.filePath("Trend.bin"), compressed);
        writeFile(dir.filePath("Trend.BIN"), "plain text");
        // A plain file is read as UTF-8 and stops at the first NUL, so "\0tail" is dropped.
        writeFile(dir.filePath("Utf.js"), QStringLiteral("// \u00e9\u20ac\nvar a;").toUtf8() + QByteArray("\0tail", 5));

        ScriptFile::Result bin = ScriptFile::read(dir.filePath("Trend.bin"));
        QCOMPARE(bin.status, ScriptFile::Ok);
        QVERIFY(bin.compressed);
        QCOMPARE(bin.text, QStringLiteral("abc"));

        // The compressed form is known by its lower-case ending only.
        ScriptFile::Result upper = ScriptFile::read(dir.filePath("Trend.BIN"));
        QCOMPARE(upper.status, ScriptFile::Ok);
        QVERIFY(!upper.compressed);
        QCOMPARE(upper.text, QStringLiteral("plain text"));

        QCOMPARE(ScriptFile::read(dir.filePath("Utf.js")).text, QStringLiteral("// \u00e9\u20ac\nvar a;"));
        // A file that does not exist gives Unreadable.
        QCOMPARE(ScriptFile::read(dir.filePath("Missing.js")).status, ScriptFile::Unreadable);
    }

    void writersRoundTrip()
    {
        QTemporaryDir dir;
        const QString text = QStringLiteral("function start() {\n    output(\"\u00e9\");\n}\n");
        QVERIFY(ScriptFile::writeCompressed(dir.filePath("a.bin"), text));
        // writeCompressed removes indentation before encoding, so the file equals removeSpaces,
        // then Latin-1, then the compressed layout; writePlain keeps the text as it is, in UTF-8,
        // and reads back unchanged.
        QCOMPARE(readFile(dir.filePath("a.bin")), compressedFile(ScriptFile::removeSpaces(text).toLatin1()));
        QVERIFY(ScriptFile::writePlain(dir.filePath("a.js"), text));
        QCOMPARE(readFile(dir.filePath("a.js")), text.toUtf8());
        QCOMPARE(ScriptFile::read(dir.filePath("a.js")).text, text);
        QString error;
        // A failed write returns false and fills the error text it is given.
        QVERIFY(!ScriptFile::writePlain(dir.filePath("no/such/folder/a.js"), text, &error));
        QVERIFY(!error.isEmpty());
    }

    // A script the disk takes only in part never replaces the old one, plain
    // or compressed, under a file-size limit or on a full file system: the
    // old file stays whole and the reason is given.
    void aScriptThatDoesNotFitKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where");
        // Each file name is tried both under a file-size limit and on a full file system; addRow
        // puts the name into the row title.
        for (const char *name : {"Mine.js", "Mine.bin"}) {
            QTest::addRow("%s, ulimit -f 1", name) << name << "limit";
            QTest::addRow("%s, full file system", name) << name << "full";
        }
    }

    void aScriptThatDoesNotFitKeepsTheOldOne()
    {
        QFETCH(QString, name);
        QFETCH(QString, where);

        const QByteArray oldScript = "function start() {}\n";
        // Varied text, so that the compressed form is large too.
        QString text;
        // About 2000 numbered lines, far more than the 1024 passed as the size limit when written
        // plain.
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("var v%1 = %2;\n").arg(i).arg(i * 7919 % 10007);
        // Writes the old script, fills the folder for the full-disk case, then writes the new text
        // over the old file. Reports "written" or "failed: " with the error, a newline and
        // whatever the file then holds; a fixture that cannot be set up reports "no fixture",
        // which fails the final comparison.
        const auto write = [&](const QString &folder) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!TestSupport::writeFile(path, oldScript) || (where == QLatin1String("full") && !TestSupport::fillUp(folder)))
                return QByteArray("no fixture");
            QString error;
            const bool written = name.endsWith(QLatin1String(".bin")) ? ScriptFile::writeCompressed(path, text, &error)
                                                                     : ScriptFile::writePlain(path, text, &error);
            return QByteArray(written ? "written" : "failed: ") + error.toUtf8() + '\n' + TestSupport::readFile(path);
        };
        QTemporaryDir dir;
        const QByteArray said = where == QLatin1String("full")
                                    ? TestSupport::onSmallFileSystem(64 * 1024, write)
                                    : TestSupport::underFileSizeLimit(1024, [&] { return write(dir.path()); }, true);
        // A reply starting with "unavailable" means the environment cannot give this condition,
        // and the row is skipped instead of failed.
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());
        // The reason must be the system text for ENOSPC or EFBIG, and the file must still hold the
        // old script exactly.
        const QString reason = qt_error_string(where == QLatin1String("full") ? ENOSPC : EFBIG);
        QCOMPARE(said, "failed: " + reason.toUtf8() + '\n' + oldScript);
    }

    // A compressed file that gives no script, whatever is wrong with it,
    // shows the box that names it, once per file: every listing of the
    // script folders reads it again. Another damaged file in its place (a
    // new size) is told of again.
    void sourceCodeOfBadBinaryAsks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("other");
        const QByteArray good = compressedFile("abcdef");
        // Each row gives one damaged file and a second damaged file of another size, which must be
        // reported again.
        QTest::newRow("no magic") << QByteArray("not a script") << QByteArray("not a script either");
        QTest::newRow("cut stream") << good.left(12) << good.left(11);
        QTest::newRow("not zlib") << QByteArray("VZE") + bigEndian(6) + "abcdefgh" << QByteArray("VZE") + bigEndian(6) + "abcdefghi";
        QTest::newRow("header cut short") << QByteArray("VZE\0\0", 5) << QByteArray("VZE\0\0\0", 6);
        QTest::newRow("length over the cap") << QByteArray("VZE") + bigEndian(0xFFFFFFFFu)
                                             << QByteArray("VZE") + bigEndian(0xFFFFFFFFu) + "x";
    }
    void sourceCodeOfBadBinaryAsks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, other);
        QTemporaryDir dir;
        writeFile(dir.filePath("Trend.bin"), bytes);
        // asked() records the text of every box shown; two answers are queued for the two boxes
        // expected.
        TestSupport::DialogAnswers answers({0x4000, 0x4000});
        // Every kind of damage is reported with the same text, followed by the file's path in
        // native form.
        const QString told = "Script error: Unknown binary format\n" + QDir::toNativeSeparators(dir.filePath("Trend.bin"));
        bool compressed = true;
        // A failed read returns empty source and sets compressed to false, though it was true
        // before the call.
        QVERIFY(UserIndicator::getSourceCode(dir.path(), "Trend.bin", &compressed).isEmpty());
        QVERIFY(!compressed);
        QCOMPARE(answers.asked(), QStringList{told});
        // Three more reads of the unchanged file show no further box.
        for (int again = 0; again < 3; ++again)
            QVERIFY(UserIndicator::getSourceCode(dir.path(), "Trend.bin", &compressed).isEmpty());
        QCOMPARE(answers.asked(), QStringList{told});

        // The other bytes have another size, so the file counts as new and is reported a second
        // time.
        writeFile(dir.filePath("Trend.bin"), other);
        QVERIFY(UserIndicator::getSourceCode(dir.path(), "Trend.bin", &compressed).isEmpty());
        QCOMPARE(answers.asked(), (QStringList{told, told}));
    }

    void samples_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Moon") << "Moon";
        QTest::newRow("Zodiak") << "Zodiak";
    }
    // The compiled-in samples are our writer's output for the sources beside
    // them, and read back to those sources without their indentation.
    void samples()
    {
        QFETCH(QString, name);
        const QString folder = QStringLiteral(ORVANTA_SOURCE_DIR "/scripting/samples/");
        const QByteArray source = readFile(folder + name + ".js");
        QVERIFY(!source.isEmpty());
        const QByteArray resource = readFile(":/" + name + ".bin");
        // The compiled-in resource must equal the .bin beside the source and also the encoder's
        // output for the de-indented source, byte for byte.
        QCOMPARE(resource, readFile(folder + name + ".bin"));
        QCOMPARE(resource, ScriptFile::encode(ScriptFile::removeSpaces(QString::fromUtf8(source))));

        const ScriptFile::Result read = ScriptFile::read(":/" + name + ".bin");
        QCOMPARE(read.status, ScriptFile::Ok);
        QVERIFY(read.compressed);
        // No line break is followed by a space, so indentation was removed before encoding.
        QVERIFY(!read.text.contains(QRegularExpression("\n ")));
        QVERIFY(read.text.contains("function start()"));
        // The length field holds the text's length.
        const quint32 length = (quint32(uchar(resource.at(3))) << 24) | (quint32(uchar(resource.at(4))) << 16)
                               | (quint32(uchar(resource.at(5))) << 8) | quint32(uchar(resource.at(6)));
        QCOMPARE(length, quint32(read.text.size()));
    }
};

ORVANTA_GUI_TEST_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"
