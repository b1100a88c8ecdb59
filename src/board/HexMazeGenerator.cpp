/*
 * Builds a hexagonal board from `size` rows, with an empty wall set when no level record was set.
 */
#include "board/HexMazeGenerator.h"

#include "board/LevelWalls.h"

void HexMazeGenerator::SetCollapse(MazeDataType::Collapse& c) {
  collapse_ = &c;
}

void HexMazeGenerator::CreateLayout(const std::function<void()>& callback) {
  // Whole-number division: size 5 gives 3 columns. The plan's own count replaces this once the
  // layout is made.
  mazeColumns = size / 2 + 1;
  mazeRows = size;
  PrepareBoard(MazeType::Hex);
  ShowPicture("Materials/Hex_Maze", "mazes/hex/svg/maze_hex_");
  OpenWalls open = collapse_ ? LevelWalls::Hex(*collapse_) : OpenWalls{};
  BoardPlan plan = BoardLayout::Hex(size, open, templateScale);
  mazeColumns = plan.columns;
  MakeCells(plan);
  if (callback) callback();
}
