/*
 * Builds the rectangular board from its size and the open walls given to SetCollapse, whose record
 * is kept by address and must stay alive until CreateLayout has run.
 */
#include "board/GridMazeGenerator.h"

#include "board/LevelWalls.h"

void GridMazeGenerator::SetCollapse(MazeDataType::Collapse& c) {
  c.TopHash = MazeDataType::Collapse::ToSet(c.Top);
  c.LeftHash = MazeDataType::Collapse::ToSet(c.Left);
  c.BottomHash = MazeDataType::Collapse::ToSet(c.Bottom);
  c.RightHash = MazeDataType::Collapse::ToSet(c.Right);
  collapse_ = &c;
}

void GridMazeGenerator::CreateLayout(const std::function<void()>& callback) {
  // InitValues
  if (mazeRows <= 3) mazeRows = 4;
  // Smaller boards are raised to 4 on each side, and the members keep the raised value for later
  // readers.
  if (mazeColumns <= 3) mazeColumns = 4;
  PrepareBoard(MazeType::Grid);
  // GenerateMaze
  ShowPicture("mazes/grid/svg/maze_grid_");
  OpenWalls open = collapse_ ? LevelWalls::Grid(*collapse_) : OpenWalls{};
  MakeCells(BoardLayout::Grid(mazeColumns, mazeRows, open, cellSize), cellSize);
  if (callback) callback();
}
