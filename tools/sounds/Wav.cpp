/*
 * Builds a complete WAV image in memory, header first and samples after, then writes it to disk in
 * one call. Numbers are appended low byte first by shifting, so the bytes do not depend on the
 * host's byte order.
 */
#include <cstdio>
#include <cstring>

#include "Synth.h"

namespace synth {

namespace {
void put16(std::vector<unsigned char>& v, uint16_t x) {
  v.push_back(x & 0xFF);
  v.push_back(x >> 8);
}
void put32(std::vector<unsigned char>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}
void tag(std::vector<unsigned char>& v, const char* t) {
  v.insert(v.end(), t, t + 4);
}
}  // namespace

bool writeWav(const std::string& path, const Buffer& b) {
  std::vector<unsigned char> v;
  const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  tag(v, "RIFF");
  // The RIFF size leaves out the tag and the size field themselves: 44 header bytes less 8 gives
  // 36.
  put32(v, 36 + dataBytes);
  tag(v, "WAVE");
  tag(v, "fmt ");
  put32(v, 16);
  put16(v, 1);  // PCM
  put16(v, 1);  // mono
  put32(v, kRate);
  put32(v, kRate * 2);
  put16(v, 2);
  put16(v, 16);
  tag(v, "data");
  put32(v, dataBytes);
  for (float x : b) {
    // Without the clamp a sample of 1.5 would scale to 49150, beyond the 16-bit range.
    float c = std::clamp(x, -1.0f, 1.0f);
    const long s = std::lround(c * 32767.0f);
    put16(v, static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(v.data(), 1, v.size(), f) == v.size();
  // fclose stands first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace synth
