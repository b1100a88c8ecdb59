#include "data/EncryptUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/random.h>

#include <cerrno>
#include <limits>
#include <memory>

#include "build_config.h"
#include "data/Base64.h"

namespace {

constexpr std::size_t kBlock = 16;

std::string fromHex(std::string_view hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
  };
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(nibble(hex[i]) * 16 + nibble(hex[i + 1]));
  return out;
}

std::string& key() {
  static std::string k = fromHex(TM_SAVE_CIPHER_KEY_HEX);
  return k;
}

// Random bytes from the operating system's generator.
bool osRandom(unsigned char* out, std::size_t n) {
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

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

}  // namespace

const std::string& EncryptUtils::EncryptionKey() {
  return key();
}

bool EncryptUtils::SetEncryptionKey(std::string_view k) {
  if (k.size() != kBlock) return false;
  key() = std::string(k);
  return true;
}

std::string EncryptUtils::EncryptionKeyHex() {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : key()) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string EncryptUtils::Encrypt(std::string_view clearText) {
  // The cipher takes lengths as int.
  if (clearText.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kBlock)
    return {};
  std::string out(kBlock + (clearText.size() / kBlock + 1) * kBlock, '\0');
  auto* iv = reinterpret_cast<unsigned char*>(out.data());
  if (!osRandom(iv, kBlock)) return {};
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return {};
  const auto* k = reinterpret_cast<const unsigned char*>(key().data());
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, iv) != 1) return {};
  int n1 = 0, n2 = 0;
  auto* dst = iv + kBlock;
  if (EVP_EncryptUpdate(ctx.get(), dst, &n1,
                        reinterpret_cast<const unsigned char*>(clearText.data()),
                        static_cast<int>(clearText.size())) != 1)
    return {};
  if (EVP_EncryptFinal_ex(ctx.get(), dst + n1, &n2) != 1) return {};
  out.resize(kBlock + static_cast<std::size_t>(n1 + n2));
  return Base64::Encode(out);
}

std::optional<std::string> EncryptUtils::Decrypt(std::string_view cipherText, std::string* error) {
  auto failWith = [&](const char* why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::optional<std::string> raw = Base64::Decode(cipherText);
  if (!raw) return failWith("not Base64 text");
  if (raw->size() < 2 * kBlock) return failWith("too short to hold a vector and one block");
  if ((raw->size() - kBlock) % kBlock != 0)
    return failWith("the ciphertext is not a whole number of 16-byte blocks");
  const auto* iv = reinterpret_cast<const unsigned char*>(raw->data());
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return failWith("the cipher could not be set up");
  const auto* k = reinterpret_cast<const unsigned char*>(key().data());
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, iv) != 1)
    return failWith("the cipher could not be set up");
  const std::size_t len = raw->size() - kBlock;
  if (len > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return failWith("too long for the cipher");
  std::string clear(len + kBlock, '\0');
  auto* dst = reinterpret_cast<unsigned char*>(clear.data());
  int n1 = 0, n2 = 0;
  if (EVP_DecryptUpdate(ctx.get(), dst, &n1, iv + kBlock, static_cast<int>(len)) != 1)
    return failWith("deciphering failed");
  if (EVP_DecryptFinal_ex(ctx.get(), dst + n1, &n2) != 1)
    return failWith("wrong key or damaged data (padding check failed)");
  clear.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
  if (clear.size() >= 3 && clear.compare(0, 3, "\xEF\xBB\xBF") == 0) clear.erase(0, 3);
  return clear;
}
