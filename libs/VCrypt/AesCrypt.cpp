/*
 * Encrypts and decrypts with a key set up by prepare(), which turns the text key into 32 bytes,
 * rebuilds the shared tables and sets up one key schedule. encrypt() then handles each whole
 * 32-byte block on its own and appends one blank-padded final block. decrypt() reverses the whole
 * blocks only. Both take runMutex for the whole run, since prepare() writes tables that every
 * Rijndael reads.
 */
#include "VCrypt/AesCrypt.h"

#include "VCrypt/Rijndael.h"

#include <cstring>
#include <mutex>

namespace VCrypt {

namespace {

// The block and key length in bytes: 32 for the 256 bits of SetParameters(256, 256).
constexpr int kBlock = 32;

// Each call rebuilds the shared tables; one cipher run at a time.
std::mutex runMutex;

void keyBytes(const QString &key, unsigned char bytes[kBlock])
{
    // A 40-character key keeps its first 32; a 5-character key is followed by 27 blanks.
    for (int i = 0; i < kBlock; ++i) {
        if (i < key.size())
            bytes[i] = key.at(i).unicode() < 256 ? static_cast<unsigned char>(key.at(i).unicode()) : 0;
        else
            bytes[i] = ' ';
    }
}

// Builds the tables and sets the cipher up for 256-bit blocks under the key
// (one key schedule serves both directions); false when the tables cannot be
// built.
bool prepare(const QString &key, Rijndael &cipher)
{
    unsigned char keyData[kBlock];
    keyBytes(key, keyData);
    if (!CreateRijndaelTables(true, false))
        return false;
    cipher.SetParameters(256, 256);
    cipher.StartEncryption(keyData);
    return true;
}

// No bounds check: offset may equal data.size() only where nothing is read from it.
const unsigned char *bytesOf(const QByteArray &data, int offset)
{
    return reinterpret_cast<const unsigned char *>(data.constData()) + offset;
}

} // namespace

QByteArray AesCrypt::encrypt(const QString &key, const QByteArray &data)
{
    const std::lock_guard<std::mutex> lock(runMutex);
    Rijndael cipher;
    if (!prepare(key, cipher))
        return QByteArray();

    const int whole = data.size() / kBlock;
    QByteArray result;
    result.reserve((whole + 1) * kBlock);
    unsigned char block[kBlock];
    for (int b = 0; b < whole; ++b) {
        cipher.Encrypt(bytesOf(data, b * kBlock), block);
        result.append(reinterpret_cast<const char *>(block), kBlock);
    }

    unsigned char last[kBlock];
    std::memset(last, ' ', kBlock);
    // With 70 bytes, whole is 2, so bytes 64 to 69 are copied over 26 blanks. With 64 bytes
    // nothing is copied and the last block is all blanks.
    std::memcpy(last, bytesOf(data, whole * kBlock), size_t(data.size() % kBlock));
    cipher.Encrypt(last, block);
    result.append(reinterpret_cast<const char *>(block), kBlock);
    return result;
}

QByteArray AesCrypt::decrypt(const QString &key, const QByteArray &data)
{
    const std::lock_guard<std::mutex> lock(runMutex);
    Rijndael cipher;
    if (!prepare(key, cipher))
        return QByteArray();

    const int whole = data.size() / kBlock;
    QByteArray result;
    result.reserve(whole * kBlock);
    unsigned char block[kBlock];
    for (int b = 0; b < whole; ++b) {
        cipher.Decrypt(bytesOf(data, b * kBlock), block);
        result.append(reinterpret_cast<const char *>(block), kBlock);
    }
    return result;
}

} // namespace VCrypt
