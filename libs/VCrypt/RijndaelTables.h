// The cipher's shared tables, declared for the cipher's own source file and
// for its self-test, which checks that CreateRijndaelTables() notices a
// damaged entry. Nothing else should touch them.
#pragma once

#include <cstdint>

namespace VCrypt {

// The multiplicative inverse of each byte in GF(2^8), 0 for 0.
extern unsigned char gf2_8_inv[256];
// The S-box and its inverse.
extern unsigned char byte_sub[256];
extern unsigned char inv_byte_sub[256];
// The round constants x^(i-1) in the lowest byte; entry 0 is 0.
extern std::uint32_t Rcon[60];

} // namespace VCrypt
