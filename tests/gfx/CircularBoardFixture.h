#pragma once
// A circular board made the way the game makes one: a cell object per sector
// (placed at the inner edge of its start ray and turned clockwise by its start
// angle) with a fill child and four wall children, about half of the walls
// open. Used by the batching test and the drawing benchmark.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"

namespace boardfixture {

inline int sectorsOfRing(int ringIndex) {
  if (ringIndex == 0) return 2;
  if (ringIndex == 1) return 4;
  if (ringIndex <= 3) return 8;
  if (ringIndex <= 5) return 16;
  if (ringIndex <= 10) return 32;
  if (ringIndex <= 20) return 64;
  return 128;
}

// Returns the number of cells made under `board`.
inline int buildCircularBoard(engine::GameObject* board, int rings) {
  using namespace engine;
  const float unit = 0.3f, wall = 0.03f;
  const Color fill = Color::rgb255(52, 40, 92), walls = Color::rgb255(221, 204, 250);
  std::uint32_t seed = 12345;
  auto coin = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 16) & 1u;
  };
  int cells = 0;
  for (int i = 0; i < rings; ++i) {
    const int n = sectorsOfRing(i);
    const float theta = 360.f / n, r = unit * i;
    for (int k = 0; k < n; ++k) {
      const float s = theta * k, a = (90 - s) / 180 * kPi;
      auto* cell = GameObject::create("cell", board);
      cell->transform().setLocalPosition({r * std::cos(a), r * std::sin(a), 0});
      cell->transform().setLocalRotation(-s);
      const Vec2 centre{0, -r};  // the board's centre in the cell's frame
      auto part = [&](const char* name, auto build) {
        auto* go = GameObject::create(name, cell);
        auto* sr = go->addComponent<ShapeRenderer>();
        build(sr->editMesh());
        return go;
      };
      part("fill",
           [&](Mesh& m) { shapes::addAnnularSector(m, centre, r, r + unit, 0, theta, fill); });
      part("top", [&](Mesh& m) {
        shapes::addAnnularSector(m, centre, r + unit - wall / 2, r + unit + wall / 2, 0, theta,
                                 walls);
      });
      auto* bottom = part("bottom", [&](Mesh& m) {
        shapes::addAnnularSector(m, centre, std::max(0.f, r - wall / 2), r + wall / 2, 0, theta,
                                 walls);
      });
      auto* left =
          part("left", [&](Mesh& m) { shapes::addRect(m, -wall / 2, 0, wall, unit, walls); });
      auto* right = part("right", [&](Mesh& m) {
        const float t = theta / 180 * kPi;
        const Vec2 d{std::sin(t), std::cos(t)}, nrm{d.y * wall / 2, -d.x * wall / 2};
        const Vec2 p0 = centre + d * r, p1 = centre + d * (r + unit);
        shapes::addPolygon(m, {p0 - nrm, p1 - nrm, p1 + nrm, p0 + nrm}, walls);
      });
      if (i > 0 && coin()) left->setActive(false);
      if (i > 0 && coin()) right->setActive(false);
      if (i > 0 && coin()) bottom->setActive(false);
      ++cells;
    }
  }
  return cells;
}

}  // namespace boardfixture
