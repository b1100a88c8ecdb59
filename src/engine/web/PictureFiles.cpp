/*
 * Reads a picture's size from its bytes without decoding the pixels, and writes raw pixels out as
 * a PNG. pictureSize() takes PNG dimensions from the header and treats other input as SVG text,
 * whose size comes from width and height or else from the viewBox. pngFile() builds its chunks in
 * memory and stores the pixels uncompressed, so no compression library is needed.
 */
#include "engine/web/PictureFiles.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::web {

namespace {

std::uint32_t bigEndian(std::string_view b, size_t at) {
  std::uint32_t v = 0;
  // The cast to unsigned char keeps bytes above 127 from being sign-extended over the higher ones.
  // The caller makes sure that four bytes are there.
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The value of attribute `name` in the tag `tag` (which starts at '<'), or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Whitespace must come before the name, or the "width" in "stroke-width" would be taken for
    // the attribute.
    const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    at = p;
    if (!starts) continue;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    const char quote = tag[p];
    const size_t end = tag.find(quote, p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A length in px or without a unit; nothing for percentages and other units.
std::optional<double> pixels(std::string_view v) {
  // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
  const std::string s(v);
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  if (end == s.c_str()) return std::nullopt;
  std::string_view unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
    unit.remove_suffix(1);
  if (!unit.empty() && unit != "px") return std::nullopt;
  // The negated test also drops NaN, and the upper limit keeps the later cast to int in range.
  if (!(d > 0) || d > 1e5) return std::nullopt;
  return d;
}

int wholePixels(double d) {
  // A part of a pixel takes a whole one, so 24.3 becomes 25, but the small allowance keeps
  // rounding noise just above 24 at 24.
  return static_cast<int>(std::ceil(d - 1e-6));
}

std::optional<TextureInfo> svgSize(std::string_view text) {
  size_t open = 0;
  while ((open = text.find("<svg", open)) != std::string_view::npos) {
    // The name must end here, so that a longer tag name beginning with "svg" is passed over.
    const char next = open + 4 < text.size() ? text[open + 4] : '\0';
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
    open += 4;
  }
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(open, close - open);
  const auto w = attribute(tag, "width"), h = attribute(tag, "height");
  // Both sides must be usable lengths; a width of "100%" sends the search on to the viewBox.
  if (w && h) {
    const auto pw = pixels(*w), ph = pixels(*h);
    if (pw && ph) return TextureInfo{wholePixels(*pw), wholePixels(*ph)};
  }
  if (const auto box = attribute(tag, "viewBox")) {
    std::string s(*box);
    for (char& c : s)
      if (c == ',') c = ' ';
    const char* p = s.c_str();
    std::array<double, 4> n{};
    // strtod skips spaces, so with the commas replaced "0,0 24 32" reads as four numbers and gives
    // 24 x 32. Fewer than four give no size.
    for (double& d : n) {
      char* end = nullptr;
      d = std::strtod(p, &end);
      if (end == p) return std::nullopt;
      p = end;
    }
    if (n[2] > 0 && n[3] > 0 && n[2] <= 1e5 && n[3] <= 1e5)
      return TextureInfo{wholePixels(n[2]), wholePixels(n[3])};
  }
  return std::nullopt;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t crc32(std::string_view data, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and exit lets an earlier result be passed as `crc` to carry on over more
  // data.
  crc = ~crc;
  for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void putBigEndian(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

void chunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum covers the type and the data.
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body += data;
  out += body;
  putBigEndian(out, crc32(body));
}

}  // namespace

std::optional<TextureInfo> pictureSize(std::string_view bytes) {
  if (bytes.substr(0, 8) == kPngSignature) {
    // Width and height end at byte 24: 8 of signature, 4 of length, 4 of type and 4 for each side.
    // The size test must come first, as substr throws when it starts past the end.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return TextureInfo{static_cast<int>(w), static_cast<int>(h)};
  }
  return svgSize(bytes);
}

// `rgba` must hold width * height * 4 bytes, rows from the top with no padding between them.
std::string pngFile(const std::uint8_t* rgba, int width, int height) {
  std::string out(kPngSignature);
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  // The explicit length is needed because the string contains zero bytes.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  chunk(out, "IHDR", header);

  // Each row: filter byte 0, then its pixels; the whole in stored blocks.
  const size_t row = static_cast<size_t>(width) * 4;
  std::string raw;
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgba) + row * static_cast<size_t>(y), row);
  }
  std::string z("\x78\x01", 2);
  // A stored block gives its length in 16 bits, so this is the most one can hold. An image of 100
  // x 200 has 80200 raw bytes and takes two blocks, 65535 and 14665.
  constexpr size_t kBlock = 65535;
  // The test for 0 lets empty data still produce its one final block.
  for (size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    const size_t n = std::min(kBlock, raw.size() - at);
    const bool last = at + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    // Length and then its complement, low byte first, unlike PNG's own numbers: 300 is written as
    // 2C 01 D3 FE.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;  // Adler-32 of the raw rows
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // The checksum closes the zlib stream and, unlike the block lengths, goes high byte first.
  putBigEndian(z, b << 16 | a);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

}  // namespace engine::web
