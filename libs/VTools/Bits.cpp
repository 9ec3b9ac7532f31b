/*
 * Stores a bit array in an owned heap buffer of whole bytes and works on it one position at a time
 * through the private bit() and putBit() helpers, which check nothing; the public getters and
 * setters add range checks on top. del() and cat() change the length through resize(), which hands
 * out a fresh zeroed buffer, so both copy the old contents first and write them back. Copying and
 * assignment duplicate the buffer.
 */
#include "VTools/Bits.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

namespace VTools {

Bits::Bits(const int &n)
{
    resize(std::max(n, 0));
}

Bits::Bits(const Bits &other)
{
    // Sizes the array like other's, then copies every byte, spare bits included.
    resize(other.m_nBits);
    std::memcpy(m_pBuffer, other.m_pBuffer, size_t(m_nBytes));
}

Bits &Bits::operator=(const Bits &other)
{
    if (&other != this) {
        // The copy goes into a fresh buffer before the old one is freed, so a failed allocation
        // leaves this array untouched.
        unsigned char *buffer = new unsigned char[size_t(other.m_nBytes)]();
        std::memcpy(buffer, other.m_pBuffer, size_t(other.m_nBytes));
        delete[] m_pBuffer;
        m_pBuffer = buffer;
        m_nBits = other.m_nBits;
        m_nBytes = other.m_nBytes;
    }
    return *this;
}

Bits::~Bits()
{
    delete[] m_pBuffer;
}

void Bits::resize(int bits)
{
    // The old contents are lost here; del() and cat() take a copy beforehand.
    delete[] m_pBuffer;
    m_nBits = bits;
    m_nBytes = byteCountFor(bits);
    m_pBuffer = new unsigned char[size_t(m_nBytes)]();
}

void Bits::putBit(int p, int v)
{
    // Example: p = 10 gives mask 0x04 in byte 1.
    const unsigned char mask = static_cast<unsigned char>(1u << (p % 8));
    if (v)
        m_pBuffer[p / 8] |= mask;
    else
        m_pBuffer[p / 8] &= static_cast<unsigned char>(~mask);
}

int Bits::getBit(const unsigned int &p) const
{
    if (p >= static_cast<unsigned int>(m_nBits))
        return -1;
    return bit(int(p));
}

void Bits::setBit(const unsigned int &p, const int &v)
{
    if (p >= static_cast<unsigned int>(m_nBits)) {
        std::cerr << "Bits::setBit(int,int) Position is out of range" << std::endl;
        return;
    }
    putBit(int(p), v);
}

Bits &Bits::setCode(const char *bytes)
{
    if (bytes)
        std::memcpy(m_pBuffer, bytes, size_t(m_nBytes));
    return *this;
}

Bits &Bits::setCode(const unsigned int &v)
{
    // Positions from 32 up keep their values.
    for (unsigned int i = 0; i < 32; ++i)
        setBit(i, int((v >> i) & 1u));
    return *this;
}

unsigned int Bits::getCode(const unsigned int &n) const
{
    if (n < 1 || n > static_cast<unsigned int>(m_nBits) || n > 39) {
        std::cerr << "Bits::getCode(int) Out Of Range" << std::endl;
        return 0;
    }
    unsigned int value = 0;
    // The i < 32 bound keeps each shift below the width of unsigned int, where a larger shift
    // would be undefined.
    for (unsigned int i = 0; i < n && i < 32; ++i)
        value |= unsigned(bit(int(i))) << i;
    return value;
}

Bits::operator int() const
{
    unsigned int value = 0;
    // Example: bytes 0x01 and 0x02 give 0x0201, that is 513.
    for (int i = 0; i < 4 && i < m_nBytes; ++i)
        value |= unsigned(m_pBuffer[i]) << (8 * i);
    return static_cast<int>(value);
}

// The rotations and shifts move every position by the whole count at once;
// the result is the bit that the last single step would have pushed out.
// Spare bits are left as they are.

int Bits::ror(const unsigned int &n)
{
    if (n == 0 || m_nBits == 0)
        return 0;
    // Example with 8 bits and n = 3: position 0 takes old position 3, and the bit returned is old
    // position 2, the last of three pushed out at the bottom.
    const unsigned int bits = unsigned(m_nBits);
    const unsigned int shift = n % bits;
    const int out = bit(int((n - 1) % bits));
    // The old bits are saved first because a position's source may already have been overwritten.
    std::vector<int> old(bits);
    for (unsigned int i = 0; i < bits; ++i)
        old[i] = bit(int(i));
    for (unsigned int i = 0; i < bits; ++i)
        putBit(int(i), old[(i + shift) % bits]);
    return out;
}

int Bits::rol(const unsigned int &n)
{
    if (n == 0 || m_nBits == 0)
        return 0;
    const unsigned int bits = unsigned(m_nBits);
    const unsigned int shift = n % bits;
    // Bits leave at the top: the last of n single steps pushes out old position bits - (n mod
    // bits), the top position when n = 1.
    const int out = bit(int((bits - shift) % bits));
    std::vector<int> old(bits);
    for (unsigned int i = 0; i < bits; ++i)
        old[i] = bit(int(i));
    for (unsigned int i = 0; i < bits; ++i)
        putBit(int(i), old[(i + bits - shift) % bits]);
    return out;
}

int Bits::shr(const unsigned int &n)
{
    if (n == 0 || m_nBits == 0)
        return 0;
    const unsigned int bits = unsigned(m_nBits);
    const int out = n <= bits ? bit(int(n - 1)) : 0;
    // Ascending order reads each source i + n before it is overwritten, since it lies above i.
    for (unsigned int i = 0; i < bits; ++i)
        putBit(int(i), n < bits && i < bits - n ? bit(int(i + n)) : 0);
    return out;
}

int Bits::shl(const unsigned int &n)
{
    if (n == 0 || m_nBits == 0)
        return 0;
    const unsigned int bits = unsigned(m_nBits);
    const int out = n <= bits ? bit(int(bits - n)) : 0;
    // Descending order, for the same reason as in shr(): the source i - n is still unwritten.
    for (unsigned int i = bits; i-- > 0;)
        putBit(int(i), i >= n ? bit(int(i - n)) : 0);
    return out;
}

Bits &Bits::del(const int &n)
{
    if (n <= 0)
        return *this;
    // The copy keeps the old bits, since resize() zeroes the buffer.
    const Bits old(*this);
    resize(std::max(old.m_nBits - n, 0));
    for (int i = 0; i < m_nBits; ++i)
        putBit(i, old.bit(i + n));
    return *this;
}

Bits &Bits::cat(const Bits &other)
{
    // Both are copied first: `other` may be this array itself.
    const Bits low(*this);
    const Bits high(other);
    resize(low.m_nBits + high.m_nBits);
    for (int i = 0; i < low.m_nBits; ++i)
        putBit(i, low.bit(i));
    for (int j = 0; j < high.m_nBits; ++j)
        putBit(low.m_nBits + j, high.bit(j));
    return *this;
}

Bits &Bits::andOp(const Bits &other)
{
    for (int i = 0; i < m_nBits; ++i)
        putBit(i, i < other.m_nBits ? bit(i) & other.bit(i) : 0);
    return *this;
}

Bits &Bits::orOp(const Bits &other)
{
    for (int i = 0; i < m_nBits && i < other.m_nBits; ++i)
        putBit(i, bit(i) | other.bit(i));
    return *this;
}

Bits &Bits::xorOp(const Bits &other)
{
    for (int i = 0; i < m_nBits && i < other.m_nBits; ++i)
        putBit(i, bit(i) ^ other.bit(i));
    return *this;
}

Bits &Bits::negOp()
{
    for (int i = 0; i < m_nBytes; ++i)
        m_pBuffer[i] = static_cast<unsigned char>(~m_pBuffer[i]);
    return *this;
}

void Bits::printOn(std::ostream &out) const
{
    for (int i = m_nBits; i-- > 0;)
        out << bit(i);
}

void Bits::print() const
{
    for (int i = 0; i < m_nBits; ++i)
        std::cout << bit(i);
    std::cout << std::endl;
}

} // namespace VTools
