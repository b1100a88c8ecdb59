#pragma once
// Triangles with colours (and texture coordinates) in some local space.
#include <algorithm>
#include <vector>

#include "engine/gfx/Vertex.h"

namespace engine {

struct Bounds2 {
  float minX = 0, minY = 0, maxX = -1, maxY = -1;  // empty when max < min
  bool empty() const { return maxX < minX || maxY < minY; }
  void add(float x, float y) {
    if (empty()) {
      minX = maxX = x;
      minY = maxY = y;
      return;
    }
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  }
  bool overlaps(const Bounds2& o) const {
    return !empty() && !o.empty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY &&
           o.minY <= maxY;
  }
};

// The bounds of `b` mapped by `m`: those of its four corners.
inline Bounds2 transformBounds(const Bounds2& b, const Mat3& m) {
  Bounds2 out;
  if (b.empty()) return out;
  // Each coordinate of a corner is a term of its x plus a term of its y:
  // the smallest and largest over the four corners take the smaller and
  // larger term of each (rounding keeps the order, so the figures are those
  // of the four corners themselves).
  const float ax0 = m.m[0] * b.minX, ax1 = m.m[0] * b.maxX;
  const float cy0 = m.m[1] * b.minY, cy1 = m.m[1] * b.maxY;
  const float bx0 = m.m[3] * b.minX, bx1 = m.m[3] * b.maxX;
  const float dy0 = m.m[4] * b.minY, dy1 = m.m[4] * b.maxY;
  out.minX = std::min(ax0, ax1) + std::min(cy0, cy1) + m.m[2];
  out.maxX = std::max(ax0, ax1) + std::max(cy0, cy1) + m.m[2];
  out.minY = std::min(bx0, bx1) + std::min(dy0, dy1) + m.m[5];
  out.maxY = std::max(bx0, bx1) + std::max(dy0, dy1) + m.m[5];
  return out;
}

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int indexCount() const { return static_cast<int>(indices.size()); }
  int addVertex(float x, float y, RGBA8 c, float u = 0, float v = 0) {
    vertices.push_back({x, y, c, u, v});
    return static_cast<int>(vertices.size()) - 1;
  }
  void addTriangle(int i0, int i1, int i2) {
    indices.push_back(i0);
    indices.push_back(i1);
    indices.push_back(i2);
  }
  void append(const Mesh& o) {
    int base = vertexCount();
    vertices.insert(vertices.end(), o.vertices.begin(), o.vertices.end());
    for (int i : o.indices) indices.push_back(base + i);
  }
  Bounds2 bounds() const {
    Bounds2 b;
    for (const auto& v : vertices) b.add(v.x, v.y);
    return b;
  }
  // Sets every vertex colour.
  void setColor(RGBA8 c) {
    for (auto& v : vertices) v.color = c;
  }
};

}  // namespace engine
