/*
 * Turns the first two input points into directions, picks which way round to go by adding a full
 * turn to one of them, and samples the circle evenly between the two. The distance of the input
 * points from the centre has no effect; the radius argument alone sets it.
 */
#include "hints/ArcLineSmoother.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kPi = 3.1415927f;

std::vector<HintPoint> PointsAlong(float from, float to, float radius, int segmentSize) {
  // A segment count below one would divide by zero; one segment still gives
  // the two end points on the circle.
  const int segments = std::max(segmentSize, 1);
  std::vector<HintPoint> out;
  out.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float h = from + static_cast<float>(i) * (to - from) / static_cast<float>(segments);
    const float rad = h / 180.0f * kPi;
    out.push_back({std::sin(rad) * radius, std::cos(rad) * radius, 0.0f});
  }
  return out;
}

}  // namespace

// atan2 counts anticlockwise from the x axis, hence the subtraction: (0, 1) gives 0, (0, -1) gives
// 180 and (-1, 0) gives -90.
float ArcLineSmoother::DirectionOf(const HintPoint& p) {
  return 90.0f - std::atan2(p.y, p.x) * kRadToDeg;
}

std::vector<HintPoint> ArcLineSmoother::SmoothLine(const std::vector<HintPoint>& inputPoints,
                                                   float radius, float /*sAngle*/, float /*eAngle*/,
                                                   int segmentSize, bool isLongArc) {
  if (inputPoints.size() < 2) return {};
  float b = DirectionOf(inputPoints[0]);
  float a = DirectionOf(inputPoints[1]);
  const float c = std::fabs(a - b);
  const float e = std::fabs(a - (b + 360.0f));
  const float g = std::fabs((a + 360.0f) - b);
  // From b = 260 to a = -80, c is 340 and g is 20, so the short way lifts a to 280. At exactly
  // half a turn no branch applies and isLongArc changes nothing.
  if (c < e && c < g) {
    if (isLongArc) {
      if (b < a) {
        b += 360.0f;
      } else {
        a += 360.0f;
      }
    }
  } else if (g < c) {
    if (!isLongArc) a += 360.0f;
  } else if (e < c) {
    if (!isLongArc) b += 360.0f;
  }
  return PointsAlong(b, a, radius, segmentSize);
}

std::vector<HintPoint> ArcLineSmoother::SmoothLine(const std::vector<HintPoint>& inputPoints,
                                                   float radius, int segmentSize) {
  if (inputPoints.size() < 2) return {};
  float b = DirectionOf(inputPoints[0]);
  float a = DirectionOf(inputPoints[1]);
  if (b < 0.0f) b += 360.0f;
  if (a < 0.0f) a += 360.0f;
  return PointsAlong(b, a, radius, segmentSize);
}
