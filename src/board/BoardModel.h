#pragma once
// A board made of plain cells and its registry, without any scene objects:
// what the rule tests, the level checks and the benchmarks build.
#include <memory>
#include <vector>

#include "board/BoardLayout.h"
#include "board/Maze.h"

class BoardModel {
 public:
  BoardModel(MazeType type, const BoardPlan& plan);
  BoardModel(const BoardModel&) = delete;
  BoardModel& operator=(const BoardModel&) = delete;

  Maze maze;
  std::vector<std::unique_ptr<CellScript>> cells;

  static std::unique_ptr<CellScript> MakeCell(const CellPlan& s);
};
