/*
 * Checks AES-128 in CBC mode against a known answer in both directions, then the refusal of
 * lengths that are not whole blocks, the random byte source and the wiping of memory. The hex
 * constants become byte vectors first, and the functions under test get raw pointers with a
 * length, so each test sizes its own buffers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/BlockCipher.h"

namespace {

// Takes two digits at a time: "2b7e" gives 0x2b, 0x7e. A single digit left at the end is dropped,
// as i + 1 must stay inside the text.
std::vector<unsigned char> fromHex(const std::string& hex) {
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The published AES-128-CBC example: four blocks under one key and vector,
// so a wrong chaining shows in the later blocks.
const std::string kKey = "2b7e151628aed2a6abf7158809cf4f3c";
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
const std::string kClear =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kSealed =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";

TEST(BlockCipher, KnownAnswerBothWaysAndInPlace) {
  const auto key = fromHex(kKey), iv = fromHex(kIv), clear = fromHex(kClear),
             sealed = fromHex(kSealed);
  // As long as the input because no padding is added: 64 bytes in, 64 bytes out.
  std::vector<unsigned char> out(clear.size());
  ASSERT_TRUE(engine::crypto::aes128Cbc(true, key.data(), iv.data(), clear.data(), out.data(),
                                        clear.size()));
  EXPECT_EQ(out, sealed);
  ASSERT_TRUE(engine::crypto::aes128Cbc(false, key.data(), iv.data(), sealed.data(), out.data(),
                                        sealed.size()));
  EXPECT_EQ(out, clear);
  std::vector<unsigned char> buf = clear;
  ASSERT_TRUE(
      engine::crypto::aes128Cbc(true, key.data(), iv.data(), buf.data(), buf.data(), buf.size()));
  EXPECT_EQ(buf, sealed);
}

TEST(BlockCipher, RefusesPartBlocks) {
  const auto key = fromHex(kKey), iv = fromHex(kIv);
  // One byte more and one byte less than a 16-byte block; the arrays hold 17, so both lengths stay
  // inside them.
  unsigned char in[17] = {}, out[17] = {};
  EXPECT_FALSE(engine::crypto::aes128Cbc(true, key.data(), iv.data(), in, out, 17));
  EXPECT_FALSE(engine::crypto::aes128Cbc(false, key.data(), iv.data(), in, out, 15));
}

TEST(BlockCipher, RandomBytesDifferAndWipeClears) {
  std::vector<unsigned char> a(64), b(64);
  ASSERT_TRUE(engine::crypto::randomBytes(a.data(), a.size()));
  ASSERT_TRUE(engine::crypto::randomBytes(b.data(), b.size()));
  EXPECT_NE(a, b);
  // Longer than the page's generator fills in one call.
  std::vector<unsigned char> big(70000, 0);
  ASSERT_TRUE(engine::crypto::randomBytes(big.data(), big.size()));
  // The buffer began as zeros, so a fill that stopped part of the way would leave this tail at
  // zero.
  EXPECT_NE(std::vector<unsigned char>(big.end() - 64, big.end()), std::vector<unsigned char>(64));
  engine::crypto::wipe(a.data(), a.size());
  EXPECT_EQ(a, std::vector<unsigned char>(64));
}

}  // namespace
