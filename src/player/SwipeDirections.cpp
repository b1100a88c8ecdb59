/*
 * Turns a swipe vector into a direction by measuring it against a table of direction vectors and
 * taking the first entry that passes a cosine threshold. Because the first match wins, the order
 * of the table entries is part of the result. The degree table is derived from the raw vectors on
 * first use, and both tables are then shared as constants.
 */
#include "player/SwipeDirections.h"

namespace SwipeDirections {
namespace {

// Row i belongs to DegreeSwipe(i), so the rows must stay in step with the enumeration. Angles run
// clockwise from straight up: 90 is {1, 0} and 270 is {-1, 0}.
constexpr std::array<bm::Vec2f, kDegreeSwipeCount> kDegreeVectors = {{
    {0.0f, 1.0f},              // 0
    {0.258819f, 0.965926f},    // 15
    {0.382683f, 0.965926f},    // 22.5
    {0.5f, 0.866025f},         // 30
    {0.707107f, 0.707107f},    // 45
    {0.866025f, 0.5f},         // 60
    {0.92388f, 0.707107f},     // 67.5
    {0.965926f, 0.258819f},    // 75
    {1.0f, 0.0f},              // 90
    {0.965926f, -0.258819f},   // 105
    {0.92388f, 0.258819f},     // 112.5
    {0.866025f, -0.5f},        // 120
    {0.707107f, -0.707107f},   // 135
    {0.5f, -0.866025f},        // 150
    {0.382683f, -0.258819f},   // 157.5
    {0.258819f, -0.965926f},   // 165
    {0.0f, -1.0f},             // 180
    {-0.258819f, -0.965926f},  // 195
    {-0.382683f, -0.707107f},  // 202.5
    {-0.5f, -0.866025f},       // 210
    {-0.707107f, -0.707107f},  // 225
    {-0.866025f, -0.5f},       // 240
    {-0.92388f, -0.965926f},   // 247.5
    {-0.965926f, -0.258819f},  // 255
    {-1.0f, 0.0f},             // 270
    {-0.965926f, 0.258819f},   // 285
    {-0.92388f, -0.965926f},   // 292.5
    {-0.866025f, 0.5f},        // 300
    {-0.707107f, 0.707107f},   // 315
    {-0.5f, 0.866025f},        // 330
    {-0.382683f, -0.707107f},  // 337.5
    {-0.258819f, 0.965926f},   // 345
    {-0.017452f, 0.999848f},   // 355
}};

// The 33 raw rows minus the skipped one fill the 32 slots exactly; n counts the filled slots
// separately from i so that the skip leaves no gap.
std::array<Entry, 32> MakeDegreeTable() {
  std::array<Entry, 32> t{};
  size_t n = 0;
  for (int i = 0; i < kDegreeSwipeCount; ++i) {
    Swipe s = DegreeSwipe(i);
    if (s == Swipe::Degree_15) continue;
    t[n++] = {s, kDegreeVectors[static_cast<size_t>(i)]};
  }
  return t;
}

}  // namespace

const std::array<Entry, 8>& CardinalDirections() {
  static const std::array<Entry, 8> t = {{
      {Swipe::Up, {0, 1}},
      {Swipe::Down, {0, -1}},
      {Swipe::Right, {1, 0}},
      {Swipe::Left, {-1, 0}},
      {Swipe::UpRight, {1, 1}},
      {Swipe::UpLeft, {-1, 1}},
      {Swipe::DownRight, {1, -1}},
      {Swipe::DownLeft, {-1, -1}},
  }};
  return t;
}

const std::array<Entry, 32>& CardinalDegreeDirections() {
  static const std::array<Entry, 32> t = MakeDegreeTable();
  return t;
}

bm::Vec2f DegreeVector(Swipe degree) {
  // The check guards the array index below; a value that is no degree gives the zero vector.
  if (!IsDegreeSwipe(degree)) return {};
  return kDegreeVectors[static_cast<size_t>(DegreeIndex(degree))];
}

Swipe Classify(bm::Vec2f swipe, SwipeMode mode, float dirAngle) {
  float len = bm::Length(swipe);
  // A swipe too short to normalise becomes the zero vector. Its dot product with every entry is 0,
  // so with a threshold of zero or more the result is None.
  bm::Vec2f unit = len > 0.00001f ? bm::Vec2f{swipe.x / len, swipe.y / len} : bm::Vec2f{};
  float t = mode == SwipeMode::Four ? fourDirAngle : dirAngle;
  if (mode == SwipeMode::Twelve) {
    for (const auto& [key, v] : CardinalDegreeDirections())
      if (bm::Dot(unit, v) > t) return key;
  } else {
    // In Four mode a swipe of (3, 4) has the unit vector (0.6, 0.8). Up scores 0.8 and wins before
    // Right, at 0.6, is tried.
    for (const auto& [key, v] : CardinalDirections())
      if (bm::Dot(unit, v) > t) return key;
  }
  return Swipe::None;
}

}  // namespace SwipeDirections
