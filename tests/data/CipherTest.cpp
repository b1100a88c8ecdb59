/*
 * Checks that text survives the trip through Base64 and AES-128-CBC and that damaged input is
 * refused. Encrypt yields Base64 of a fresh 16-byte vector followed by the ciphertext, and Decrypt
 * undoes both layers, so several tests decode the outer layer to reach the raw bytes. Desktop
 * builds also compare those bytes with OpenSSL's. The key is state shared between tests: a test
 * that changes it must put the build's key back before it ends.
 */
#include <gtest/gtest.h>
#ifndef __EMSCRIPTEN__
#include <openssl/evp.h>
#endif

#include <string>

#include "data/Base64.h"
#include "data/EncryptUtils.h"

namespace {

TEST(Base64, KnownVectorsBothWays) {
  using namespace std::string_literals;
  const struct {
    // The last clear text holds a zero byte, so its row uses an s literal, which keeps the length
    // of 4; built from a plain char pointer it would stop after two bytes.
    std::string clear;
    const char* armoured;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {"\xff\xfe\x00?"s, "//4APw=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.clear), c.armoured);
    EXPECT_EQ(Base64::Decode(c.armoured), c.clear);
  }
  EXPECT_EQ(Base64::Decode("Zm9v\nYmFy\r\n"), "foobar");  // line breaks are skipped
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // Wrong lengths (3 and 5), a foreign character, a lone character that carries only 6 of a byte's
  // 8 bits, data after padding, the URL alphabet's '-' and padding in front.
  for (const char* bad : {"Zm9", "Zm9vY", "Zm9v!A==", "Z===", "Zg==Zg==", "Zg=a", "Zm9-", "=Zg="})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(EncryptUtils, LengthsFollowThePadding) {
  const struct {
    std::size_t clearBytes;
    std::size_t armouredChars;
  } cases[] = {{0, 44}, {1, 44}, {15, 44}, {16, 64}, {17, 64}, {31, 64}, {32, 88}};
  // Padding fills up to the next multiple of 16 and adds a whole block when the text already ends
  // on one. So 15 bytes give 16 + 16 = 32 raw bytes, or 44 characters, while 16 bytes give 16 + 32
  // = 48, or 64 characters.
  for (const auto& c : cases) {
    const std::string out = EncryptUtils::Encrypt(std::string(c.clearBytes, 'a'));
    EXPECT_EQ(out.size(), c.armouredChars) << c.clearBytes;
    EXPECT_EQ(EncryptUtils::Decrypt(out), std::string(c.clearBytes, 'a'));
  }
  EXPECT_EQ(EncryptUtils::Encrypt("").back(), '=');
}

TEST(EncryptUtils, FreshVectorEveryCallAndTextsOutsideAscii) {
  const std::string text = "{\"name\":\"미로 迷路 レベル\"}";
  const std::string a = EncryptUtils::Encrypt(text);
  const std::string b = EncryptUtils::Encrypt(text);
  EXPECT_NE(a, b);
  EXPECT_NE(Base64::Decode(a)->substr(0, 16), Base64::Decode(b)->substr(0, 16));
  EXPECT_EQ(EncryptUtils::Decrypt(a), text);
  EXPECT_EQ(EncryptUtils::Decrypt(b), text);
}

TEST(EncryptUtils, DropsALeadingByteOrderMark) {
  EXPECT_EQ(EncryptUtils::Decrypt(EncryptUtils::Encrypt("\xEF\xBB\xBF{}")), "{}");
}

TEST(EncryptUtils, FailsOnDamagedInput) {
  const std::string good = *Base64::Decode(EncryptUtils::Encrypt("the quick brown fox jumps"));
  std::string lastBlockFlipped = good;
  // The 25 bytes of text make 48 raw bytes, so this flips a bit of byte 45, inside the last cipher
  // block (32 to 47).
  lastBlockFlipped[lastBlockFlipped.size() - 3] ^= 0x40;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not base64", "this is not base64!"},
      {"15 bytes", Base64::Encode(good.substr(0, 15))},
      {"vector only", Base64::Encode(good.substr(0, 16))},
      {"20-byte ciphertext", Base64::Encode(good.substr(0, 36))},
      {"truncated a block", Base64::Encode(good.substr(0, good.size() - 16))},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(EncryptUtils::Decrypt(c.text, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  // A changed last block never gives the clear text back.
  auto flipped = EncryptUtils::Decrypt(Base64::Encode(lastBlockFlipped));
  // Scrambled clear text can by chance end in valid padding, so a result is allowed here as long
  // as it is not the original text.
  EXPECT_NE(flipped, std::optional<std::string>("the quick brown fox jumps"));
}

#ifndef __EMSCRIPTEN__
// The desktop crypto library's EVP interface, as saves were written before and as any other
// tool reading them would use.
std::string EvpCbc(bool encrypt, const std::string& iv, const std::string& in) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const auto* k = reinterpret_cast<const unsigned char*>(EncryptUtils::EncryptionKey().data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  std::string out(in.size() + 16, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n1 = 0, n2 = 0;
  const int ok = EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) &&
                 EVP_CipherUpdate(ctx, o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                                  static_cast<int>(in.size())) &&
                 EVP_CipherFinal_ex(ctx, o + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return "(failed)";
  // Enciphering 17 bytes reserves 33, gets n1 = 16 and n2 = 16, and keeps 32.
  out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
  return out;
}

TEST(EncryptUtils, SameBytesAsTheLibrarysCipherInterface) {
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 33u, 1000u}) {
    std::string text(n, '\0');
    for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
    // Ours to theirs.
    const std::string raw = *Base64::Decode(EncryptUtils::Encrypt(text));
    EXPECT_EQ(EvpCbc(false, raw.substr(0, 16), raw.substr(16)), text) << n;
    // Theirs to ours.
    const std::string iv = "0123456789abcdef";
    EXPECT_EQ(EncryptUtils::Decrypt(Base64::Encode(iv + EvpCbc(true, iv, text))), text) << n;
  }
}
#endif

// A save enciphered by the openssl command line (key 0123456789abcdef, vector
// 000102...0f) reads back on every platform.
TEST(EncryptUtils, ReadsAKnownSave) {
  // This copy is needed for the last line. The check in between uses EXPECT, which carries on
  // after a failure, so the key is restored even then.
  const std::string buildKey = EncryptUtils::EncryptionKey();
  ASSERT_TRUE(EncryptUtils::SetEncryptionKey("0123456789abcdef"));
  EXPECT_EQ(EncryptUtils::Decrypt("AAECAwQFBgcICQoLDA0OD0fBGZ1F+"
                                  "kOrcrxjVInuy1MSW3Q1x3uiJTgtJ493iAlQsM1mPKPqo/CD9sAjzHwLGQ=="),
            "{\"coin\":130,\"name\":\"미로 迷路\"}");
  ASSERT_TRUE(EncryptUtils::SetEncryptionKey(buildKey));
}

TEST(EncryptUtils, OnlyTheSameKeyReads) {
  const std::string buildKey = EncryptUtils::EncryptionKey();
  ASSERT_EQ(buildKey.size(), 16u);
  const std::string sealed = EncryptUtils::Encrypt("{\"coin\":5}");
  // A key of the wrong length is refused and the current one stays in force.
  EXPECT_FALSE(EncryptUtils::SetEncryptionKey("short"));
  EXPECT_EQ(EncryptUtils::EncryptionKey(), buildKey);
  ASSERT_TRUE(EncryptUtils::SetEncryptionKey("0123456789abcdef"));
  EXPECT_EQ(EncryptUtils::EncryptionKeyHex(), "30313233343536373839616263646566");
  auto other = EncryptUtils::Decrypt(sealed);
  EXPECT_NE(other, std::optional<std::string>("{\"coin\":5}"));
  ASSERT_TRUE(EncryptUtils::SetEncryptionKey(buildKey));
  EXPECT_EQ(EncryptUtils::Decrypt(sealed), "{\"coin\":5}");
}

}  // namespace
