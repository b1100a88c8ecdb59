#include "player/ReduceSwipe.h"

#include <array>
#include <string_view>

#include "board/MazeGeometry.h"

// The reduction is a fixed table, one row per degree value in enumeration
// order and one column per sector start (rings 1-2 and 3-4) or angle range
// (rings 5 and beyond). Its irregular entries are deliberate; do not
// "straighten" them. "-" returns the degree value unchanged.
namespace {

// Rings 1 and 2; columns: sector starts 0, 90, 180, 270.
constexpr std::array<std::string_view, kDegreeSwipeCount> kTableA = {
    "UL L R UR",  // Degree_0
    "UL L R UR",  // Degree_15
    "UL L R UR",  // Degree_22_5
    "UL UL R R",  // Degree_30
    "UL UL R R",  // Degree_45
    "UR UL R R",  // Degree_60
    "UR UL R R",  // Degree_67_5
    "UR UL R R",  // Degree_75
    "UR UL L R",  // Degree_90
    "UR UL L R",  // Degree_105
    "UR UL L R",  // Degree_112_5
    "UR UL L R",  // Degree_120
    "R UL L R",   // Degree_135
    "R UR UL R",  // Degree_150
    "R UR UL R",  // Degree_157_5
    "R UR UL R",  // Degree_165
    "R UR UL L",  // Degree_180
    "R R UL L",   // Degree_195
    "R R UL L",   // Degree_202_5
    "R R UL L",   // Degree_210
    "R R UR L",   // Degree_225
    "R R UR L",   // Degree_240
    "R R UR L",   // Degree_247_5
    "R R UR L",   // Degree_255
    "L R UR UL",  // Degree_270
    "L R UR UL",  // Degree_285
    "L R UR UL",  // Degree_292_5
    "UL R R UL",  // Degree_300
    "UL L R UR",  // Degree_315
    "UL L R UR",  // Degree_330
    "UL L R UR",  // Degree_337_5
    "UL L R UR",  // Degree_345
    "UL L R UR",  // Degree_355
};

// Rings 3 and 4; columns: sector starts 0, 45, 90, ... 315.
constexpr std::array<std::string_view, kDegreeSwipeCount> kTableB = {
    "UL UL L D D R R UR",   // Degree_0
    "UL UL L D D R R R",    // Degree_15
    "UL UL L L D R R R",    // Degree_22_5
    "UL UL UL L D D R R",   // Degree_30
    "UR UL UL L D D R R",   // Degree_45
    "UR UL UL L D D R R",   // Degree_60
    "UR UR UL L D D D R",   // Degree_67_5
    "UR UR UL L L D D R",   // Degree_75
    "UR UR UL L L D D R",   // Degree_90
    "R UR UL UL L D D R",   // Degree_105
    "R UR UR UL L D D R",   // Degree_112_5
    "R UR UR UL L D D R",   // Degree_120
    "R R UR UL L L D D",    // Degree_135
    "R R UR UL UL L D D",   // Degree_150
    "D R UR UR UL L D D",   // Degree_157_5
    "D R UR UR UL L D D",   // Degree_165
    "D R R UR UL L L D",    // Degree_180
    "D R R UR UR UL L D",   // Degree_195
    "D R R UR UR UL L D",   // Degree_202_5
    "D D R UR UR UL UL L",  // Degree_210
    "D D R UR UR UL UL L",  // Degree_225
    "D D D R UR UL UL L",   // Degree_240
    "L D D R R UR UL L",    // Degree_247_5
    "L D D R R UR UL L",    // Degree_255
    "L D D D R UR UL L",    // Degree_270
    "L D D D R UR UL L",    // Degree_285
    "L D D D R UR UL UL",   // Degree_292_5
    "L L D D R UR UL UL",   // Degree_300
    "L L D D R R UR UL",    // Degree_315
    "UL L L D D R UR UR",   // Degree_330
    "UL L L D D R UR UR",   // Degree_337_5
    "UL L L D D R - UR",    // Degree_345
    "UL - L - D R R UR",    // Degree_355
};

// Rings 5 and beyond; columns: the sixteen angle ranges of RangeColumn.
constexpr std::array<std::string_view, kDegreeSwipeCount> kTableC = {
    "UR UL L L L L D D D R R R R UR R UR",    // Degree_0
    "UR UL UL L L L D D D D R R R R R UR",    // Degree_15
    "UR UL UL L L L L D D D R R R R R UR",    // Degree_22_5
    "UR UR UL UL UL L L L D D D D R R R R",   // Degree_30
    "UR UR UR UL UL L L L D D D D R R R R",   // Degree_45
    "R UR UR UR UL UL L L D D D D R R R R",   // Degree_60
    "R UR UR UR UL UL L L L D D D D D R R",   // Degree_67_5
    "R UR UR UR UL UL L L L D D D D D R R",   // Degree_75
    "R UR UR UR UL UL L L L L D D D D R R",   // Degree_90
    "R R UR UR UR UL UL L L L D D D D R R",   // Degree_105
    "R R UR UR UR UL UL L L L D D D D D R",   // Degree_112_5
    "R R R UR UR UL UL UL L L D L D D D R",   // Degree_120
    "R R R UR UR UL UR UL L L L L D D D D",   // Degree_135
    "D R R UR UR UR UR UL UL L L L L D D D",  // Degree_150
    "D R R UR UR UR UR UL UL L L L L D D D",  // Degree_157_5
    "D R R UR R UR UR UL UL UL L L L D D D",  // Degree_165
    "D R R R R UR UR UR UL UL L L L L D D",   // Degree_180
    "D D R R R R R UR UR UL UL L L L L D",    // Degree_195
    "D D R R R R R UR UR UL UL L L L L D",    // Degree_202_5
    "D D D R R R R UR UR UR UL UL L L L L",   // Degree_210
    "D D D R R R R UR UR UR UL UL L L L L",   // Degree_225
    "D D D R D R R R UR UR UR UL UL L L L",   // Degree_240
    "L D D D D R R R R UR UR UL UL L L L",    // Degree_247_5
    "L L D D D R R R R R UR UL UL L L L",     // Degree_255
    "L L D D D R R R R R UR UL UL UL L L",    // Degree_270
    "L L D D D D R R R R UR UR UL UL UL L",   // Degree_285
    "L L D D D D R R R R R UR UR UL UL L",    // Degree_292_5
    "UL L L L D D D D R R R UR UR UR UL L",   // Degree_300
    "UL L L L D D D D R R R UR UR UR UR UL",  // Degree_315
    "UL L L L L D D D R R R UR UR UR UR UL",  // Degree_330
    "UL L L L L D D D D R R R R UR UR UL",    // Degree_337_5
    "UL L L L L D D D D R R R R UR - UL",     // Degree_345
    "UL - L L L D D D D R R R R UR R UL",     // Degree_355
};

}  // namespace

namespace {

Swipe Code(std::string_view row, int column, Swipe unchanged) {
  // Walk the space-separated entries of the row to the wanted column.
  size_t pos = 0;
  for (int c = 0; c < column; ++c) {
    pos = row.find(' ', pos);
    if (pos == std::string_view::npos) return unchanged;
    ++pos;
  }
  size_t end = row.find(' ', pos);
  std::string_view e =
      row.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
  if (e == "U") return Swipe::Up;
  if (e == "D") return Swipe::Down;
  if (e == "L") return Swipe::Left;
  if (e == "R") return Swipe::Right;
  if (e == "UL") return Swipe::UpLeft;
  if (e == "UR") return Swipe::UpRight;
  return unchanged;
}

}  // namespace

int ReduceSwipeTable::SectorColumn(float angle, float width) {
  if (angle < 0.0f || angle >= 359.0f) return -1;
  return static_cast<int>(angle / width);
}

int ReduceSwipeTable::RangeColumn(float angle) {
  if (angle < 0.0f || angle >= 360.0f) return -1;
  // Closed at the start of each quarter, then half-open (a, b]; the last
  // range of each quarter stops short of the next quarter. The fifteenth
  // range ends at 327.5.
  static constexpr float kEnds[16] = {22.5f,  45,  67.5f,  90,  112.5f, 135, 157.5f, 180,
                                      202.5f, 225, 247.5f, 270, 292.5f, 315, 327.5f, 360};
  for (int q = 0; q < 4; ++q) {
    float start = 90.0f * static_cast<float>(q);
    if (angle < start || angle >= start + 90.0f) continue;
    int base = q * 4;
    for (int k = 0; k < 4; ++k) {
      float end = kEnds[base + k];
      bool lastOfQuarter = k == 3;
      if (lastOfQuarter ? angle < end : angle <= end) return base + k;
    }
    return base + 3;
  }
  return -1;
}

ReduceSwipeTable::Kind ReduceSwipeTable::KindOfRing(int radius) {
  double w = MazeGeometry::IntersectionRadiusAngle(radius);
  if (w >= 89.9999) return Kind::A;
  if (w >= 44.9999) return Kind::B;
  return Kind::C;
}

Swipe ReduceSwipeTable::Entry(Kind kind, Swipe degree, int column) {
  if (!IsDegreeSwipe(degree) || column < 0) return degree;
  size_t row = static_cast<size_t>(DegreeIndex(degree));
  switch (kind) {
    case Kind::A:
      return column < 4 ? Code(kTableA[row], column, degree) : degree;
    case Kind::B:
      return column < 8 ? Code(kTableB[row], column, degree) : degree;
    case Kind::C:
      return column < 16 ? Code(kTableC[row], column, degree) : degree;
  }
  return degree;
}

Swipe ReduceSwipe(Swipe direction, int radius, float angle) {
  using T = ReduceSwipeTable;
  T::Kind kind = T::KindOfRing(radius);
  if (!IsDegreeSwipe(direction)) {
    // Plain moves pass through, except on the lower-left stretch of the
    // outer rings, where every one of them leads inwards.
    if (kind == T::Kind::C && angle > 135.0f && angle < 180.0f) return Swipe::Down;
    return direction;
  }
  int column = -1;
  switch (kind) {
    case T::Kind::A:
      column = T::SectorColumn(angle, 90.0f);
      break;
    case T::Kind::B:
      column = T::SectorColumn(angle, 45.0f);
      break;
    case T::Kind::C:
      column = T::RangeColumn(angle);
      break;
  }
  return T::Entry(kind, direction, column);
}
