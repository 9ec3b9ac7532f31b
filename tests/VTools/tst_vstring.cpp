// The tool library's byte string.

#include "support/TestMain.h"

#include "VTools/VString.h"

#include <QDir>
#include <QFile>

#include <sstream>

namespace {

// Copies exactly length() bytes from data(). Embedded zero bytes survive, and a missing terminator
// does no harm.
QByteArray bytes(const VString &s)
{
    return QByteArray(s.data(), int(s.length()));
}

// Builds the string from a byte count instead of a C string, so zero bytes and high bytes go in
// unchanged.
VString raw(const QByteArray &b)
{
    return VTools::VStringWrap(b.constData(), ulong(b.size()));
}

} // namespace

class TestVString : public QObject
{
    Q_OBJECT

private slots:
    void lengthAndNoTerminator()
    {
        VString s("abc");
        QCOMPARE(s.length(), 3u);
        QVERIFY(!s.isEmpty());
        QVERIFY(VString().isEmpty());
        // A default string holds no buffer at all, not an empty one.
        QVERIFY(VString().data() == nullptr);
        // c_str must yield terminated text, and the next check shows that this leaves length() at
        // 3.
        QCOMPARE(QByteArray(s.c_str()), QByteArray("abc"));
        QCOMPARE(s.length(), 3u);
    }

    // The count rises by one per live string: a and b make it +2, and c makes it +3. Anything that
    // a + b or getObjectID creates along the way must be gone by the next check, and leaving the
    // block must restore the starting value.
    void counterFollowsLiveStrings()
    {
        const VString probe;
        const int before = probe.getCounter();
        {
            VString a("x");
            VString b(a);
            QCOMPARE(a.getCounter(), before + 2);
            VString c = a + b;
            QCOMPARE(a.getCounter(), before + 3);
            a.getObjectID();
            QCOMPARE(a.getCounter(), before + 3);
        }
        QCOMPARE(probe.getCounter(), before);
    }

    void ordering_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<bool>("less");
        QTest::addColumn<bool>("greater");
        QTest::newRow("abc<abd") << QByteArray("abc") << QByteArray("abd") << true << false;
        QTest::newRow("prefix is less") << QByteArray("ab") << QByteArray("abc") << true << false;
        QTest::newRow("equal") << QByteArray("abc") << QByteArray("abc") << false << false;
        // The expected order matches comparing bytes as signed char: 0xE9 reads as −23, below 'a'
        // at 97.
        QTest::newRow("high byte sorts first") << QByteArray("\xe9") << QByteArray("a") << true
                                               << false;
        // An empty string sorts before any non-empty one, just as a prefix does.
        QTest::newRow("empty vs a") << QByteArray() << QByteArray("a") << true << false;
        QTest::newRow("b>a") << QByteArray("b") << QByteArray("a") << false << true;
    }

    void ordering()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        QFETCH(bool, less);
        QFETCH(bool, greater);
        const VString l = raw(left), r = raw(right);
        QCOMPARE(l < r, less);
        QCOMPARE(l > r, greater);
        // All six operators are checked against the two expected flags, so they must agree with
        // each other.
        QCOMPARE(l == r, !less && !greater);
        QCOMPARE(l <= r, less || l == r);
        QCOMPARE(l >= r, greater || l == r);
        QCOMPARE(l != r, less || greater);
    }

    void caseChangeTouchesAsciiOnly()
    {
        // Only ASCII letters change case. The digit and the high byte 0xE9 come back unchanged.
        VString s = raw("aZ9\xe9");
        QCOMPARE(bytes(s.toUpper()), QByteArray("AZ9\xe9"));
        QCOMPARE(bytes(s.toLower()), QByteArray("az9\xe9"));
    }

    void zeroBytesInStreams()
    {
        VString s = raw(QByteArray("a\0b", 3));
        std::ostringstream printed, exported;
        // printOn writes the zero byte as a space, while exportToStream stops at it. That is why
        // "a", zero, "b" prints as "a b" but exports as "a".
        s.printOn(printed);
        s.exportToStream(exported);
        QCOMPARE(QByteArray::fromStdString(printed.str()), QByteArray("a b"));
        QCOMPARE(QByteArray::fromStdString(exported.str()), QByteArray("a"));
    }

    void copyCatAndAssignment()
    {
        VString s("abc");
        // Copying from itself and appending to itself must use the old contents, so "abcde"
        // doubles to "abcdeabcde".
        s.copy(s);
        QCOMPARE(bytes(s), QByteArray("abc"));
        s += VString("de");
        QCOMPARE(bytes(s), QByteArray("abcde"));
        s.cat(s);
        QCOMPARE(bytes(s), QByteArray("abcdeabcde"));
        VString empty;
        // concat on a string with no buffer must still work and simply take the other text.
        empty.concat(VString("xy"));
        QCOMPARE(bytes(empty), QByteArray("xy"));

        VString t("other");
        t = s;
        QCOMPARE(bytes(t), bytes(s));
        // After assignment each string owns its own buffer.
        QVERIFY(t.data() != s.data());
        VString &alias = t;
        t = alias;
        QCOMPARE(bytes(t), QByteArray("abcdeabcde"));
    }

    void reverseAndSlices()
    {
        VString even("abcd"), odd("abc"), one("a");
        // Even, odd and single-byte lengths are tested, which covers the middle byte and a loop
        // that may have nothing to swap.
        QCOMPARE(bytes(even.reverse()), QByteArray("dcba"));
        QCOMPARE(bytes(odd.reverse()), QByteArray("cba"));
        QCOMPARE(bytes(one.reverse()), QByteArray("a"));
        VString s("abcd");
        // The slice runs from the first index up to, but not including, the second: bytes 1 and 2
        // of "abcd" give "bc". Equal bounds give an empty string.
        QCOMPARE(bytes(s.getString(1, 3)), QByteArray("bc"));
        QVERIFY(s.getString(2, 2).isEmpty());
    }

    void find_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        QTest::newRow("start") << QByteArray("abc") << QByteArray("ab") << 0 << 0;
        // The match that fails at index 0, "aa" against "ab", must not skip index 1, where "ab"
        // starts.
        QTest::newRow("inside a partial match") << QByteArray("aab") << QByteArray("ab") << 0 << 1;
        QTest::newRow("after from") << QByteArray("abab") << QByteArray("ab") << 1 << 2;
        QTest::newRow("absent") << QByteArray("abc") << QByteArray("x") << 0 << -1;
        QTest::newRow("from past end") << QByteArray("abc") << QByteArray("a") << 5 << -1;
        // From index 2 of "abca", the only 'a' is at 3, and "ab" would run past the end there, so
        // the result is −1.
        QTest::newRow("runs off the end") << QByteArray("abca") << QByteArray("ab") << 2 << -1;
    }

    void find()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, pattern);
        QFETCH(int, from);
        QFETCH(int, index);
        QCOMPARE(raw(text).find(raw(pattern), from), index);
    }

    void identity()
    {
        VString s;
        // The class id is a fixed 36-character string. The object id repeats it and appends a
        // number, which is read from position 36 onward.
        QCOMPARE(bytes(s.getClassID()), QByteArray("41c69b52-961b-4eee-b5aa-36a830fc3d81"));
        QCOMPARE(bytes(s.getClassName()), QByteArray("VString"));
        const QByteArray id = bytes(s.getObjectID());
        QVERIFY(id.startsWith("41c69b52-961b-4eee-b5aa-36a830fc3d81"));
        bool ok = false;
        id.mid(36).toInt(&ok);
        QVERIFY(ok);
    }

    void wrapFormats_data()
    {
        QTest::addColumn<QByteArray>("made");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("char") << bytes(VTools::VStringWrap('x')) << QByteArray("x");
        QTest::newRow("int") << bytes(VTools::VStringWrap(-12)) << QByteArray("-12");
        // A long value beyond 32 bits must keep all its digits.
        QTest::newRow("long beyond 32 bits")
            << bytes(VTools::VStringWrap(5000000000L)) << QByteArray("5000000000");
        QTest::newRow("unsigned") << bytes(VTools::VStringWrap(4000000000u))
                                  << QByteArray("4000000000");
        // Floating-point values print with six decimals. Even the long double row expects
        // "0.100000".
        QTest::newRow("double") << bytes(VTools::VStringWrap(2.5)) << QByteArray("2.500000");
        QTest::newRow("float") << bytes(VTools::VStringWrap(0.25f)) << QByteArray("0.250000");
        QTest::newRow("long double at single precision")
            << bytes(VTools::VStringWrap(0.1L)) << QByteArray("0.100000");
        QTest::newRow("bytes with zero")
            << bytes(VTools::VStringWrap("a\0b", 3ul)) << QByteArray("a\0b", 3);
        QTest::newRow("sized buffer is zeroed")
            << bytes(VTools::VStringWrap(3ul)) << QByteArray(3, '\0');
    }

    void wrapFormats()
    {
        QFETCH(QByteArray, made);
        QFETCH(QByteArray, expected);
        QCOMPARE(made, expected);
    }

    void fileRoundTrip()
    {
        // The zero byte and the byte 0xFF must survive export and import unchanged.
        VString s = raw(QByteArray("x\0y\xff", 4));
        VString path("round.bin");
        s.exportToFile(path);
        VString back;
        back.importFromFile(path);
        QCOMPARE(bytes(back), QByteArray("x\0y\xff", 4));

        VString part;
        // Six bytes are read from offset 2 of a 4-byte file: 'y' and 0xFF, then four zero bytes.
        part.importFromFile("round.bin", 2, 6);
        // Past the end of the file the bytes read as zero.
        QCOMPARE(bytes(part), QByteArray("y\xff\0\0\0\0", 6));
    }

    // A failed import throws and leaves the string as it was. A folder once
    // reported a size near 2^63, and a file or a range beyond 4 GiB had its
    // length cut to 32 bits: both read as something instead of failing.
    void importRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("count"); // -1: the whole file

        // 2^32 + 16 bytes. This is used both as the size of the sparse large.bin and as the range
        // length asked of small.bin.
        const qint64 beyondTheString = (qint64(1) << 32) + 16;
        QDir().mkdir("folder");
        QVERIFY(TestSupport::writeFile("small.bin", "abc"));
        // Sparse: no disk space is taken, and its length cut to 32 bits is 16.
        QFile large("large.bin");
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(beyondTheString));
        large.close();

        QTest::newRow("missing file") << "no/such/file" << qint64(-1);
        QTest::newRow("missing file, a range") << "no/such/file" << qint64(2);
        QTest::newRow("a folder") << "folder" << qint64(-1);
        QTest::newRow("a folder, a range") << "folder" << qint64(2);
        QTest::newRow("a file longer than a string") << "large.bin" << qint64(-1);
        QTest::newRow("a range longer than a string") << "small.bin" << beyondTheString;
    }

    void importRefusals()
    {
        QFETCH(QString, path);
        QFETCH(qint64, count);
        // Each row checks that "keep" is still there after the throw, so a refused import must not
        // touch the string.
        VString s("keep");
        const QByteArray name = QFile::encodeName(path);
        bool thrown = false;
        try {
            // A count of −1 selects the whole-file overload. Otherwise the range starts at offset
            // 0.
            if (count < 0)
                s.importFromFile(name.constData());
            else
                s.importFromFile(name.constData(), 0, long(count));
        } catch (const char *message) {
            thrown = true;
            QCOMPARE(QByteArray(message), QByteArray("can not open the file"));
        }
        QVERIFY(thrown);
        QCOMPARE(bytes(s), QByteArray("keep"));
    }

    void exportErrorThrows()
    {
        bool thrown = false;
        try {
            // The folder does not exist, so the file cannot be created and the export must throw
            // its message.
            VString("keep").exportToFile("no/such/folder/file");
        } catch (const char *message) {
            thrown = true;
            QCOMPARE(QByteArray(message), QByteArray("can not create the file"));
        }
        QVERIFY(thrown);
    }
};

ORVANTA_TEST_MAIN(TestVString)
#include "tst_vstring.moc"
