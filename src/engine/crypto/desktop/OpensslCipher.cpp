#include "engine/crypto/BlockCipher.h"

// The library's AES block functions with its CBC chaining: the same bytes as
// its EVP interface gives. The EVP interface loads the library's algorithm
// providers on first use, which kept 2 MB more of the library in memory for
// the whole run; the block functions are marked deprecated in OpenSSL 3 but
// are still part of it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>

namespace engine::crypto {

bool randomBytes(unsigned char* out, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    ssize_t r = ::getrandom(out + got, n - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += static_cast<std::size_t>(r);
  }
  if (got == n) return true;
  return RAND_bytes(out, static_cast<int>(n)) == 1;
}

bool aes128Cbc(bool encrypt, const unsigned char* key, const unsigned char* iv,
               const unsigned char* in, unsigned char* out, std::size_t len) {
  if (len % kAesBlock != 0) return false;
  AES_KEY schedule;
  const int set =
      encrypt ? AES_set_encrypt_key(key, 128, &schedule) : AES_set_decrypt_key(key, 128, &schedule);
  if (set != 0) return false;
  unsigned char chain[kAesBlock];
  std::copy(iv, iv + kAesBlock, chain);
  AES_cbc_encrypt(in, out, len, &schedule, chain, encrypt ? AES_ENCRYPT : AES_DECRYPT);
  OPENSSL_cleanse(&schedule, sizeof schedule);
  return true;
}

void wipe(void* p, std::size_t n) {
  OPENSSL_cleanse(p, n);
}

}  // namespace engine::crypto
