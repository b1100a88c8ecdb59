#pragma once
// Geometry of the three board kinds that needs no cell objects: sector widths
// of the circular rings, branch rings, the points inside a circular cell and
// the point-in-outline test.
#include <vector>

#include "board/BoardMath.h"
#include "data/BoardShape.h"

namespace MazeGeometry {

inline constexpr float kRadiusUnit = 0.3f;

// Sector width of a circular ring in degrees (180 for ring 1, halving at the
// rings where the ring outside has twice as many cells).
inline float IntersectionRadiusAngle(int radius) {
  return BoardCells::SectorWidth(radius);
}

// Hit distance of the circular point lookup.
inline float GetReferenceDist(int /*radius*/) {
  return 0.33f;
}

// A ring below `rows` whose outer neighbour ring has twice as many cells.
inline bool IsBranchRing(int radius, int rows) {
  return BoardCells::IsBranchRing(radius, rows);
}

// The token and marker points of a circular cell (ring, start, width, ring
// width). `Center` puts ring 1 at the board centre; the `Move` forms do not.
bm::Vec2f CellCenter(int radius, float angle, float thetaUnit, float radiusUnit);
bm::Vec2f CellLeftCenter(int radius, float angle, float thetaUnit, float radiusUnit);
bm::Vec2f CellRightCenter(int radius, float angle, float thetaUnit, float radiusUnit);
bm::Vec2f CellMoveCenter(int radius, float angle, float thetaUnit, float radiusUnit);
bm::Vec2f CellMoveLeftCenter(int radius, float angle, float thetaUnit, float radiusUnit);
bm::Vec2f CellMoveRightCenter(int radius, float angle, float thetaUnit, float radiusUnit);

// A 2D placement: the point is first rotated by `rotationDeg` (counter-
// clockwise, as objects turn), scaled, then moved by `position`.
struct Placement {
  bm::Vec2f position{};
  float rotationDeg = 0.0f;
  bm::Vec2f scale{1.0f, 1.0f};
  bm::Vec2f InverseTransform(bm::Vec2f p) const;
  bm::Vec2f Transform(bm::Vec2f p) const;
};

// Even-odd crossing test of `p` against the closed outline `poly` placed by
// `trans`. Horizontal edges and points level with a vertex never flip.
bool ContainsPoint(const std::vector<bm::Vec2f>& poly, bm::Vec2f p, const Placement& trans);

// Outline of a circular cell's fill area in the cell's own frame: origin at
// the inner edge of the start ray, +y outwards along the start ray, +x towards
// the clockwise side. Ring 1 (inner distance 0) is a half disc.
std::vector<bm::Vec2f> AnnularSectorOutline(float innerDist, float outerDist, float thetaUnit,
                                            int segments);

}  // namespace MazeGeometry
