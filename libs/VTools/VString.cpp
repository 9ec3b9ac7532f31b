/*
 * Implements VString, a byte string whose instance owns one heap buffer and its length.
 * Construction, copying and concatenation all build a new buffer and only then release the old
 * one, so a string's own bytes can serve as the source. Comparisons, file export and find work on
 * the counted bytes; only c_str() and toCStr() add a zero after them. The static counter is raised
 * by every constructor and lowered by the destructor. VStringWrap builds strings from numbers,
 * characters and byte runs.
 */
#include "VTools/VString.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <system_error>

// Class-wide count of live VString instances, shared by every object through counter().
int VString::sm_nCounter = 0;

// The object number is the live count before this instance is added: with strings 0, 1 and 2 alive
// and one destroyed, the next string is numbered 2 again.
VString::VString()
    : m_nObjectNumber(counter()++)
{
}

VString::VString(const char *text)
    : m_nObjectNumber(counter()++)
{
    // A null text gives an empty string with no buffer.
    assign(text, text ? unsigned(std::strlen(text)) : 0u);
}

VString::VString(const VString &other)
    : m_nObjectNumber(counter()++)
{
    assign(other.m_pBuffer, other.m_nLength);
}

VString &VString::operator=(const VString &other)
{
    // Goes through the virtual copy(), which keeps the bytes when a string is assigned to itself.
    return copy(other);
}

int &VString::counter() const
{
    return sm_nCounter;
}

VString::~VString()
{
    delete[] m_pBuffer;
    --counter();
}

void VString::assign(const char *bytes, unsigned int count)
{
    // The new bytes are copied before the old buffer is freed, so `bytes` may point into this
    // string's own buffer. A count of 0 leaves no buffer at all.
    char *buffer = nullptr;
    if (count > 0) {
        buffer = new char[count];
        std::memcpy(buffer, bytes, count);
    }
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    m_nLength = count;
}

VString &VString::operator+=(const VString &s)
{
    cat(s);
    return *this;
}

VString VString::operator+(const VString &s) const
{
    VString result(*this);
    result.cat(s);
    return result;
}

char &VString::operator[](const long &i)
{
    return m_pBuffer[i];
}

const char &VString::operator[](const long &i) const
{
    return m_pBuffer[i];
}

bool VString::operator==(const VString &s) const
{
    return compare(s);
}

bool VString::operator!=(const VString &s) const
{
    return !(*this == s);
}

bool VString::operator>(const VString &s) const
{
    return s < *this;
}

bool VString::operator<(const VString &s) const
{
    // Bytes compare as signed 8-bit values, so 0x80..0xFF sort before ASCII.
    const unsigned int shorter = m_nLength < s.m_nLength ? m_nLength : s.m_nLength;
    // Compares up to the shorter length; when those bytes match, the shorter string is less, so
    // "ab" < "abc".
    for (unsigned int i = 0; i < shorter; ++i) {
        const auto a = static_cast<signed char>(m_pBuffer[i]);
        const auto b = static_cast<signed char>(s.m_pBuffer[i]);
        if (a != b)
            return a < b;
    }
    return m_nLength < s.m_nLength;
}

bool VString::operator>=(const VString &s) const
{
    // Built from the virtual > and ==, so an override of either changes this result.
    return *this > s || *this == s;
}

bool VString::operator<=(const VString &s) const
{
    return *this < s || *this == s;
}

void VString::printOn(std::ostream &out) const
{
    for (unsigned int i = 0; i < m_nLength; ++i)
        out.put(m_pBuffer[i] == 0 ? ' ' : m_pBuffer[i]);
}

bool VString::isEmpty() const
{
    return length() == 0;
}

VString VString::getString(const int &from, const int &to) const
{
    VString result;
    // Out-of-range or empty ranges give an empty string; for "hello", getString(1, 3) gives "el".
    if (from >= 0 && to > from && unsigned(to) <= m_nLength)
        result.assign(m_pBuffer + from, unsigned(to - from));
    return result;
}

VString &VString::copy(const char *s)
{
    assign(s, s ? unsigned(std::strlen(s)) : 0u);
    return *this;
}

VString &VString::copy(const VString &s)
{
    // Assigning a string to itself would otherwise free the buffer it is copying from.
    if (&s != this)
        assign(s.m_pBuffer, s.m_nLength);
    return *this;
}

VString &VString::cat(const VString &s)
{
    if (s.m_nLength == 0)
        return *this;
    // Take the source length first: `s` may be this very string.
    const unsigned int added = s.m_nLength;
    char *buffer = new char[m_nLength + added];
    if (m_nLength > 0)
        std::memcpy(buffer, m_pBuffer, m_nLength);
    std::memcpy(buffer + m_nLength, s.m_pBuffer, added);
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    m_nLength += added;
    return *this;
}

VString &VString::concat(const VString &s)
{
    return cat(s);
}

VString &VString::reverse()
{
    // Swaps from both ends toward the middle: for "abc" it swaps 0 with 2, then stops when i + 1
    // reaches j.
    for (unsigned int i = 0, j = m_nLength; m_nLength > 1 && i + 1 < j; ++i, --j)
        std::swap(m_pBuffer[i], m_pBuffer[j - 1]);
    return *this;
}

bool VString::compare(const VString &s) const
{
    // The length test first keeps memcmp away from the null buffer of an empty string.
    return m_nLength == s.m_nLength
        && (m_nLength == 0 || std::memcmp(m_pBuffer, s.m_pBuffer, m_nLength) == 0);
}

VString &VString::toCStr()
{
    // Each call allocates a new buffer, so a pointer taken earlier from data(), getAddress() or
    // c_str() no longer points at the string's bytes.
    char *buffer = new char[m_nLength + 1];
    if (m_nLength > 0)
        std::memcpy(buffer, m_pBuffer, m_nLength);
    buffer[m_nLength] = 0;
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    return *this;
}

VString &VString::toUpper()
{
    for (unsigned int i = 0; i < m_nLength; ++i)
        if (m_pBuffer[i] >= 'a' && m_pBuffer[i] <= 'z')
            m_pBuffer[i] = char(m_pBuffer[i] - 'a' + 'A');
    return *this;
}

VString &VString::toLower()
{
    for (unsigned int i = 0; i < m_nLength; ++i)
        if (m_pBuffer[i] >= 'A' && m_pBuffer[i] <= 'Z')
            m_pBuffer[i] = char(m_pBuffer[i] - 'A' + 'a');
    return *this;
}

char *VString::getAddress() const
{
    return m_pBuffer;
}

char *VString::data() const
{
    return m_pBuffer;
}

VString &VString::exportToFile(const char *path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw "can not create the file";
    file.write(m_pBuffer, m_nLength);
    file.close();
    if (!file)
        throw "can not create the file";
    return *this;
}

VString &VString::exportToFile(VString &path)
{
    // Zero-terminates the caller's path in place so its buffer can be passed as a C path.
    path.toCStr();
    return exportToFile(path.m_pBuffer);
}

VString &VString::exportToStream(std::ostream &out)
{
    if (m_nLength > 0)
        out << c_str();
    return *this;
}

namespace {

// The most bytes a string holds: its length is an unsigned int, and toCStr()
// needs room for one byte more.
constexpr unsigned long long kMaxLength = std::numeric_limits<unsigned int>::max() - 1ull;

// Only a regular file has a size worth reading: a folder's stream reports a
// size near 2^63 (cut to 32 bits, a 4 GiB allocation), and a device or a
// pipe none that holds.
bool isRegularFile(const char *path)
{
    std::error_code error;
    return path && std::filesystem::is_regular_file(path, error);
}

} // namespace

VString &VString::importFromFile(const char *path)
{
    // Every check here throws before the string is touched, so a refused file leaves the contents
    // as they were.
    if (!isRegularFile(path))
        throw "can not open the file";
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxLength)
        throw "can not open the file";
    return importFromFile(path, 0, long(size));
}

VString &VString::importFromFile(VString path)
{
    path.toCStr();
    return importFromFile(path.m_pBuffer);
}

VString &VString::importFromFile(const char *path, const long &offset, const long &count)
{
    if (!isRegularFile(path) || (count > 0 && static_cast<unsigned long long>(count) > kMaxLength))
        throw "can not open the file";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw "can not open the file";
    // A count of 0 or below gives an empty string without reading.
    const unsigned int size = count > 0 ? unsigned(count) : 0u;
    // Zero-filled, so that a range running past the end leaves no stray bytes.
    char *buffer = size > 0 ? new char[size]() : nullptr;
    // If the seek fails, the stream is left failed, the read is skipped, and every byte stays
    // zero.
    file.seekg(offset, std::ios::beg);
    if (file && size > 0)
        file.read(buffer, size);
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    m_nLength = size;
    return *this;
}

const char *VString::c_str() const
{
    const_cast<VString *>(this)->toCStr();
    return m_pBuffer;
}

int VString::find(const VString &pattern, const int &from) const
{
    if (from < 0 || pattern.m_nLength > m_nLength)
        return -1;
    // The last start position where the whole pattern still fits; for "abcabc" and "bc" from 2,
    // positions 2 to 4 are tried and 4 is returned.
    const unsigned int last = m_nLength - pattern.m_nLength;
    for (unsigned int i = unsigned(from); i <= last; ++i)
        if (pattern.m_nLength == 0
            || std::memcmp(m_pBuffer + i, pattern.m_pBuffer, pattern.m_nLength) == 0)
            return int(i);
    return -1;
}

unsigned int VString::length() const
{
    return m_nLength;
}

VString VString::getClassID() const
{
    return VString("41c69b52-961b-4eee-b5aa-36a830fc3d81");
}

VString VString::getObjectID() const
{
    char number[32];
    std::snprintf(number, sizeof number, "%d", m_nObjectNumber);
    // The class ID followed by the object number in decimal, so strings numbered 1 and 12 get
    // different IDs.
    return getClassID() + VString(number);
}

VString VString::getClassName() const
{
    return VString("VString");
}

int VString::getCounter() const
{
    return counter();
}

namespace VTools {

VStringWrap::VStringWrap(const char *text)
{
    copy(text);
}

VStringWrap::VStringWrap(const char *bytes, unsigned long count)
{
    assign(bytes, unsigned(count));
}

VStringWrap::VStringWrap(unsigned long count)
{
    delete[] m_pBuffer;
    // The base constructor left no buffer, so this only replaces a null pointer.
    m_pBuffer = count > 0 ? new char[count]() : nullptr;
    m_nLength = unsigned(count);
}

template<typename T>
void VStringWrap::format(const char *spec, T value)
{
    // snprintf stops after 127 characters, so longer formatted output is cut there and stays
    // zero-terminated.
    char text[128] = {};
    std::snprintf(text, sizeof text, spec, value);
    copy(text);
}

VStringWrap::VStringWrap(int value) { format("%d", value); }
VStringWrap::VStringWrap(long value) { format("%ld", value); }
VStringWrap::VStringWrap(unsigned int value) { format("%u", value); }
// Exactly one byte, even when the character is zero.
VStringWrap::VStringWrap(char value) { assign(&value, 1); }
VStringWrap::VStringWrap(float value) { format("%f", double(value)); }
VStringWrap::VStringWrap(double value) { format("%f", value); }
VStringWrap::VStringWrap(long double value) { format("%f", double(float(value))); }

VStringWrap::~VStringWrap() = default;

void VStringWrap::test()
{
    std::cout << c_str() << std::endl;
}

} // namespace VTools
