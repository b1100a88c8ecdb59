#pragma once
// Draws a cell's fill from its inputs: the colour, how far the fill has come
// (progress), the direction it grows in and, on circular cells, the previous
// direction of travel, so a trail that turns inside a ring sector bends with
// it. A fill that has just begun, or the trace left in a branch cell, shows
// as a small round mark in the middle of the cell.
#include <vector>

#include "board/CellScript.h"
#include "engine/gfx/ShapeRenderer.h"

class CellFillRenderer : public engine::ShapeRenderer {
 public:
  CellScript* cell = nullptr;
  float cellSize = 1.0f;  // rectangular cells: the side

  void draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) override;
  engine::Bounds2 localBounds() override;

  // The fill as polygons in the cell's own frame (exposed for tests).
  static std::vector<std::vector<engine::Vec2>> Shape(const CellScript& c, const CellFill& f,
                                                      float cellSize);

 private:
  CellFill drawn_{};
  bool built_ = false;
};
