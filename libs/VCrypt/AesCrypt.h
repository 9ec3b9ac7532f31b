// VCrypt::AesCrypt: encrypts and decrypts a byte array under a text key with
// Rijndael of 256-bit blocks and 256-bit keys.
//
// NOT FIT FOR SECRETS. This is a fixed data format, kept for what it is:
// - the key is the text's first 32 characters as bytes (a character above
//   U+00FF counts as 0), padded with blanks: no key derivation, no salt, so a
//   short text key is a weak key;
// - every 32-byte block is encrypted on its own (ECB, no initialization
//   vector): equal plaintext blocks give equal ciphertext blocks, which shows
//   the data's structure;
// - the last block is padded with blanks, so trailing blanks of the data
//   cannot be told from the padding, and nothing detects tampering.
// Use it to obscure, never to protect; the program keeps no secret with it.
//
// Format: ciphertext blocks one after another, 32 * (n / 32 + 1) bytes for n
// bytes of data, with no header, length or vector. The last block always
// holds the remaining n mod 32 bytes (none when n is a multiple of 32) and
// blanks up to 32.
#pragma once

#include <QByteArray>
#include <QString>

namespace VCrypt {

class AesCrypt
{
public:
    static QByteArray encrypt(const QString &key, const QByteArray &data);
    // The plaintext with the 1 to 32 blanks that encrypt() added; a final
    // partial block is dropped.
    static QByteArray decrypt(const QString &key, const QByteArray &data);
};

} // namespace VCrypt
