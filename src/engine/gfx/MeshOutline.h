#pragma once
// The outline of a mesh: its edges that belong to one triangle only (after
// joining vertices at the same place), with outward normals. Drawing a thin
// band that fades out along the outline smooths a shape's edges on renderers
// that do not smooth them (the software one).
#include <utility>
#include <vector>

#include "engine/gfx/Mesh.h"

namespace engine {

struct MeshOutline {
  // The band's triangles, two per edge: indices below the mesh's vertex
  // count are its vertices, count + r the faded copy of rim vertex r.
  // (First, with the edges: what a drawing of unchanged shapes reads.)
  std::vector<int> band;
  // Outline edges as pairs of mesh vertex indices.
  std::vector<std::pair<int, int>> edges;
  // The mesh vertices on the outline, their outward directions (unit
  // length), and per mesh vertex its place in `rim` (-1 inside).
  std::vector<int> rim;
  std::vector<Vec2> normals;
  std::vector<int> rimOf;
  bool empty() const { return edges.empty(); }
};

MeshOutline computeOutline(const Mesh& mesh);

}  // namespace engine
