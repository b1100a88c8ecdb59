#include "Schedule.h"

#include <algorithm>
#include <cmath>

namespace levels {

int targetSeconds(MazeKind kind, int index) {
  int base = 18;
  float low = 7, high = 14;
  if (kind == MazeKind::Hex) {
    base = 19;
    low = 8;
    high = 16;
  } else if (kind == MazeKind::Circular) {
    base = 20;
    low = 9;
    high = 18;
  }
  // Single precision, as the game computes it.
  const float t = static_cast<float>(index) / 199.0f;
  const float lerp = low + t * (high - low);
  const int tens = index / 10;
  return base + static_cast<int>(lerp * static_cast<float>(tens));
}

double threeStarSeconds(MazeKind kind, int index) {
  return targetSeconds(kind, index) / 3.0;
}

int swipeBudget(MazeKind kind, int index) {
  return static_cast<int>(std::floor(threeStarSeconds(kind, index) / kSecondsPerSwipe + 1e-9));
}

namespace {

// Board sizes grow in blocks of ten levels, matching the steps of the time
// target.
void sizeFor(MazeKind kind, int index, int& x, int& y) {
  const int block = index / 10;  // 0..19
  switch (kind) {
    case MazeKind::Grid: {
      // Columns by block; rows about 1.45 times that, never more than
      // 1.5 times, so the board fills a phone screen between its bars.
      static const int cols[20] = {4,  4,  5,  5,  6,  6,  7,  7,  8,  9,
                                   10, 11, 12, 12, 13, 14, 15, 16, 17, 18};
      static const int rows[20] = {5,  6,  7,  7,  8,  9,  10, 10, 12, 13,
                                   14, 16, 17, 18, 19, 20, 22, 23, 25, 26};
      x = cols[block];
      y = rows[block];
      break;
    }
    case MazeKind::Hex:
      x = y = 5 + 2 * (block * 11 / 20);  // 5 .. 25, odd
      break;
    case MazeKind::Circular:
      x = y = 5 + block * 16 / 20;  // 5 .. 20 rings
      break;
  }
}

// Route swipes a board of this many playable cells gives comfortably,
// whether carved with long corridors or with many branches: a power law
// fitted to the mazes the recipes below make (a growing tree that carves on
// from the newest cell three times in four sits in the middle of them).
double comfortableSwipes(MazeKind kind, int cells) {
  double a = 0.569, b = 0.65;
  if (kind == MazeKind::Hex) {
    a = 0.61;
    b = 0.639;
  } else if (kind == MazeKind::Circular) {
    a = 0.596;
    b = 0.645;
  }
  return 0.95 * a * std::pow(static_cast<double>(cells), b);
}

int playableCells(MazeKind kind, int x, int y) {
  switch (kind) {
    case MazeKind::Grid:
      return x * y;
    case MazeKind::Hex: {
      const int k = x / 2;
      return 3 * k * (k + 1) + 1;
    }
    case MazeKind::Circular: {
      int n = 0;
      for (int r = 2; r <= x; ++r) n += BoardShape::RingSectors(r);
      return n;
    }
  }
  return 0;
}

// The carving recipe cycles so that neighbouring levels feel different:
// long corridors, many short branches and mixes of the two.
CarveRecipe recipeFor(int index) {
  switch (index % 6) {
    case 0:
      return {Method::Backtracker, 1.0};
    case 1:
      return {Method::Kruskal, 0};
    case 2:
      return {Method::GrowingTree, 0.75};
    case 3:
      return {Method::Prim, 0};
    case 4:
      return {Method::GrowingTree, 0.9};
    default:
      return {Method::GrowingTree, 0.5};
  }
}

}  // namespace

LevelPlan planLevel(MazeKind kind, int index) {
  LevelPlan plan;
  plan.kind = kind;
  plan.index = index;
  sizeFor(kind, index, plan.sizeX, plan.sizeY);
  // The planned swipes rise level by level: within a block of ten from
  // what this block's board gives towards what the next block's gives.
  // The first block starts from three swipes.
  const int block = index / 10, step = index % 10;
  int nx, ny;
  sizeFor(kind, std::min(index + 10, kLevelsPerKind - 1), nx, ny);
  const double here =
      block == 0 ? 3.0 : comfortableSwipes(kind, playableCells(kind, plan.sizeX, plan.sizeY));
  const double next = comfortableSwipes(kind, playableCells(kind, nx, ny));
  const int planned = static_cast<int>(std::lround(here + (next - here) * step / 10.0));
  plan.goalSwipes = std::max(2, std::min(planned, swipeBudget(kind, index)));
  plan.recipe = recipeFor(index);
  return plan;
}

}  // namespace levels
