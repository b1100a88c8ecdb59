/*
 * Turns ring, angle and sector width into board points and tests whether a board point lies inside
 * a placed outline. The ring points share one formula: the middle of the ring at a quarter, half
 * or three quarters of the sector. For hit tests, an outline stays in its cell's own frame, and
 * ContainsPoint brings the point into that frame through the Placement before it counts crossings.
 */
#include "board/MazeGeometry.h"

#include <cmath>

namespace MazeGeometry {

namespace {
bm::Vec2f RingPoint(int radius, float angle, float radiusUnit) {
  return bm::PolarPoint((static_cast<float>(radius) - 0.5f) * radiusUnit, angle);
}
}  // namespace

bm::Vec2f CellCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  if (radius == 1) return {0, 0};
  return CellMoveCenter(radius, angle, thetaUnit, radiusUnit);
}
bm::Vec2f CellLeftCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  if (radius == 1) return {0, 0};
  return CellMoveLeftCenter(radius, angle, thetaUnit, radiusUnit);
}
bm::Vec2f CellRightCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  if (radius == 1) return {0, 0};
  return CellMoveRightCenter(radius, angle, thetaUnit, radiusUnit);
}
bm::Vec2f CellMoveCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  return RingPoint(radius, angle + 0.5f * thetaUnit, radiusUnit);
}
bm::Vec2f CellMoveLeftCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  return RingPoint(radius, angle + 0.25f * thetaUnit, radiusUnit);
}
bm::Vec2f CellMoveRightCenter(int radius, float angle, float thetaUnit, float radiusUnit) {
  return RingPoint(radius, angle + 0.75f * thetaUnit, radiusUnit);
}

// Scale acts before rotation, along the frame's own axes: (1, 0) with scale (2, 1) and 90 degrees
// lands at position + (0, 2).
bm::Vec2f Placement::Transform(bm::Vec2f p) const {
  float r = bm::DegToRad(rotationDeg);
  float c = std::cos(r), s = std::sin(r);
  bm::Vec2f q{p.x * scale.x, p.y * scale.y};
  return {position.x + q.x * c - q.y * s, position.y + q.x * s + q.y * c};
}

// Undoes Transform in reverse order; an axis with scale 0 gives 0 instead of a division by zero.
bm::Vec2f Placement::InverseTransform(bm::Vec2f p) const {
  float r = bm::DegToRad(rotationDeg);
  float c = std::cos(r), s = std::sin(r);
  bm::Vec2f d = p - position;
  bm::Vec2f q{d.x * c + d.y * s, -d.x * s + d.y * c};
  return {scale.x != 0 ? q.x / scale.x : 0.0f, scale.y != 0 ? q.y / scale.y : 0.0f};
}

bool ContainsPoint(const std::vector<bm::Vec2f>& poly, bm::Vec2f point, const Placement& trans) {
  bm::Vec2f p = trans.InverseTransform(point);
  bool inside = false;
  size_t n = poly.size();
  if (n == 0) return false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const bm::Vec2f& a = poly[i];
    const bm::Vec2f& b = poly[j];
    bool between = (a.y < p.y && p.y < b.y) || (b.y < p.y && p.y < a.y);
    // Counts edges crossed to the right of the point. `between` needs ends of different height, so
    // the divisor is never 0.
    if (between && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

std::vector<bm::Vec2f> AnnularSectorOutline(float innerDist, float outerDist, float thetaUnit,
                                            int segments) {
  // In the cell frame the start ray is +y; an angle t clockwise from the
  // start ray is the direction (sin t, cos t). The inner edge of the start
  // ray is the origin, so every point is shifted down by innerDist.
  std::vector<bm::Vec2f> out;
  // Both arcs divide by `segments`.
  if (segments < 1) segments = 1;
  out.reserve(2 * (static_cast<size_t>(segments) + 1));
  for (int k = 0; k <= segments; ++k) {
    float t = thetaUnit * static_cast<float>(k) / static_cast<float>(segments);
    bm::Vec2f q = bm::PolarPoint(outerDist, t);
    out.push_back({q.x, q.y - innerDist});
  }
  if (innerDist <= 0.0f) {
    out.push_back({0.0f, 0.0f});
  } else {
    // The inner arc runs backwards so that the outline closes without crossing itself.
    for (int k = segments; k >= 0; --k) {
      float t = thetaUnit * static_cast<float>(k) / static_cast<float>(segments);
      bm::Vec2f q = bm::PolarPoint(innerDist, t);
      out.push_back({q.x, q.y - innerDist});
    }
  }
  return out;
}

}  // namespace MazeGeometry
