// VTools::Bits: a fixed-length bit array.
//
// Position p is bit (p mod 8) of byte (p div 8), bit 0 being the least
// significant, so the array read as a number has bit p at weight 2^p. The
// bits of the last byte above the bit count are spare bits; only setCode(),
// negOp() and operator int() touch them.
//
// Positions outside the array are refused: getBit() answers -1 and setBit()
// writes a line to the standard error stream and changes nothing. Positions
// are unsigned, so a negative one arrives as a huge number and is refused the
// same way. No operation throws.
#pragma once

#include <iosfwd>

namespace VTools {

class Bits
{
public:
    // n bits, all clear. A negative count gives an empty array.
    explicit Bits(const int &n);
    Bits(const Bits &other);
    // Copies before it lets the old buffer go, so self-assignment is harmless.
    Bits &operator=(const Bits &other);
    virtual ~Bits();

    int size() const { return m_nBits; }
    int byteCount() const { return m_nBytes; }

    // The bit at p, 0 or 1; -1 outside the array.
    int getBit(const unsigned int &p) const;
    // Sets the bit at p when v is non-zero, clears it when v is 0.
    void setBit(const unsigned int &p, const int &v);

    // Copies byteCount() raw bytes from `bytes` into the buffer.
    Bits &setCode(const char *bytes);
    // Sets positions 0 to 31 from the bits of v, each through setBit(), so a
    // shorter array reports every position it lacks.
    Bits &setCode(const unsigned int &v);
    // The number made of positions 0 to n-1; n must lie in 1 to the bit count
    // and be at most 39, else the error line is written and 0 returned. Only
    // 32 bits fit the result: for n from 33 to 39 the higher positions are
    // dropped.
    unsigned int getCode(const unsigned int &n) const;
    // The first four bytes, spare bits included, as a little-endian number;
    // bytes the array does not have count as 0.
    operator int() const;

    // n single steps each; the result is the bit that left the array at its
    // edge in the last step, 0 when n is 0 or the array is empty. Rotations
    // take any n; a shift by more than the bit count clears the array.
    int ror(const unsigned int &n);
    int rol(const unsigned int &n);
    int shr(const unsigned int &n);
    int shl(const unsigned int &n);

    // Removes the n lowest bits (all of them when n is larger); n <= 0
    // changes nothing.
    Bits &del(const int &n);
    // Appends other's bits above this array's bits.
    Bits &cat(const Bits &other);

    // In place over this array's positions. Positions that `other` lacks
    // become 0 for andOp and keep their value for orOp and xorOp.
    Bits &andOp(const Bits &other);
    Bits &orOp(const Bits &other);
    Bits &xorOp(const Bits &other);
    // Inverts every byte, spare bits included.
    Bits &negOp();

    // The digits from the top position down to position 0, no line end.
    void printOn(std::ostream &out) const;
    // The digits from position 0 up to the top on the standard output, then a
    // line end; the reverse order of printOn().
    void print() const;

private:
    static int byteCountFor(int bits) { return (bits + 7) / 8; }
    // Reads and writes a position known to be inside the array.
    int bit(int p) const { return (m_pBuffer[p / 8] >> (p % 8)) & 1; }
    void putBit(int p, int v);
    // Replaces the buffer by a zeroed one for `bits` bits.
    void resize(int bits);

    unsigned char *m_pBuffer = nullptr;
    int m_nBits = 0;
    int m_nBytes = 0;
};

} // namespace VTools
