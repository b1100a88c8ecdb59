#include "board/MazeWallRenderer.h"

#include "board/BoardLook.h"
#include "board/WallChains.h"
#include "engine/gfx/Polyline.h"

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
  if (!maze || maze->boardCells.empty()) return;
  engine::PolylineStyle st;
  switch (maze->boardCells.front()->kind()) {
    case CellKind::Grid:
      st.width = BoardLook::kGridWall * cellSize;
      break;
    case CellKind::Hex:
      st.width = BoardLook::kHexWall;
      break;
    case CellKind::Circular:
      st.width = BoardLook::kCircularWall;
      break;
  }
  st.startColor = st.endColor = {1, 1, 1, 1};
  st.cornerVertices = 3;
  // Pieces of 30 degrees stay within a twentieth of a pixel of the circle at
  // the usual zoom and under a pixel at the closest.
  st.cornerStepDeg = 30.0f;
  st.capVertices = 4;
  for (const WallChains::Chain& ch : WallChains::Join(maze->boardCells, cellSize)) {
    st.loop = ch.loop;
    st.capStart = ch.capStart;
    st.capEnd = ch.capEnd;
    engine::addPolyline(m, ch.points, st);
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
