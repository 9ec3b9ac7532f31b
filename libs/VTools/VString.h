// VString: the tool library's own byte string.
//
// A counted run of bytes with no terminating zero: zero bytes inside are
// ordinary content, and only toCStr()/c_str() put one after the last byte
// (it never counts in the length). Every instance carries an object number
// taken from a class-wide live-instance counter. The operations are virtual,
// and operations defined through others call them through their virtual
// slots, so a derived class that overrides an inner operation changes the
// outer one too.
//
// File operations throw a pointer to a constant C string on failure
// ("can not create the file", "can not open the file") and leave the string
// unchanged. Imports read regular files only (a folder, a device or a pipe
// is refused), and refuse a file or a range longer than a string can hold
// (2^32 - 2 bytes).
#pragma once

#include <iosfwd>

class VString
{
public:
    VString();
    VString(const char *text);
    VString(const VString &other);
    // Plain assignment copies the bytes; two strings never share a buffer.
    VString &operator=(const VString &other);

    // The live-instance counter: the number of strings alive now.
    virtual int &counter() const;
    virtual ~VString();

    virtual VString &operator+=(const VString &s);
    virtual VString operator+(const VString &s) const;
    virtual char &operator[](const long &i);
    virtual const char &operator[](const long &i) const;
    virtual bool operator==(const VString &s) const;
    virtual bool operator!=(const VString &s) const;
    virtual bool operator>(const VString &s) const;
    virtual bool operator<(const VString &s) const;
    virtual bool operator>=(const VString &s) const;
    virtual bool operator<=(const VString &s) const;
    // Writes the bytes, each zero byte as a blank.
    virtual void printOn(std::ostream &out) const;
    virtual bool isEmpty() const;
    // The bytes from index `from` up to, not including, `to`.
    virtual VString getString(const int &from, const int &to) const;
    virtual VString &copy(const char *s);
    virtual VString &copy(const VString &s);
    virtual VString &cat(const VString &s);
    virtual VString &concat(const VString &s);
    virtual VString &reverse();
    // True when both strings hold the same bytes.
    virtual bool compare(const VString &s) const;
    // Puts a zero byte after the last byte (not counted in the length).
    virtual VString &toCStr();
    virtual VString &toUpper();
    virtual VString &toLower();
    virtual char *getAddress() const;
    virtual char *data() const;
    virtual VString &exportToFile(const char *path);
    virtual VString &exportToFile(VString &path);
    // Writes the bytes as a C string: the output ends at the first zero byte.
    virtual VString &exportToStream(std::ostream &out);
    virtual VString &importFromFile(const char *path);
    virtual VString &importFromFile(VString path);
    // Reads `count` bytes from `offset`; bytes past the file's end read as zero.
    virtual VString &importFromFile(const char *path, const long &offset, const long &count);
    // Zero-terminates the buffer (replacing it) and returns it.
    virtual const char *c_str() const;
    // Index of the first occurrence of `pattern` at or after `from`, or -1.
    virtual int find(const VString &pattern, const int &from) const;
    virtual unsigned int length() const;
    virtual VString getClassID() const;
    virtual VString getObjectID() const;
    virtual VString getClassName() const;
    virtual int getCounter() const;

protected:
    // Replaces the contents by `count` bytes from `bytes` (which may be null
    // only when count is 0).
    void assign(const char *bytes, unsigned int count);

    int m_nObjectNumber;
    // Mutable so that c_str() can zero-terminate a const string.
    mutable char *m_pBuffer = nullptr;
    unsigned int m_nLength = 0;

private:
    static int sm_nCounter;
};

namespace VTools {

// A VString built from a number, a character or a byte run.
class VStringWrap : public VString
{
public:
    explicit VStringWrap(const char *text);
    VStringWrap(const char *bytes, unsigned long count);
    // A buffer of `count` bytes, zero-filled.
    explicit VStringWrap(unsigned long count);
    explicit VStringWrap(int value);
    explicit VStringWrap(long value);
    explicit VStringWrap(unsigned int value);
    explicit VStringWrap(char value);
    explicit VStringWrap(float value);
    explicit VStringWrap(double value);
    // Formatted as its single-precision value.
    explicit VStringWrap(long double value);
    ~VStringWrap() override;

    // Writes c_str() and a line end to the standard output.
    virtual void test();

private:
    template<typename T>
    void format(const char *spec, T value);
};

} // namespace VTools
