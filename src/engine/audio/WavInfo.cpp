/*
 * Computes a WAV file's length without reading its samples, by walking the chunks until the data
 * size can be divided by the byte rate from the format chunk.
 */
#include "engine/audio/WavInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
uint32_t le32(const unsigned char* p) {
  // The top byte is widened first because shifting it as an int could reach the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

std::optional<float> wavLengthSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12)) return std::nullopt;
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return std::nullopt;
  uint32_t byteRate = 0;
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
    const uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      byteRate = le32(fmt + 8);
      (void)le16(fmt);
      // Skips any format extension; chunks are padded to even length, so an odd size takes one
      // more byte.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // For example, 88200 bytes at 44100 bytes per second give 2 seconds.
      return static_cast<float>(static_cast<double>(size) / byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace engine
