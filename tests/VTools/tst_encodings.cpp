// The small tools: the e-mail expression, UTF-16 bytes, Base64, the zlib
// stream, the printable call stack and the three-valued flag.

#include "support/TestMain.h"

#include "VTools/Base64.h"
#include "VTools/PhpCompress.h"
#include "VTools/QByteArrayExtensions.h"
#include "VTools/RegExps.h"
#include "VTools/SysInfo.h"
#include "VTools/Tristate.h"

#include <cstring>
#include <random>
#include <zlib.h>

using VTools::Base64;
using VTools::QByteArrayExtensions;
using VTools::Tristate;

namespace {

// Inflates a zlib stream with zlib itself; null when zlib refuses it.
QByteArray inflateWithZlib(const QByteArray &stream, int expectedSize)
{
    // The buffer gets at least one byte so that an expected size of zero still gives uncompress a
    // real destination; length goes in as that capacity and comes back as the number of bytes
    // written.
    QByteArray out(std::max(expectedSize, 1), '\0');
    uLongf length = uLongf(out.size());
    // Any result but Z_OK gives an empty array, including Z_BUF_ERROR when the stream inflates to
    // more than expectedSize bytes, so output longer than the original fails the comparison
    // instead of being cut to fit.
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                   reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size()))
        != Z_OK)
        return QByteArray();
    out.resize(int(length));
    return out;
}

} // namespace

class TestEncodings : public QObject
{
    Q_OBJECT

private slots:
    void emailExpression_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("shortest with letters") << "a@b.cd" << true;
        QTest::newRow("digits at the end") << "a@b.123" << true;
        QTest::newRow("usual address") << "first.last-x_y@mail.example.com" << true;
        QTest::newRow("capitals") << "A@B.DE" << true;
        QTest::newRow("no dot after @") << "a@bcd" << false;
        QTest::newRow("one-letter ending") << "a@b.c" << false;
        QTest::newRow("five-letter ending") << "a@b.abcde" << false;
        QTest::newRow("four digits") << "a@b.1234" << false;
        QTest::newRow("blank in local part") << "a b@c.de" << false;
        QTest::newRow("empty local part") << "@b.cd" << false;
        QTest::newRow("trailing dot") << "a@b.cd." << false;
    }

    void emailExpression()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QRegExp expression = VTools::RegExps::email();
        QCOMPARE(expression.exactMatch(text), matches);
    }

    void emailExpressionForm()
    {
        const QRegExp expression = VTools::RegExps::email();
        // The pattern is pinned character for character, so a change to the expression shows up
        // here even if every row of the match table still passes.
        QCOMPARE(expression.pattern(),
                 QString("([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_.-])+\\.([a-zA-Z]{2,4}|[0-9]{1,3})"));
        QCOMPARE(expression.pattern().size(), 65);
        QCOMPARE(expression.caseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(expression.patternSyntax(), QRegExp::RegExp);
    }

    void utf16BigEndianBytes()
    {
        // Each character becomes two bytes, high byte first: 'A' is 0x0041 and gives 00 41.
        QCOMPARE(QByteArrayExtensions::convertFromQString("AB"), QByteArray("\x00\x41\x00\x42", 4));
        QCOMPARE(QByteArrayExtensions::convertFromQString(""), QByteArray());
        QCOMPARE(QByteArrayExtensions::convertToQString(QByteArray("\x00\x41\x00\x42", 4)), QString("AB"));
        // A lone trailing byte is not dropped: 0x42 becomes the high byte of a last character
        // whose low byte is zero, giving U+4200 after 'A'.
        QCOMPARE(QByteArrayExtensions::convertToQString(QByteArray("\x00\x41\x42", 3)),
                 QString("A") + QChar(0x4200));
        // Characters beyond Latin-1 and a surrogate pair survive the round trip.
        const QString text = QString::fromUtf8("Grüße €\xF0\x9F\x98\x80");
        const QByteArray bytes = QByteArrayExtensions::convertFromQString(text);
        // The third character, 'ü' (U+00FC), sits at index 2 and so at bytes 4 and 5, which shows
        // that a Latin-1 letter keeps a zero high byte.
        QCOMPARE(bytes.mid(4, 2), QByteArray("\x00\xfc", 2));
        // QString counts UTF-16 code units and the emoji takes two of them, so two bytes per unit
        // accounts for every byte.
        QCOMPARE(bytes.size(), text.size() * 2);
        QCOMPARE(QByteArrayExtensions::convertToQString(bytes), text);
    }

    // The test vectors of RFC 4648, section 10.
    void base64OfBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("f") << QByteArray("f") << "Zg==";
        QTest::newRow("fo") << QByteArray("fo") << "Zm8=";
        QTest::newRow("foo") << QByteArray("foo") << "Zm9v";
        QTest::newRow("foob") << QByteArray("foob") << "Zm9vYg==";
        QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE=";
        QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
        QTest::newRow("abc") << QByteArray("abc") << "YWJj";
        // Three bytes give four characters with no padding; the zero byte lies inside the explicit
        // length, so the coder must go by size and not stop at a terminator.
        QTest::newRow("all of +/ and a zero byte") << QByteArray("\xfb\xff\x00", 3) << "+/8A";
    }

    void base64OfBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Base64::codeQByteArray(bytes), text);
        QCOMPARE(Base64::decodeQByteArray(text), bytes);
    }

    void base64OfStrings()
    {
        // A QString is coded through its UTF-16 big-endian bytes, so "A" becomes 00 41, and that
        // pair gives "AEE=".
        QCOMPARE(Base64::codeQString("A"), QString("AEE="));
        QCOMPARE(Base64::decodeQString("AEE="), QString("A"));
        const QString text = QString::fromUtf8("Orvanta: Ä ö € \xF0\x9F\x98\x80");
        QCOMPARE(Base64::decodeQString(Base64::codeQString(text)), text);
        // Text that is not Base64 is decoded as far as it goes, without a fault.
        Base64::decodeQByteArray(QString::fromUtf8("*** not base64 ÿ ***"));
    }

    void compressedStreamInflatesWithZlib_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("text") << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n").repeated(50);
        // 100000 bytes drawn from only seven values compress well yet stay irregular; the fixed
        // seed 7 makes the row the same on every run.
        QByteArray noise(100000, '\0');
        std::mt19937 random(7);
        for (char &c : noise)
            c = char(random() % 7);
        QTest::newRow("100 kB of noise") << noise;
    }

    void compressedStreamInflatesWithZlib()
    {
        QFETCH(QByteArray, data);
        const QByteArray stream = phpCompress(data);
        // A zlib stream has a two-byte header and a four-byte Adler-32 check, so more than six
        // bytes means some deflate data lies between them.
        QVERIFY(stream.size() > 6);
        // Header of a zlib stream at the highest compression level.
        QCOMPARE(uchar(stream.at(0)), uchar(0x78));
        QCOMPARE(uchar(stream.at(1)), uchar(0xda));
        // Inflating with zlib's own uncompress back to the exact original shows the output is a
        // standard zlib stream, not only one this project can read back.
        QCOMPARE(inflateWithZlib(stream, data.size()), data);
    }

    void compressingNothingGivesNothing()
    {
        // Empty input gives an empty array, not a header and a check around no data.
        QCOMPARE(phpCompress(QByteArray()), QByteArray());
    }

    void stackTraceAsText()
    {
        const QString trace = VTools::SysInfo::stackTrace(0, 0);
        const QStringList lines = trace.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 3);
        // Frame 1 is the text form's own frame; frame 0 is left out.
        QVERIFY2(lines.first().startsWith("1 "), qPrintable(trace));
        QVERIFY2(lines.first().contains("SysInfo") && lines.first().contains("stackTrace"),
                 qPrintable(trace));
        // The trace carries symbol names with offsets, and main must be among them.
        QVERIFY2(trace.contains("(main+"), qPrintable(trace));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(lines.at(i).startsWith(QString::number(i + 1) + ' '));
        QVERIFY(trace.endsWith('\n'));

        // A second argument of 1 moves the first number from 1 to 2, so one more frame is left out
        // at the top.
        QVERIFY(VTools::SysInfo::stackTrace(0, 1).startsWith("2 "));
        QCOMPARE(VTools::SysInfo::stackTrace(2, 0).count('\n'), 1);
        // Skipping 50 frames of a stack this shallow leaves nothing, and the result is an empty
        // string, not a lone newline.
        QCOMPARE(VTools::SysInfo::stackTrace(3, 50), QString());
        // Even when 500 are asked for, no more than 99 newline-ended lines come back.
        QVERIFY(VTools::SysInfo::stackTrace(500, 0).count('\n') <= 99);
    }

    void stackTraceIntoASmallBuffer()
    {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        // The buffer is pre-filled with 'x' so any byte the call leaves alone can be seen; unlike
        // the text form, this form starts at frame 0.
        VTools::SysInfo::stackTrace(buffer, 10, 0, 0);
        // The first line is cut at the buffer's end and zero-terminated.
        QCOMPARE(std::strlen(buffer), size_t(9));
        QVERIFY(QByteArray(buffer).startsWith("0 "));
        // buffer[10] still holding 'x' shows that nothing is written past the given size.
        QCOMPARE(buffer[10], 'x');

        std::memset(buffer, 'x', sizeof buffer);
        VTools::SysInfo::stackTrace(buffer, sizeof buffer, 0, 1000);
        // When every frame is skipped nothing is written at all, not even a terminator, so
        // buffer[0] keeps its 'x'.
        QCOMPARE(buffer[0], 'x');
    }

    void tristate()
    {
        QVERIFY(Tristate(true) == Tristate(Tristate::True));
        QVERIFY(Tristate(false) == Tristate(Tristate::False));
        QVERIFY(Tristate(Tristate::Undefined) != Tristate(false));

        bool ok = true;
        // Undefined converts to false and clears the flag, so the flag is the only way to tell
        // Undefined from False.
        QCOMPARE(Tristate(Tristate::Undefined).toBool(&ok), false);
        QCOMPARE(ok, false);
        ok = true;
        QCOMPARE(Tristate(Tristate::False).toBool(&ok), false);
        QCOMPARE(ok, true);
        QCOMPARE(Tristate(Tristate::True).toBool(&ok), true);
        QCOMPARE(ok, true);
        // A null flag pointer is accepted.
        QCOMPARE(Tristate(Tristate::Undefined).toBool(nullptr), false);
        QCOMPARE(Tristate(Tristate::True).toBool(), true);

        Tristate t(Tristate::Undefined);
        t = true;
        QCOMPARE(t.value(), Tristate::True);
        // The copy holds its own value: changing t afterwards leaves u at True.
        Tristate u(t);
        t = false;
        QCOMPARE(u.value(), Tristate::True);
        // The numeric value of Undefined is pinned at 1000, so an integer stored for it keeps its
        // meaning.
        QCOMPARE(int(Tristate::Undefined), 1000);
    }
};

ORVANTA_TEST_MAIN(TestEncodings)
#include "tst_encodings.moc"
