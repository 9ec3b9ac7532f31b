// VCrypt::Rijndael: the Rijndael block cipher for blocks and keys of 128, 192
// or 256 bits. With a 128-bit block it is AES (FIPS-197); with larger blocks
// it is Rijndael proper, which both sides of an exchange must then use.
//
// One block at a time, no chaining: the modes of operation are the caller's.
// A key schedule set up by StartEncryption() serves decryption as well.
//
// Also here: the free functions that build or verify the cipher's tables, and
// write them or a state in hexadecimal.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace VCrypt {

class Rijndael
{
public:
    // Each of 128, 192 or 256. Anything else sets the block, key and round
    // counts to 0 and returns false.
    bool SetParameters(int keyBits, int blockBits);
    // The key schedule from keyWords()*4 key bytes. Aborts (an assertion,
    // "Nk > 0") when no valid parameters were set.
    void KeyExpansion(const unsigned char *key);
    void StartEncryption(const unsigned char *key);
    void StartDecryption(const unsigned char *key);

    // One block of blockBytes() bytes; `in` and `out` may be the same block.
    // `expected`, when given, holds the state after each round 1 to
    // rounds()-1 of an encryption, block after block; a state that differs
    // is reported on the standard error stream and the operation goes on.
    void Encrypt(const unsigned char *in, unsigned char *out,
                 const unsigned char *expected = nullptr);
    void Decrypt(const unsigned char *in, unsigned char *out,
                 const unsigned char *expected = nullptr);

    int blockWords() const { return m_nNb; }
    int keyWords() const { return m_nNk; }
    int rounds() const { return m_nRounds; }
    int blockBytes() const { return m_nBlockBytes; }

private:
    void ByteSub();
    void InvByteSub();
    void ShiftRow();
    void InvShiftRow();
    void MixColumn();
    void InvMixColumn();
    void AddRoundKey(int round);
    void Round(int round);
    void InvRound(int round);
    void FinalRound(int round);
    void InvFinalRound(int round);
    static std::uint32_t RotByte(std::uint32_t word);
    static std::uint32_t SubByte(std::uint32_t word);
    void checkState(int round, const unsigned char *expected) const;

    int m_nNb = 0;
    int m_nNk = 0;
    int m_nRounds = 0;
    int m_nBlockBytes = 0;
    int m_nShift[3] = {0, 0, 0};
    // Byte n of a block is row n mod 4 of column n / 4.
    unsigned char m_byState[32] = {};
    // Round key r is the blockWords() words from word r * blockWords(); a
    // word holds its first byte in its lowest bits.
    std::uint32_t m_uW[(14 + 1) * 8] = {};
};

// Recomputes the tables (create) or verifies them; with `dump`, also writes
// them to "Tables.dat" in the current folder. Creating always succeeds;
// verifying is true only when every entry is right.
bool CreateRijndaelTables(bool create, bool dump);
// The parity of the eight bits of b.
int BitSum(unsigned char b);
// A table as "0x" and two lowercase hex digits and a comma per entry, 16 to
// a line, after a line with its name.
void DumpCharTable(std::ostream &out, const char *name, const unsigned char *table, int n);
// A table of 32-bit words as "0x" and eight hex digits and a comma, 8 to a
// line, after a line with its name.
void DumpLongTable(std::ostream &out, const char *name, const std::uint32_t *table, int n);
// Bytes as two hex digits and a blank each, 16 to a line, on the standard
// error stream.
void DumpHex(const unsigned char *bytes, int n);

} // namespace VCrypt
