// The bit array: positions, numbers, rotations and shifts, length changes and
// logic, with the lines it writes to the standard error stream.

#include "support/TestMain.h"

#include "StreamCapture.h"
#include "VTools/Bits.h"

#include <functional>
#include <sstream>

using VTools::Bits;
using BitsOperation = std::function<int(Bits &)>;
Q_DECLARE_METATYPE(BitsOperation)

namespace {

// Exact line the bit array writes to std::cerr for each refused setBit; rows that refuse several
// positions expect it repeated once per position.
const QByteArray kSetBitLine = "Bits::setBit(int,int) Position is out of range\n";
// Exact line written once for each getCode call whose count is refused.
const QByteArray kGetCodeLine = "Bits::getCode(int) Out Of Range\n";

// An array whose bits are written top position first, as printOn() shows them.
Bits fromDigits(const QString &digits)
{
    // The size is the digit count, so four digits give four bits in one byte and an empty string
    // gives none.
    Bits bits(digits.size());
    // Digit i from the left goes to position size-1-i, so "0011" sets positions 0 and 1. Every
    // position is written, zeros included, so the start state comes only from the digits.
    for (int i = 0; i < digits.size(); ++i)
        bits.setBit(unsigned(digits.size() - 1 - i), digits.at(i) == '1');
    return bits;
}

// Reads the array back through printOn, which writes the top position first like fromDigits takes
// it, so expected states are written in the same order as the start states.
QString digits(const Bits &bits)
{
    std::ostringstream out;
    bits.printOn(out);
    return QString::fromStdString(out.str());
}

} // namespace

class TestBits : public QObject
{
    Q_OBJECT

private slots:
    void operations_data()
    {
        QTest::addColumn<QString>("start");    // digits, top position first
        QTest::addColumn<BitsOperation>("operation");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("bytes");
        // Compared byte for byte, so an empty QByteArray asserts that the operation printed
        // nothing at all.
        QTest::addColumn<QByteArray>("errors"); // exact standard error text

        const QString ten(10, '0');
        // Ten bits need two bytes; position 10 is one past the top, so getBit gives -1 and prints
        // nothing.
        QTest::newRow("Bits(10) is clear, getBit(10) is -1")
            << ten << BitsOperation([](Bits &b) { return b.getBit(10); }) << -1 << ten << 2
            << QByteArray();
        // A refused setBit leaves every bit as it was and prints one line.
        QTest::newRow("setBit(10, 1) is refused")
            << ten << BitsOperation([](Bits &b) { b.setBit(10, 1); return 0; }) << 0 << ten << 2
            << kSetBitLine;
        QTest::newRow("negative position is refused")
            << "0001" << BitsOperation([](Bits &b) {
                   // unsigned(-1) is the largest unsigned value: setBit refuses it with one line
                   // and getBit gives -1 without printing.
                   b.setBit(unsigned(-1), 1);
                   return b.getBit(unsigned(-1));
               })
            << -1 << "0001" << 1 << kSetBitLine;
        // From 0101, clearing position 0 gives 0100 and setting position 1 with the value 7 gives
        // 0110, so any non-zero value stores a 1.
        QTest::newRow("setBit(p, 0) clears, any non-zero sets")
            << "0101" << BitsOperation([](Bits &b) { b.setBit(0, 0); b.setBit(1, 7); return b.getBit(1); })
            << 1 << "0110" << 1 << QByteArray();

        // Thirty-two digits ending in 101, the value 5 as printOn shows it.
        const QString code5 = QString(29, '0') + "101";
        // setCode fills 32 positions from the number; getCode(3) reads the low three back as 5,
        // and 32 bits take four bytes.
        QTest::newRow("setCode(5u) then getCode(3)")
            << QString(32, '0') << BitsOperation([](Bits &b) { b.setCode(5u); return int(b.getCode(3)); })
            << 5 << code5 << 4 << QByteArray();
        // A count equal to the bit count is accepted here and reads all 32 positions, still 5.
        QTest::newRow("getCode(32)") << code5 << BitsOperation([](Bits &b) { return int(b.getCode(32)); })
                                     << 5 << code5 << 4 << QByteArray();
        QTest::newRow("operator int") << code5 << BitsOperation([](Bits &b) { return int(b); })
                                      << 5 << code5 << 4 << QByteArray();
        // setCode writes 32 positions: on an 8-bit array position 0 takes the 1 and positions 8 to
        // 31 are each refused, giving 24 lines.
        QTest::newRow("setCode(1u) on 8 bits reports 24 positions")
            << "00000000" << BitsOperation([](Bits &b) { b.setCode(1u); return 0; }) << 0
            << "00000001" << 1 << kSetBitLine.repeated(24);
        // The first byte becomes the low byte, as 0xf135 shows. int(b) reads the whole second
        // byte, so its high nibble 0xf survives in spare bits while printOn shows only the low 12
        // bits, 0x135 = 000100110101.
        QTest::newRow("setCode(bytes) copies raw bytes, spare bits too")
            << QString(12, '0') << BitsOperation([](Bits &b) { b.setCode("\x35\xf1"); return int(b); })
            << 0xf135 << "000100110101" << 2 << QByteArray();
        // A count of zero is refused: one line and the result 0.
        QTest::newRow("getCode(0)") << "0001" << BitsOperation([](Bits &b) { return int(b.getCode(0)); })
                                    << 0 << "0001" << 1 << kGetCodeLine;
        // A count of 5 on a 4-bit array is refused.
        QTest::newRow("getCode above the bit count")
            << "0001" << BitsOperation([](Bits &b) { return int(b.getCode(5)); }) << 0 << "0001" << 1
            << kGetCodeLine;
        // Forty bits with only positions 0 and 39 set, stored in five bytes.
        const QString forty = "1" + QString(38, '0') + "1";
        // On this 40-bit array a count of 40 is refused with one line.
        QTest::newRow("getCode(40) is above 39")
            << forty << BitsOperation([](Bits &b) { return int(b.getCode(40)); }) << 0 << forty << 5
            << kGetCodeLine;
        // A count of 39 covers positions 0 to 38, so the set top position 39 is not read and only
        // position 0 shows in the result, 1.
        QTest::newRow("getCode(39) keeps the low 32 bits")
            << forty << BitsOperation([](Bits &b) { return int(b.getCode(39)); }) << 1 << forty << 5
            << QByteArray();

        // In every rotate and shift row the result is the bit that left last: ror(1) moves
        // position 0 round to position 3 and gives that 1.
        QTest::newRow("ror(1) of 0001") << "0001" << BitsOperation([](Bits &b) { return b.ror(1); })
                                        << 1 << "1000" << 1 << QByteArray();
        QTest::newRow("rol(1) of 0001") << "0001" << BitsOperation([](Bits &b) { return b.rol(1); })
                                        << 0 << "0010" << 1 << QByteArray();
        // shl(2) pushes out positions 3 and then 2, both 0, so the result is 0.
        QTest::newRow("shl(2) of 0001") << "0001" << BitsOperation([](Bits &b) { return b.shl(2); })
                                        << 0 << "0100" << 1 << QByteArray();
        QTest::newRow("shr(1) of 0001") << "0001" << BitsOperation([](Bits &b) { return b.shr(1); })
                                        << 1 << "0000" << 1 << QByteArray();
        // Six steps on four bits leave the same bits as two steps, 1100; the sixth step pushes out
        // a 1 from position 0.
        QTest::newRow("ror(6) of 0011 goes round") << "0011" << BitsOperation([](Bits &b) { return b.ror(6); })
                                                   << 1 << "1100" << 1 << QByteArray();
        QTest::newRow("rol(5) of 0011 goes round") << "0011" << BitsOperation([](Bits &b) { return b.rol(5); })
                                                   << 0 << "0110" << 1 << QByteArray();
        QTest::newRow("shr(2) of 0110") << "0110" << BitsOperation([](Bits &b) { return b.shr(2); })
                                        << 1 << "0001" << 1 << QByteArray();
        // shl(3) pushes out 0, 1 and 1 in turn, so the array is cleared and the result is 1.
        QTest::newRow("shl(3) of 0110") << "0110" << BitsOperation([](Bits &b) { return b.shl(3); })
                                        << 1 << "0000" << 1 << QByteArray();
        // After four steps only zeros remain, so the fifth step pushes out a 0.
        QTest::newRow("shr past the bit count clears") << "1111" << BitsOperation([](Bits &b) { return b.shr(5); })
                                                       << 0 << "0000" << 1 << QByteArray();
        QTest::newRow("shifts keep the spare bits")
            << "0011" << BitsOperation([](Bits &b) { b.negOp(); b.shl(1); return int(b); })
            << 0xf8 << "1000" << 1 << QByteArray();
        QTest::newRow("zero steps") << "0110" << BitsOperation([](Bits &b) { return b.ror(0) + b.shl(0); })
                                    << 0 << "0110" << 1 << QByteArray();

        // del(3) drops the three lowest positions: 1011001110 becomes 1011001.
        QTest::newRow("del(3) of 10 bits") << "1011001110" << BitsOperation([](Bits &b) { b.del(3); return b.size(); })
                                           << 7 << "1011001" << 1 << QByteArray();
        // Deleting more positions than exist leaves no bits and no bytes, printed as an empty
        // string.
        QTest::newRow("del past the bit count empties")
            << "1011001110" << BitsOperation([](Bits &b) { b.del(12); return b.size(); }) << 0 << ""
            << 0 << QByteArray();
        // A negative count changes nothing.
        QTest::newRow("del(-1) changes nothing") << "101" << BitsOperation([](Bits &b) { b.del(-1); return b.size(); })
                                                 << 3 << "101" << 1 << QByteArray();
        QTest::newRow("cat of 3 and 6 bits")
            << "101" << BitsOperation([](Bits &b) { b.cat(fromDigits("110011")); return b.size(); })
            << 9 << "110011101" << 2 << QByteArray();
        // An array may be appended to itself: 01 becomes 0101.
        QTest::newRow("cat with itself") << "01" << BitsOperation([](Bits &b) { b.cat(b); return b.size(); })
                                         << 4 << "0101" << 1 << QByteArray();

        QTest::newRow("andOp with a shorter array clears the rest")
            << "1111" << BitsOperation([](Bits &b) { b.andOp(fromDigits("01")); return 0; }) << 0
            << "0001" << 1 << QByteArray();
        QTest::newRow("orOp with a shorter array keeps the rest")
            << "1000" << BitsOperation([](Bits &b) { b.orOp(fromDigits("01")); return 0; }) << 0
            << "1001" << 1 << QByteArray();
        QTest::newRow("xorOp with a shorter array keeps the rest")
            << "1001" << BitsOperation([](Bits &b) { b.xorOp(fromDigits("11")); return 0; }) << 0
            << "1010" << 1 << QByteArray();
        QTest::newRow("negOp inverts the spare bits too")
            << "0101" << BitsOperation([](Bits &b) { b.negOp(); return int(b); }) << 0xfa << "1010"
            << 1 << QByteArray();
        QTest::newRow("self-assignment keeps the bits")
            << "1101" << BitsOperation([](Bits &b) { Bits &alias = b; b = alias; return b.getBit(3); })
            << 1 << "1101" << 1 << QByteArray();
    }

    void operations()
    {
        QFETCH(QString, start);
        QFETCH(BitsOperation, operation);
        QFETCH(int, result);
        QFETCH(QString, after);
        QFETCH(int, bytes);
        QFETCH(QByteArray, errors);

        Bits bits = fromDigits(start);
        // The byte count is the bit count rounded up to whole bytes: 4 bits give 1 byte and 10
        // bits give 2.
        QCOMPARE(bits.byteCount(), (start.size() + 7) / 8);
        // Capture starts only after fromDigits, so just the operation's output is compared.
        // std::cerr is restored when the capture leaves scope.
        StreamCapture capture(std::cerr);
        QCOMPARE(operation(bits), result);
        QCOMPARE(capture.text(), errors);
        QCOMPARE(digits(bits), after);
        QCOMPARE(bits.byteCount(), bytes);
    }

    // Copying and assigning each give storage of their own, so changes to the source or the copy
    // leave the others as they were.
    void copiesAreIndependent()
    {
        Bits a = fromDigits("0110");
        Bits b(a);
        b.setBit(0, 1);
        Bits c(1);
        // Assignment replaces the 1-bit array with all four bits of a.
        c = a;
        a.negOp();
        QCOMPARE(digits(b), QString("0111"));
        QCOMPARE(digits(c), QString("0110"));
    }

    void printWritesLowestPositionFirst()
    {
        const Bits bits = fromDigits("0011");
        StreamCapture capture(std::cout);
        // print writes position 0 first and ends with a newline, the opposite order to printOn,
        // which the last check shows unchanged.
        bits.print();
        QCOMPARE(capture.text(), QByteArray("1100\n"));
        QCOMPARE(digits(bits), QString("0011"));
    }
};

ORVANTA_TEST_MAIN(TestBits)
#include "tst_bits.moc"
