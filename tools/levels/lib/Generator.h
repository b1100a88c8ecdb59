#pragma once
// Makes the levels of one kind, one after another, so that each level's
// route takes the planned number of swipes and never fewer than the level
// before.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Board.h"
#include "Carver.h"
#include "Schedule.h"

namespace levels {

constexpr std::uint64_t kDefaultSeed = 20261222;

struct Level {
  MazeKind kind = MazeKind::Grid;
  int index = 0;
  std::shared_ptr<const BoardShape> board;
  MazeLayout maze;
  int start = -1, target = -1;
  int targetSec = 0;
  CarveRecipe recipe;  // the recipe that made it
  int swipes = 0;
  int routeCells = 0;

  Level() : maze(emptyBoard()) {}
  static const BoardShape& emptyBoard();
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : seed_(seed) {}

  // All 200 levels of one kind, in order. Throws std::runtime_error if a
  // level cannot be made to plan.
  std::vector<Level> makeKind(MazeKind kind) const;

 private:
  bool tryLevel(const LevelPlan& plan, const CarveRecipe& recipe, int attempt, int minSwipes,
                Level& out, int& bestMiss) const;
  std::uint64_t seed_;
};

}  // namespace levels
