/*
 * Plans, carves and measures mazes until each level of a kind has a route with a fitting number of
 * swipes. `makeKind` walks the levels in order and passes the swipes of the last one down as the
 * floor for the next, so the levels cannot be made independently. For each it runs through a list
 * of recipes, its own first, and `tryLevel` carves one maze per attempt and looks for a start and
 * target in it. The first attempt that fits is kept.
 */
#include "Generator.h"

#include <algorithm>
#include <stdexcept>

#include "Routes.h"

namespace levels {

// A default-built `Level` needs some board for its `maze`. The local static is built on the first
// call and lives until the program ends.
const BoardShape& Level::emptyBoard() {
  static const BoardShape b = BoardShape::Grid(1, 1);
  return b;
}

namespace {

std::shared_ptr<const BoardShape> makeBoard(const LevelPlan& plan) {
  return std::make_shared<const BoardShape>(shapeOf(plan.kind, plan.sizeX, plan.sizeY));
}

int firstPlayable(const BoardShape& b) {
  for (int c = 0; c < b.cellCount(); ++c)
    if (b.playable(c)) return c;
  return 0;
}

// Farthest cell by a measure, ties broken by distance, then by index.
int farthest(const std::vector<int>& measure, const std::vector<int>& dist) {
  int best = -1;
  for (int c = 0; c < static_cast<int>(measure.size()); ++c) {
    if (measure[c] < 0) continue;
    if (best < 0 || measure[c] > measure[best] ||
        (measure[c] == measure[best] && dist[c] > dist[best]))
      best = c;
  }
  return best;
}

// Recipes from long corridors to many short branches. When a level's own
// recipe cannot give the planned swipes, its neighbours in this order are
// tried, nearest first.
const CarveRecipe kByBranching[] = {
    {Method::Backtracker, 1.0}, {Method::GrowingTree, 0.9}, {Method::GrowingTree, 0.75},
    {Method::GrowingTree, 0.5}, {Method::Prim, 0},          {Method::Kruskal, 0},
};
// Must match the number of entries in `kByBranching`, since the loops below index the table up to
// it.
constexpr int kRecipeCount = 6;

// For the recipe at position 2 the order is 2, 3, 1, 4, 0, 5: at each distance the more branching
// neighbour goes before the less branching one.
std::vector<CarveRecipe> recipesFrom(const CarveRecipe& own) {
  int at = 0;
  for (int i = 0; i < kRecipeCount; ++i)
    if (kByBranching[i].method == own.method && kByBranching[i].newest == own.newest) at = i;
  std::vector<CarveRecipe> list{own};
  for (int d = 1; d < kRecipeCount; ++d) {
    if (at + d < kRecipeCount) list.push_back(kByBranching[at + d]);
    if (at - d >= 0) list.push_back(kByBranching[at - d]);
  }
  return list;
}

}  // namespace

// `out.board` must be set by the caller. On failure only `bestMiss` changes; the other fields of
// `out` are written once a pair is found.
bool Generator::tryLevel(const LevelPlan& plan, const CarveRecipe& recipe, int attempt,
                         int minSwipes, Level& out, int& bestMiss) const {
  auto board = out.board;
  // The random stream depends on the seed, kind, level and attempt alone, so an attempt can be
  // repeated without replaying the ones before it.
  Rng rng(Rng::mix(seed_, static_cast<std::uint64_t>(plan.kind),
                   static_cast<std::uint64_t>(plan.index), static_cast<std::uint64_t>(attempt)));
  MazeLayout maze(*board);
  carve(maze, recipe, rng);

  // The longest route in cells, for the spread rule.
  const auto d0 = distancesFrom(maze, firstPlayable(*board));
  // In a maze without loops, the cell farthest from any cell is one end of a longest route, so a
  // second sweep from `a` gives the full length.
  const int a = farthest(d0, d0);
  const auto da = distancesFrom(maze, a);
  const int longest = *std::max_element(da.begin(), da.end());
  // Rounds up: 12.3 becomes 13.299 and then 13, while an exact 12 stays 12.
  const int minSpread = static_cast<int>(kMinSpreadShare * longest + 0.999);

  // Ends of the route with the most swipes (two sweeps), tried as starts.
  const auto sa = swipesFrom(maze, a);
  const int s1 = farthest(sa, da);
  const auto d1 = distancesFrom(maze, s1);
  const auto sw1 = swipesFrom(maze, s1);
  const int s2 = farthest(sw1, d1);
  const auto d2 = distancesFrom(maze, s2);
  const auto sw2 = swipesFrom(maze, s2);

  // Swipes within an eighth of the plan count, never fewer than the level
  // before and never more than the three-star budget allows.
  const int budget = swipeBudget(plan.kind, plan.index);
  const int goal = std::max(plan.goalSwipes, minSwipes);
  const int slack = std::max(1, plan.goalSwipes / 8);
  // With a plan of 40, a floor of 38 and a budget of 50, the slack is 5 and the window runs from
  // 38 to 45, if the first-level minimum is lower. With a floor of 47 the goal moves up to 47 and
  // the window is just 47.
  const int lo = std::max({minSwipes, plan.goalSwipes - slack, kFirstLevelSwipes.first});
  const int hi = std::min(budget, std::max(goal, plan.goalSwipes + slack));
  int bestStart = -1, bestTarget = -1, bestDist = -1, bestSwipes = 0, bestOff = 1 << 30;
  const int starts[2] = {s1, s2};
  const std::vector<int>* dists[2] = {&d1, &d2};
  const std::vector<int>* swipes[2] = {&sw1, &sw2};
  for (int k = 0; k < 2; ++k) {
    for (int t = 0; t < board->cellCount(); ++t) {
      const int d = (*dists[k])[t];
      const int s = (*swipes[k])[t];
      if (d < minSpread || s < lo || s > hi || !targetCanBeReached(maze, t)) continue;
      const int off = std::abs(s - goal);
      if (off < bestOff || (off == bestOff && d > bestDist)) {
        bestOff = off;
        bestDist = d;
        bestStart = starts[k];
        bestTarget = t;
        bestSwipes = s;
      }
    }
  }
  if (bestTarget < 0) {
    // Remember how close the maze came, for the error message.
    const int most = std::max(sw1[s2], sw2[s1]);
    // Measures the swipe count only, so a miss of 0 can be reported when the distance or the
    // target test ruled the pair out.
    bestMiss = std::min(bestMiss, std::abs(most - goal));
    return false;
  }
  out.maze = maze;
  out.start = bestStart;
  out.target = bestTarget;
  out.recipe = recipe;
  out.swipes = bestSwipes;
  out.routeCells = bestDist + 1;
  return true;
}

std::vector<Level> Generator::makeKind(MazeKind kind) const {
  std::vector<Level> levels;
  levels.reserve(kLevelsPerKind);
  int prevSwipes = 0;
  constexpr int kAttemptsOwnRecipe = 16, kAttemptsOtherRecipe = 6;
  for (int i = 0; i < kLevelsPerKind; ++i) {
    const LevelPlan plan = planLevel(kind, i);
    Level level;
    level.kind = kind;
    level.index = i;
    level.board = makeBoard(plan);
    level.maze = MazeLayout(*level.board);
    level.targetSec = targetSeconds(kind, i);
    int bestMiss = 1 << 30;
    bool made = false;
    int attempt = 0;
    const auto recipes = recipesFrom(plan.recipe);
    for (std::size_t r = 0; r < recipes.size(); ++r) {
      const auto& recipe = recipes[r];
      const int tries = r == 0 ? kAttemptsOwnRecipe : kAttemptsOtherRecipe;
      // `attempt` runs on across recipes, 0 to 15 for the own one and 16 to 21 for the next, so no
      // two tries share a random stream.
      for (int k = 0; k < tries && !made; ++k, ++attempt)
        made = tryLevel(plan, recipe, attempt, prevSwipes, level, bestMiss);
      if (made) break;
    }
    if (!made)
      throw std::runtime_error(std::string(CategoryOf(kind)) + " level " + std::to_string(i) +
                               ": no maze gave " +
                               std::to_string(std::max(plan.goalSwipes, prevSwipes)) +
                               " swipes (closest miss " + std::to_string(bestMiss) + ")");
    prevSwipes = level.swipes;
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace levels
