#pragma once
// How the levels of each kind grow: board size by level, the number of
// swipes the route should take, the carving recipe, and the game's own time
// target.
#include <utility>

#include "Board.h"
#include "Carver.h"

namespace levels {

constexpr int kLevelsPerKind = 200;
constexpr int kMaxRings = 32;
// A good player manages about one swipe per 1.2 s; the whole route must be
// swipeable within the three-star part of the time bar, a third of the
// target.
constexpr double kSecondsPerSwipe = 1.2;

// The time target the game computes for a level (the stored "targetSec"
// mirrors it): base + trunc(lerp(index, 0, 199, low, high) * (index / 10)).
// Start and target lie at least this share of the maze's longest route
// apart (counted in cells along the maze).
constexpr double kMinSpreadShare = 0.6;
// The first level of each kind takes a handful of swipes.
constexpr std::pair<int, int> kFirstLevelSwipes{3, 6};

int targetSeconds(MazeKind kind, int index);
double threeStarSeconds(MazeKind kind, int index);  // a third of the target
int swipeBudget(MazeKind kind, int index);          // most swipes that fit in it

struct LevelPlan {
  MazeKind kind = MazeKind::Grid;
  int index = 0;
  int sizeX = 0, sizeY = 0;
  int goalSwipes = 0;
  CarveRecipe recipe;
};

LevelPlan planLevel(MazeKind kind, int index);

}  // namespace levels
