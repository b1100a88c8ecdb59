#pragma once
// Triangles with colours (and texture coordinates) in some local space.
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
