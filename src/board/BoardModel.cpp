/*
 * Turns a board plan into live cells and registers them with the maze, which gets plain pointers
 * while the cells vector keeps ownership.
 */
#include "board/BoardModel.h"

std::unique_ptr<CellScript> BoardModel::MakeCell(const CellPlan& s) {
  std::unique_ptr<CellScript> c;
  switch (s.kind) {
    case CellKind::Grid:
      c = std::make_unique<GridCellScript>();
      break;
    case CellKind::Hex:
      c = std::make_unique<HexCellScript>();
      break;
    case CellKind::Circular:
      c = std::make_unique<CircularCellScript>();
      break;
  }
  c->x = s.x;
  c->y = s.y;
  c->radius = s.radius;
  c->radiusUnit = s.radiusUnit;
  c->angle = s.angle;
  c->thetaUnit = s.thetaUnit;
  c->position = s.position;
  c->preCollapseWallT = s.preCollapseWallT;
  // A new cell has all its walls closed, so only the open ones need setting.
  for (int w = 0; w < kWallCount; ++w)
    if (s.Open(static_cast<Wall>(w))) c->SetWallOpen(static_cast<Wall>(w), true);
  c->OnCreated();
  return c;
}

BoardModel::BoardModel(MazeType type, const BoardPlan& plan) {
  maze.mazeType = type;
  cells.reserve(plan.cells.size());
  maze.boardCells.reserve(plan.cells.size());
  for (const CellPlan& s : plan.cells) {
    cells.push_back(MakeCell(s));
    maze.boardCells.push_back(cells.back().get());
  }
  // Runs last, once the registry holds the whole board in plan order.
  maze.Prepare();
}
