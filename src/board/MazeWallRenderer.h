#pragma once
// Draws every standing wall of the board as one mesh of thick lines with
// round joins and caps in board space, so the walls stay sharp at every
// zoom; walls that meet end to end are one line (board/WallChains.h). The
// mesh is made again when the board's cells or their walls change. Where
// the drawing back end prefers it (a rasteriser on the CPU), the walls are
// drawn through a picture of them, made again when they change or the board
// is zoomed.
#include <cstdint>

#include "board/Maze.h"
#include "engine/gfx/ShapeRenderer.h"

class MazeWallRenderer : public engine::ShapeRenderer {
 public:
  MazeWallRenderer() { asPicture = true; }
  Maze* maze = nullptr;
  float cellSize = 1.0f;
  void MarkDirty() { dirty_ = true; }
  void draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) override;
  void Rebuild();

 private:
  uint64_t Signature() const;
  bool dirty_ = true;
  uint64_t signature_ = 0;
};
