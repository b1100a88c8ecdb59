#pragma once
// The discrete directions a swipe is turned into. The same values are stored
// in a cell's `direction` and handed to the fill.
#include <cstdint>
#include <string_view>

enum class Swipe : int32_t {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  Right = 4,
  UpLeft = 5,
  UpRight = 6,
  DownLeft = 7,
  DownRight = 8,
  Degree_0 = 9,
  Degree_15,
  Degree_22_5,
  Degree_30,
  Degree_45,
  Degree_60,
  Degree_67_5,
  Degree_75,
  Degree_90,
  Degree_105,
  Degree_112_5,
  Degree_120,
  Degree_135,
  Degree_150,
  Degree_157_5,
  Degree_165,
  Degree_180,
  Degree_195,
  Degree_202_5,
  Degree_210,
  Degree_225,
  Degree_240,
  Degree_247_5,
  Degree_255,
  Degree_270,
  Degree_285,
  Degree_292_5,
  Degree_300,
  Degree_315,
  Degree_330,
  Degree_337_5,
  Degree_345,
  Degree_355,  // 41
};

inline constexpr int kSwipeCount = 42;
inline constexpr int kDegreeSwipeCount = 33;

// Enumeration name, as written above ("Degree_22_5", "UpLeft", ...).
std::string_view SwipeName(Swipe s);

inline bool IsDegreeSwipe(Swipe s) {
  return static_cast<int>(s) >= static_cast<int>(Swipe::Degree_0) &&
         static_cast<int>(s) <= static_cast<int>(Swipe::Degree_355);
}

// The degree value of index i (0 = Degree_0 ... 32 = Degree_355).
inline Swipe DegreeSwipe(int i) {
  return static_cast<Swipe>(static_cast<int>(Swipe::Degree_0) + i);
}
inline int DegreeIndex(Swipe s) {
  return static_cast<int>(s) - static_cast<int>(Swipe::Degree_0);
}

// The angle a degree value names, in degrees clockwise from up (22.5 for Degree_22_5).
float DegreeSwipeAngle(Swipe s);

// Opposite move on the rectangular and circular boards (Up/Down, Left/Right)
// and on the hexagonal board (UpLeft/DownRight, UpRight/DownLeft). None otherwise.
Swipe OppositeSwipe(Swipe s);
