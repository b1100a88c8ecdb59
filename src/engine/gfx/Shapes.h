#pragma once
// Builders that append filled shapes to a mesh. Angles of sectors and rings
// are in degrees, clockwise from straight up (the board's convention); all
// other coordinates are plain x right, y up.
#include <vector>

#include "engine/gfx/Mesh.h"

namespace engine::shapes {

// Number of straight pieces used for an arc of `sweepDeg` degrees when none is
// given: one piece per 5 degrees, at least one.
int arcSegments(float sweepDeg);

// Axis-aligned rectangle with its lower left corner at (x, y).
void addRect(Mesh& m, float x, float y, float w, float h, Color c);
// Rectangle with its texture coordinates running (u0, v0) top left to (u1, v1)
// bottom right, the way pictures are stored.
void addTexturedRect(Mesh& m, float x, float y, float w, float h, Color c, float u0 = 0,
                     float v0 = 0, float u1 = 1, float v1 = 1);
// Rectangle with round corners; `radius` is clamped to half the shorter side,
// `cornerSegments` pieces per quarter circle (0 = automatic).
void addRoundedRect(Mesh& m, float x, float y, float w, float h, float radius, Color c,
                    int cornerSegments = 0);
// Simple polygon (convex or not, either winding), triangulated by ear clipping.
void addPolygon(Mesh& m, const std::vector<Vec2>& points, Color c);
// Regular polygon of `sides` corners at distance `radius` from `center`; the
// first corner is `rotationDeg` clockwise from straight up.
void addRegularPolygon(Mesh& m, Vec2 center, float radius, int sides, float rotationDeg, Color c);
// Hexagon with a corner pointing up when `pointyTop`, otherwise a flat top.
void addHexagon(Mesh& m, Vec2 center, float radius, bool pointyTop, Color c);
// Filled circle.
void addCircle(Mesh& m, Vec2 center, float radius, Color c, int segments = 0);
// The part of a ring between `innerRadius` and `outerRadius` from `startDeg`
// over `sweepDeg` degrees clockwise. An inner radius of 0 gives a pie slice.
void addAnnularSector(Mesh& m, Vec2 center, float innerRadius, float outerRadius, float startDeg,
                      float sweepDeg, Color c, int segments = 0);
// A whole ring (annulus).
void addRing(Mesh& m, Vec2 center, float innerRadius, float outerRadius, Color c, int segments = 0);

}  // namespace engine::shapes
