#include "board/MazeWallRenderer.h"

#include <cmath>
#include <vector>

#include "board/BoardLook.h"
#include "board/BoardMath.h"
#include "engine/gfx/Polyline.h"

namespace {
using engine::Vec2;

void Line(engine::Mesh& m, const std::vector<Vec2>& pts, float width) {
  engine::PolylineStyle st;
  st.width = width;
  st.startColor = st.endColor = {1, 1, 1, 1};
  st.cornerVertices = 3;
  st.capVertices = 4;
  engine::addPolyline(m, pts, st);
}

std::vector<Vec2> Arc(float r, float a0, float sweep) {
  std::vector<Vec2> pts;
  int seg = std::max(2, static_cast<int>(std::ceil(sweep / 3.0f)));
  for (int s = 0; s <= seg; ++s) pts.push_back(bm::PolarPoint(r, a0 + sweep * s / seg));
  return pts;
}
}  // namespace

uint64_t MazeWallRenderer::Signature() const {
  // Cheap change test: the cells and the open-wall pattern.
  uint64_t h = maze ? maze->boardCells.size() : 0;
  if (!maze) return h;
  for (CellScript* c : maze->boardCells) {
    unsigned bits = 0;
    for (int w = 0; w < kWallCount; ++w)
      bits |= (c->IsWallOpen(static_cast<Wall>(w)) ? 1u : 0u) << w;
    h = h * 1099511628211ull ^ (bits + 1) ^ reinterpret_cast<uintptr_t>(c);
  }
  return h;
}

void MazeWallRenderer::Rebuild() {
  engine::Mesh& m = editMesh();
  m.clear();
  color = BoardLook::kWall;
  if (!maze) return;
  for (CellScript* c : maze->boardCells) {
    switch (c->kind()) {
      case CellKind::Grid: {
        float h = cellSize * 0.5f, w = BoardLook::kGridWall * cellSize;
        Vec2 o = c->position;
        if (!c->IsWallOpen(Wall::L)) Line(m, {o + Vec2{-h, -h}, o + Vec2{-h, h}}, w);
        if (!c->IsWallOpen(Wall::R)) Line(m, {o + Vec2{h, -h}, o + Vec2{h, h}}, w);
        if (!c->IsWallOpen(Wall::T)) Line(m, {o + Vec2{-h, h}, o + Vec2{h, h}}, w);
        if (!c->IsWallOpen(Wall::B)) Line(m, {o + Vec2{-h, -h}, o + Vec2{h, -h}}, w);
        break;
      }
      case CellKind::Hex: {
        Vec2 o = c->position;
        auto v = [&](int k) { return o + bm::PolarPoint(BoardLook::kHexRadius, 60.0f * k); };
        struct E {
          Wall w;
          int a, b;
        };
        static constexpr E edges[] = {{Wall::TR, 0, 1}, {Wall::R, 1, 2}, {Wall::BR, 2, 3},
                                      {Wall::BL, 3, 4}, {Wall::L, 4, 5}, {Wall::TL, 5, 6}};
        for (const E& e : edges)
          if (!c->IsWallOpen(e.w)) Line(m, {v(e.a), v(e.b)}, BoardLook::kHexWall);
        break;
      }
      case CellKind::Circular: {
        float r0 = c->radiusUnit * static_cast<float>(c->radius - 1), r1 = r0 + c->radiusUnit;
        float w = BoardLook::kCircularWall;
        if (!c->IsWallOpen(Wall::L))
          Line(m, {bm::PolarPoint(r0, c->angle), bm::PolarPoint(r1, c->angle)}, w);
        if (!c->IsWallOpen(Wall::R))
          Line(m,
               {bm::PolarPoint(r0, c->angle + c->thetaUnit),
                bm::PolarPoint(r1, c->angle + c->thetaUnit)},
               w);
        if (!c->IsWallOpen(Wall::T)) Line(m, Arc(r1, c->angle, c->thetaUnit), w);
        if (!c->IsWallOpen(Wall::B) && r0 > 0) Line(m, Arc(r0, c->angle, c->thetaUnit), w);
        break;
      }
    }
  }
}

void MazeWallRenderer::draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) {
  uint64_t sig = Signature();
  if (dirty_ || sig != signature_) {
    Rebuild();
    signature_ = sig;
    dirty_ = false;
  }
  engine::ShapeRenderer::draw(ctx, toPixels);
}
