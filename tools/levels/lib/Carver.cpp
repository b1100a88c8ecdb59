/*
 * Opens passages of a board until its playable cells form one tree. The layout's flags are cleared
 * first, then one of three algorithms runs; the backtracker is the growing tree with a fixed
 * chance. Growing tree and Prim spread from one random cell and open only passages to cells not
 * yet seen, while Kruskal starts with every cell as its own region and joins them. All randomness
 * comes from the caller's generator.
 */
#include "Carver.h"

#include <numeric>

namespace levels {

const char* methodName(Method m) {
  switch (m) {
    case Method::Backtracker:
      return "backtracker";
    case Method::Prim:
      return "prim";
    case Method::Kruskal:
      return "kruskal";
    case Method::GrowingTree:
      return "growing-tree";
  }
  return "";
}

namespace {

int otherEnd(const ShapePassage& p, int cell) {
  return p.a == cell ? p.b : p.a;
}

// Passages that touch an unplayable cell are left out by all the algorithms, so they stay shut.
bool usable(const BoardShape& b, const ShapePassage& p) {
  return b.playable(p.a) && b.playable(p.b);
}

// Draws again until a playable cell comes up, so the board must have at least one.
int randomPlayable(const BoardShape& b, Rng& rng) {
  for (;;) {
    const int c = static_cast<int>(rng.below(static_cast<std::uint32_t>(b.cellCount())));
    if (b.playable(c)) return c;
  }
}

// Growing tree: keep a list of cells that may still have unvisited
// neighbours; carve on from the newest one with chance `newest`, otherwise
// from a random one. newest = 1 is the recursive backtracker.
void growingTree(MazeLayout& m, double newest, Rng& rng) {
  const BoardShape& b = *m.board;
  std::vector<std::uint8_t> seen(b.cellCount(), 0);
  std::vector<int> active;
  std::vector<int> options;
  const int first = randomPlayable(b, rng);
  seen[first] = 1;
  active.push_back(first);
  while (!active.empty()) {
    // A chance of 1 or more skips the draw, so the backtracker uses no random number here.
    const std::size_t pick = (newest >= 1.0 || rng.unit() < newest)
                                 ? active.size() - 1
                                 : rng.below(static_cast<std::uint32_t>(active.size()));
    const int cell = active[pick];
    options.clear();
    for (int p : b.passagesOf(cell)) {
      const auto& ps = b.passages()[p];
      if (usable(b, ps) && !seen[otherEnd(ps, cell)]) options.push_back(p);
    }
    if (options.empty()) {
      // A cell leaves the list only when no unseen neighbour is left. For the backtracker that is
      // the last entry, which makes it step back along its corridor.
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(pick));
      continue;
    }
    const int p = options[rng.below(static_cast<std::uint32_t>(options.size()))];
    const int next = otherEnd(b.passages()[p], cell);
    m.open[p] = 1;
    seen[next] = 1;
    active.push_back(next);
  }
}

// Randomised Prim: grow the tree by a random passage on its rim.
void prim(MazeLayout& m, Rng& rng) {
  const BoardShape& b = *m.board;
  std::vector<std::uint8_t> seen(b.cellCount(), 0);
  std::vector<int> rim;
  auto add = [&](int cell) {
    seen[cell] = 1;
    for (int p : b.passagesOf(cell)) {
      const auto& ps = b.passages()[p];
      if (usable(b, ps) && !seen[otherEnd(ps, cell)]) rim.push_back(p);
    }
  };
  add(randomPlayable(b, rng));
  while (!rim.empty()) {
    const std::size_t i = rng.below(static_cast<std::uint32_t>(rim.size()));
    const int p = rim[i];
    // The order of the rim does not matter, as picks are random, so the last entry fills the gap
    // and nothing has to be shifted.
    rim[i] = rim.back();
    rim.pop_back();
    const auto& ps = b.passages()[p];
    // Both ends may have been reached since the passage joined the rim. Opening it then would
    // close a loop, so it is dropped.
    const int next = seen[ps.a] ? (seen[ps.b] ? -1 : ps.b) : ps.a;
    if (next < 0) continue;
    m.open[p] = 1;
    add(next);
  }
}

// Randomised Kruskal: join regions by passages taken in random order.
void kruskal(MazeLayout& m, Rng& rng) {
  const BoardShape& b = *m.board;
  std::vector<int> parent(b.cellCount());
  std::iota(parent.begin(), parent.end(), 0);
  // Finds the cell that stands for x's region, and shortens the chain on the way so that later
  // lookups are quick.
  auto root = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  std::vector<int> order;
  for (int p = 0; p < static_cast<int>(b.passages().size()); ++p)
    if (usable(b, b.passages()[p])) order.push_back(p);
  rng.shuffle(order);
  for (int p : order) {
    const int ra = root(b.passages()[p].a), rb = root(b.passages()[p].b);
    // Two cells with the same root are already joined by a route, and a second one would be a
    // loop.
    if (ra == rb) continue;
    parent[ra] = rb;
    m.open[p] = 1;
  }
}

}  // namespace

void carve(MazeLayout& maze, const CarveRecipe& recipe, Rng& rng) {
  std::fill(maze.open.begin(), maze.open.end(), 0);
  switch (recipe.method) {
    case Method::Backtracker:
      growingTree(maze, 1.0, rng);
      break;
    case Method::GrowingTree:
      growingTree(maze, recipe.newest, rng);
      break;
    case Method::Prim:
      prim(maze, rng);
      break;
    case Method::Kruskal:
      kruskal(maze, rng);
      break;
  }
}

}  // namespace levels
