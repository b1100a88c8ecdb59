#include "data/EncryptUtils.h"

// The block cipher and the random vector come from the platform
// (engine/crypto); the padding, the armour and the checks are done here.

#include <algorithm>
#include <limits>
#include <memory>

#include "build_config.h"
#include "data/Base64.h"
#include "engine/crypto/BlockCipher.h"

namespace {

constexpr std::size_t kBlock = engine::crypto::kAesBlock;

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

// AES-128-CBC over whole blocks with the save key.
bool cbc(bool encrypt, const unsigned char* iv, const unsigned char* in, unsigned char* out,
         std::size_t len) {
  const auto* k = reinterpret_cast<const unsigned char*>(key().data());
  return engine::crypto::aes128Cbc(encrypt, k, iv, in, out, len);
}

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
  // The padding fills the last block, a whole block when the text fills its own.
  const std::size_t pad = kBlock - clearText.size() % kBlock;
  std::string padded(clearText);
  padded.append(pad, static_cast<char>(pad));
  std::string out(kBlock + padded.size(), '\0');
  auto* iv = reinterpret_cast<unsigned char*>(out.data());
  if (!engine::crypto::randomBytes(iv, kBlock)) return {};
  if (!cbc(true, iv, reinterpret_cast<const unsigned char*>(padded.data()), iv + kBlock,
           padded.size()))
    return {};
  engine::crypto::wipe(padded.data(), padded.size());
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
  const std::size_t len = raw->size() - kBlock;
  std::string clear(len, '\0');
  if (!cbc(false, iv, iv + kBlock, reinterpret_cast<unsigned char*>(clear.data()), len))
    return failWith("the cipher could not be set up");
  // PKCS#7: the last byte says how many bytes of padding there are, each of
  // that value. Any other ending is a wrong key or damaged data.
  const auto pad = static_cast<unsigned char>(clear.back());
  bool padded = pad >= 1 && pad <= kBlock;
  for (std::size_t i = 0; padded && i < pad; ++i)
    padded = static_cast<unsigned char>(clear[len - 1 - i]) == pad;
  if (!padded) return failWith("wrong key or damaged data (padding check failed)");
  clear.resize(len - pad);
  if (clear.size() >= 3 && clear.compare(0, 3, "\xEF\xBB\xBF") == 0) clear.erase(0, 3);
  return clear;
}
