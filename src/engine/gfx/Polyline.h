#pragma once
// Thick polylines and their simplification.
#include <vector>

#include "engine/gfx/Mesh.h"

namespace engine {

struct PolylineStyle {
  float width = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  // Extra vertices that round each corner; 0 gives a sharp (mitred) corner.
  int cornerVertices = 0;
  // When above 0, a corner gets only as many of its cornerVertices as keep
  // each piece of its rounding under this many degrees, and a corner that
  // turns by less is mitred (arcs drawn as polylines need no fans).
  float cornerStepDeg = 0;
  // Vertices of the round cap at each end; 0 gives a flat end at the point.
  int capVertices = 0;
  // Which ends get the round cap (when capVertices is above 0).
  bool capStart = true, capEnd = true;
  bool loop = false;  // join the last point back to the first
};

// Appends the triangles of a polyline of the given style. Repeated points are
// skipped; fewer than two distinct points draw nothing. The colour runs from
// start to end by length along the line.
void addPolyline(Mesh& m, const std::vector<Vec2>& points, const PolylineStyle& style);

// Ramer-Douglas-Peucker: drops points closer than `tolerance` to the line
// through the points kept around them. The first and last points always stay;
// a tolerance of 0 or less returns the points unchanged.
std::vector<Vec2> simplifyPolyline(const std::vector<Vec2>& points, float tolerance);

}  // namespace engine
