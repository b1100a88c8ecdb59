/*
 * Converts bytes to Base64 text and back. Both directions work on 24-bit groups, three bytes
 * against four 6-bit characters, and share one alphabet; the decoder looks characters up in a
 * reverse table built from it at compile time.
 */
#include "data/Base64.h"

#include <array>
#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character, kNotInAlphabet for the others.
constexpr std::uint8_t kNotInAlphabet = 0xFF;
constexpr std::array<std::uint8_t, 256> makeTable() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = kNotInAlphabet;
  for (int i = 0; i < 64; ++i)
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return t;
}
constexpr auto kTable = makeTable();

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::string Base64::Encode(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  std::size_t i = 0;
  const auto* b = reinterpret_cast<const unsigned char*>(in.data());
  for (; i + 3 <= in.size(); i += 3) {
    const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes are left over; the missing ones count as zero bits and "=" fills their
  // places. The single byte "M" (77) gives indices 19 and 16, so "TQ==".
  if (const std::size_t rest = in.size() - i; rest > 0) {
    std::uint32_t v = b[i] << 16;
    if (rest == 2) v |= b[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int have = 0;     // characters in the current group
  int padding = 0;  // "=" seen
  for (char c : text) {
    if (isSpace(c)) continue;
    // A group needs two characters before padding, as one carries just 6 bits, less than a byte.
    if (c == '=') {
      // Padding may only fill the last one or two places of the last group.
      if (have < 2) return std::nullopt;
      ++padding;
      ++have;
      group <<= 6;
    } else {
      if (padding > 0) return std::nullopt;  // data after padding
      // Plain char may be signed, so without the cast a byte above 127 could index below the
      // table.
      const std::uint8_t v = kTable[static_cast<unsigned char>(c)];
      if (v == kNotInAlphabet) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(v);
      ++have;
    }
    if (have == 4) {
      if (padding > 2) return std::nullopt;
      // Each "=" drops one byte from the end of the group: "TQ==" gives only 77, "M".
      out += static_cast<char>((group >> 16) & 0xFF);
      if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
      if (padding < 1) out += static_cast<char>(group & 0xFF);
      group = 0;
      have = 0;
      if (padding > 0) padding = 3;  // marks "finished": nothing may follow
    }
  }
  // A group left incomplete means the text was cut short. Empty text passes and gives an empty
  // string.
  if (have != 0) return std::nullopt;
  return out;
}
