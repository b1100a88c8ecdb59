#include "engine/crypto/BlockCipher.h"

// The browser has no synchronous AES of its own (its crypto interface
// answers with promises), so the cipher is the audited JavaScript AES linked
// into the program (cipher.js, and aes-cbc.js made from the npm package),
// and the random bytes come from the page's crypto.getRandomValues.

extern "C" {
int tm_cipher_random(unsigned char* out, std::size_t n);
int tm_cipher_aes128_cbc(int encrypt, const unsigned char* key, const unsigned char* iv,
                         const unsigned char* in, unsigned char* out, std::size_t len);
}

namespace engine::crypto {

bool randomBytes(unsigned char* out, std::size_t n) {
  return tm_cipher_random(out, n) == 1;
}

bool aes128Cbc(bool encrypt, const unsigned char* key, const unsigned char* iv,
               const unsigned char* in, unsigned char* out, std::size_t len) {
  if (len % kAesBlock != 0) return false;
  if (len == 0) return true;
  return tm_cipher_aes128_cbc(encrypt ? 1 : 0, key, iv, in, out, len) == 1;
}

void wipe(void* p, std::size_t n) {
  volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) b[i] = 0;
}

}  // namespace engine::crypto
