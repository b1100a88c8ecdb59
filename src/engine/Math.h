#pragma once
// Small value types for a 2D world: points, colours, rectangles and 2D affine
// matrices. Angles are in degrees; positive rotation turns counter-clockwise
// in a y-up world (the view axis points into the screen).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

template <class T>
constexpr T clamp(T v, T lo, T hi) {
  return v < lo ? lo : (hi < v ? hi : v);
}
constexpr float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}
/// Straight-line blend, not clamped: lerp(a, b, 0) == a, lerp(a, b, 1) == b.
constexpr float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
/// Where v lies between a and b (0 at a, 1 at b), not clamped; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : (v - a) / (b - a);
}
inline bool approximately(float a, float b, float eps = 1e-5f) {
  return std::fabs(a - b) <= eps;
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  /// z of the 3D cross product; > 0 when o is counter-clockwise of this.
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  Vec2 normalized() const {
    float l = length();
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}
inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  /// A 2D point becomes a 3D point with z = 0 (implicitly, as game code expects).
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float l = length();
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}
inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

/// Colour with float channels 0..1 (not premultiplied).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// From 0..255 channel values, as colours are usually written down.
  static constexpr Color rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  /// Channel as 0..255 (rounded, clamped).
  static constexpr std::uint8_t to255(float c) {
    // The value is clamped to 0..1 first, so adding a half and truncating
    // rounds (std::lround is not constexpr).
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(clamp01(c) * 255.0f + 0.5f);
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
};
constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// Axis-aligned rectangle; (x, y) is the lower-left corner in a y-up space.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect fromMinMax(Vec2 mn, Vec2 mx) {
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
  }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 size() const { return {width, height}; }
  /// Edges included.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// 2D affine matrix, row-major:
///   | m[0] m[1] m[2] |   | a c tx |
///   | m[3] m[4] m[5] | = | b d ty |
///   | 0    0    1    |
/// Points are column vectors: p' = M * p. A * B applies B first, then A.
struct Mat3 {
  float m[6] = {1, 0, 0, 0, 1, 0};

  static constexpr Mat3 identity() { return {}; }
  static constexpr Mat3 translation(Vec2 t) {
    Mat3 r;
    r.m[2] = t.x;
    r.m[5] = t.y;
    return r;
  }
  static Mat3 rotation(float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    Mat3 r;
    r.m[0] = c;
    r.m[1] = -s;
    r.m[3] = s;
    r.m[4] = c;
    return r;
  }
  static constexpr Mat3 scaling(Vec2 s) {
    Mat3 r;
    r.m[0] = s.x;
    r.m[4] = s.y;
    return r;
  }
  /// translation * rotation * scale: what a transform's local matrix is.
  static Mat3 trs(Vec2 t, float degrees, Vec2 s) {
    const float c = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    Mat3 r;
    r.m[0] = c * s.x;
    r.m[1] = -sn * s.y;
    r.m[2] = t.x;
    r.m[3] = sn * s.x;
    r.m[4] = c * s.y;
    r.m[5] = t.y;
    return r;
  }
  constexpr Mat3 operator*(const Mat3& o) const {
    Mat3 r;
    r.m[0] = m[0] * o.m[0] + m[1] * o.m[3];
    r.m[1] = m[0] * o.m[1] + m[1] * o.m[4];
    r.m[2] = m[0] * o.m[2] + m[1] * o.m[5] + m[2];
    r.m[3] = m[3] * o.m[0] + m[4] * o.m[3];
    r.m[4] = m[3] * o.m[1] + m[4] * o.m[4];
    r.m[5] = m[3] * o.m[2] + m[4] * o.m[5] + m[5];
    return r;
  }
  constexpr Vec2 transformPoint(Vec2 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]};
  }
  /// Direction only (no translation).
  constexpr Vec2 transformVector(Vec2 v) const {
    return {m[0] * v.x + m[1] * v.y, m[3] * v.x + m[4] * v.y};
  }
  constexpr float determinant() const { return m[0] * m[4] - m[1] * m[3]; }
  /// Inverse; identity when the matrix is singular.
  constexpr Mat3 inverse() const {
    const float det = determinant();
    if (det == 0.0f) return {};
    const float id = 1.0f / det;
    Mat3 r;
    r.m[0] = m[4] * id;
    r.m[1] = -m[1] * id;
    r.m[3] = -m[3] * id;
    r.m[4] = m[0] * id;
    r.m[2] = -(r.m[0] * m[2] + r.m[1] * m[5]);
    r.m[5] = -(r.m[3] * m[2] + r.m[4] * m[5]);
    return r;
  }
  constexpr Vec2 translationPart() const { return {m[2], m[5]}; }
};

}  // namespace engine
