/*
 * Builds the hexagonal board from size and the open walls given to SetCollapse, whose record is
 * kept by address and must stay alive until CreateLayout has run.
 */
#include "board/HexMazeGenerator.h"

#include "board/LevelWalls.h"

void HexMazeGenerator::SetCollapse(MazeDataType::Collapse& c) {
  c.LeftHash = MazeDataType::Collapse::ToSet(c.Left);
  c.RightHash = MazeDataType::Collapse::ToSet(c.Right);
  c.TopLeftHash = MazeDataType::Collapse::ToSet(c.TopLeft);
  c.TopRightHash = MazeDataType::Collapse::ToSet(c.TopRight);
  c.BottomLeftHash = MazeDataType::Collapse::ToSet(c.BottomLeft);
  c.BottomRightHash = MazeDataType::Collapse::ToSet(c.BottomRight);
  collapse_ = &c;
}

void HexMazeGenerator::CreateLayout(const std::function<void()>& callback) {
  // A first value from size alone, 5 / 2 + 1 = 3 for size 5; the plan's own column count replaces
  // it below.
  mazeColumns = size / 2 + 1;
  mazeRows = size;
  PrepareBoard(MazeType::Hex);
  ShowPicture("mazes/hex/svg/maze_hex_");
  OpenWalls open = collapse_ ? LevelWalls::Hex(*collapse_) : OpenWalls{};
  BoardPlan plan = BoardLayout::Hex(size, open, templateScale);
  mazeColumns = plan.columns;
  MakeCells(plan);
  if (callback) callback();
}
