#pragma once
// Helpers that look at a mesh the way a rasteriser would.
#include <cmath>

#include "engine/gfx/Mesh.h"

namespace probe {

inline float triArea(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c) {
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Sum of the unsigned triangle areas (equals the shape's area when the
// triangles neither overlap nor leave holes).
inline double area(const engine::Mesh& m) {
  double s = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    s += std::fabs(triArea(m.vertices[m.indices[i]], m.vertices[m.indices[i + 1]],
                           m.vertices[m.indices[i + 2]]));
  return s;
}

inline bool covers(const engine::Mesh& m, float x, float y) {
  engine::Vertex p;
  p.x = x;
  p.y = y;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const auto& a = m.vertices[m.indices[i]];
    const auto& b = m.vertices[m.indices[i + 1]];
    const auto& c = m.vertices[m.indices[i + 2]];
    float d1 = triArea(a, b, p), d2 = triArea(b, c, p), d3 = triArea(c, a, p);
    bool neg = d1 < -1e-6f || d2 < -1e-6f || d3 < -1e-6f;
    bool pos = d1 > 1e-6f || d2 > 1e-6f || d3 > 1e-6f;
    if (!(neg && pos)) return true;
  }
  return false;
}

inline bool indicesValid(const engine::Mesh& m) {
  if (m.indices.size() % 3) return false;
  for (int i : m.indices)
    if (i < 0 || i >= m.vertexCount()) return false;
  return true;
}

}  // namespace probe
