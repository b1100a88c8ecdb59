#pragma once
// One vertex as the back ends take it: position, 8-bit colour, texture
// coordinate. The layout matches SDL_Vertex so the SDL back end passes the
// arrays through untouched.
#include <algorithm>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

struct RGBA8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const RGBA8&) const = default;
};

inline std::uint8_t toByte(float v) {
  return Color::to255(v);
}
inline RGBA8 toRGBA8(const Color& c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}
inline Color toColor(RGBA8 c) {
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

struct Vertex {
  float x = 0, y = 0;
  RGBA8 color;
  float u = 0, v = 0;
};

// Multiplies two 8-bit colours channel by channel (tint times vertex colour).
inline RGBA8 modulate(RGBA8 p, RGBA8 q) {
  auto m = [](unsigned s, unsigned t) { return static_cast<std::uint8_t>((s * t + 127) / 255); };
  return {m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)};
}

}  // namespace engine
