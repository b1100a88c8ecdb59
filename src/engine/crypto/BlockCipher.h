#pragma once
// The platform's cipher pieces the save file needs: secure random bytes and
// the AES-128 block cipher with CBC chaining over whole blocks (no padding:
// the caller pads). The desktop uses its crypto library; the browser build
// uses an audited JavaScript AES and the page's random generator.

#include <cstddef>

namespace engine::crypto {

constexpr std::size_t kAesBlock = 16;

/// Fills out[0..n) with bytes from the system's secure generator; false
/// when it gave none.
bool randomBytes(unsigned char* out, std::size_t n);

/// AES-128-CBC of len bytes (a whole number of blocks) with a 16-byte key
/// and vector, from in to out (which may be the same buffer). False when
/// len is not whole blocks or the cipher could not be set up.
bool aes128Cbc(bool encrypt, const unsigned char* key, const unsigned char* iv,
               const unsigned char* in, unsigned char* out, std::size_t len);

/// Overwrites n bytes with zeros in a way the compiler keeps.
void wipe(void* p, std::size_t n);

}  // namespace engine::crypto
