/*
 * Looks up a swipe's name and angle in two constant tables and its reverse in a switch. Both
 * tables follow the enumeration's order, names indexed by the value itself and angles by its
 * distance from Degree_0, so the tables and the enumeration must change together.
 */
#include "board/Swipe.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kSwipeCount> kNames = {
    "None",       "Up",           "Down",       "Left",         "Right",      "UpLeft",
    "UpRight",    "DownLeft",     "DownRight",  "Degree_0",     "Degree_15",  "Degree_22_5",
    "Degree_30",  "Degree_45",    "Degree_60",  "Degree_67_5",  "Degree_75",  "Degree_90",
    "Degree_105", "Degree_112_5", "Degree_120", "Degree_135",   "Degree_150", "Degree_157_5",
    "Degree_165", "Degree_180",   "Degree_195", "Degree_202_5", "Degree_210", "Degree_225",
    "Degree_240", "Degree_247_5", "Degree_255", "Degree_270",   "Degree_285", "Degree_292_5",
    "Degree_300", "Degree_315",   "Degree_330", "Degree_337_5", "Degree_345", "Degree_355",
};
// Degree_22_5 is value 11, so index 2, and reads 22.5 here. The steps are uneven, so an angle
// can't be computed from its index.
constexpr std::array<float, kDegreeSwipeCount> kAngles = {
    0,      15,  22.5f, 30,     45,     60,  67.5f, 75,     90,     105, 112.5f,
    120,    135, 150,   157.5f, 165,    180, 195,   202.5f, 210,    225, 240,
    247.5f, 255, 270,   285,    292.5f, 300, 315,   330,    337.5f, 345, 355,
};
}  // namespace

std::string_view SwipeName(Swipe s) {
  int i = static_cast<int>(s);
  if (i < 0 || i >= kSwipeCount) return "?";
  return kNames[static_cast<size_t>(i)];
}

float DegreeSwipeAngle(Swipe s) {
  // A negative result can't be mistaken for an angle, whereas 0 is what Degree_0 gives.
  if (!IsDegreeSwipe(s)) return -1.0f;
  return kAngles[static_cast<size_t>(DegreeIndex(s))];
}

Swipe OppositeSwipe(Swipe s) {
  switch (s) {
    case Swipe::Up:
      return Swipe::Down;
    case Swipe::Down:
      return Swipe::Up;
    case Swipe::Left:
      return Swipe::Right;
    case Swipe::Right:
      return Swipe::Left;
    case Swipe::UpLeft:
      return Swipe::DownRight;
    case Swipe::DownRight:
      return Swipe::UpLeft;
    case Swipe::UpRight:
      return Swipe::DownLeft;
    case Swipe::DownLeft:
      return Swipe::UpRight;
    default:
      return Swipe::None;
  }
}
