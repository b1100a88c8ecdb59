/*
 * Makes random levels from a size and a seed. A board with closed walls is laid out, its
 * neighbouring cells become a graph, and Carve picks passages that form a tree, so two cells are
 * joined by exactly one route. The passages are written into the level's side lists, and the two
 * ends of the longest route become the player's start and the target. The same arguments give the
 * same level.
 */
#include "board/CarvedLevel.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "board/BoardLayout.h"
#include "board/MazeModel.h"

namespace CarvedLevel {
namespace {

// A possible passage out of a cell; `to` is an index into Graph::adj.
struct Edge {
  int to;
  int side;  // what the caller writes for this passage
};

struct Graph {
  std::vector<std::vector<Edge>> adj;
};

// Randomised depth-first carving; returns the tree edges as (a, edge index).
std::vector<std::pair<int, int>> Carve(const Graph& g, int start, uint32_t seed) {
  // The standard fixes the number sequence of mt19937 but not the results of its distributions.
  // Taking the remainder directly therefore gives the same maze for a seed on every platform.
  std::mt19937 rng(seed);
  std::vector<char> seen(g.adj.size(), 0);
  std::vector<int> stack{start};
  // `start` must be a valid index, so the graph needs at least one cell.
  seen[start] = 1;
  std::vector<std::pair<int, int>> tree;
  while (!stack.empty()) {
    int c = stack.back();
    std::vector<int> options;
    for (size_t i = 0; i < g.adj[c].size(); ++i)
      if (!seen[g.adj[c][i].to]) options.push_back(static_cast<int>(i));
    // A cell stays on the stack until its neighbours have all been seen. Going back to it lets a
    // new branch start there, and so a connected graph of n cells ends with n - 1 passages.
    if (options.empty()) {
      stack.pop_back();
      continue;
    }
    int pick = options[rng() % options.size()];
    int n = g.adj[c][pick].to;
    seen[n] = 1;
    tree.push_back({c, pick});
    stack.push_back(n);
  }
  return tree;
}

std::vector<int> Distances(const std::vector<std::vector<int>>& tree, int from) {
  // -1 marks a cell not reached yet. In a tree there is one route to a cell, so its depth in this
  // search is the length of that route.
  std::vector<int> d(tree.size(), -1);
  std::queue<int> q;
  d[from] = 0;
  q.push(from);
  while (!q.empty()) {
    int c = q.front();
    q.pop();
    for (int n : tree[c])
      if (d[n] < 0) {
        d[n] = d[c] + 1;
        q.push(n);
      }
  }
  return d;
}

// The two ends of the longest route of the carved tree.
std::pair<int, int> Ends(const Graph& g, const std::vector<std::pair<int, int>>& carved,
                         int start) {
  // Carve lists a passage from the cell it was dug from; here it is entered both ways so that the
  // search can walk it in either direction.
  std::vector<std::vector<int>> tree(g.adj.size());
  for (auto [a, i] : carved) {
    int b = g.adj[a][i].to;
    tree[a].push_back(b);
    tree[b].push_back(a);
  }
  // Two searches are enough in a tree: the cell farthest from any start is one end of a longest
  // route, and the cell farthest from that is the other. For a chain 0-1-2-3 searched from 1, the
  // first finds 3 and the second finds 0. Ties go to the lowest index.
  auto d0 = Distances(tree, start);
  int far = static_cast<int>(std::max_element(d0.begin(), d0.end()) - d0.begin());
  auto d1 = Distances(tree, far);
  int other = static_cast<int>(std::max_element(d1.begin(), d1.end()) - d1.begin());
  return {far, other};
}

// The order is tied to the table in Opposite, which is indexed by these values.
enum GridSide { kRight, kLeft, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

void AddSide(MazeDataType::Collapse& c, int side, MazeDataType::Pos p) {
  switch (side) {
    case kRight:
      c.Right.push_back(p);
      break;
    case kLeft:
      c.Left.push_back(p);
      break;
    case kTop:
      c.Top.push_back(p);
      break;
    case kBottom:
      c.Bottom.push_back(p);
      break;
    case kTopLeft:
      c.TopLeft.push_back(p);
      break;
    case kTopRight:
      c.TopRight.push_back(p);
      break;
    case kBottomLeft:
      c.BottomLeft.push_back(p);
      break;
    default:
      c.BottomRight.push_back(p);
      break;
  }
}

int Opposite(int side) {
  static constexpr int kOpp[] = {kLeft,        kRight,      kBottom,   kTop,
                                 kBottomRight, kBottomLeft, kTopRight, kTopLeft};
  return kOpp[side];
}

MazeDataType::Level FromCells(const std::vector<CellPlan>& cells, const Graph& g, uint32_t seed) {
  MazeDataType::Level L;
  L.Collapse.present = 0xff;
  L.hasSize = L.hasPlayerPos = L.hasTargetPos = L.hasCollapse = true;
  // Edges of `g` are used as indices into `cells`, so both must number the cells alike.
  auto carved = Carve(g, 0, seed);
  for (auto [a, i] : carved) {
    const Edge& e = g.adj[a][i];
    // A passage needs both walls open: one to the right is listed under Right for this cell and
    // under Left for its neighbour.
    AddSide(L.Collapse, e.side, {cells[a].x, cells[a].y});
    AddSide(L.Collapse, Opposite(e.side), {cells[e.to].x, cells[e.to].y});
  }
  auto [s, t] = Ends(g, carved, 0);
  L.PlayerPos = {cells[s].x, cells[s].y};
  L.TargetPos = {cells[t].x, cells[t].y};
  return L;
}

}  // namespace

// The passages a maze of the plan may open: each cell's neighbours, in the
// order given, as the board model finds them.
Graph Neighbours(const MazeModel& model, const Swipe* moves, const int* sides, int count) {
  // moves[k] and sides[k] belong together, and directions without a neighbour add no edge. The
  // order of the edges decides what a random number picks, so changing it changes the maze a seed
  // gives.
  Graph g;
  g.adj.resize(static_cast<size_t>(model.size()));
  for (int i = 0; i < model.size(); ++i)
    for (int k = 0; k < count; ++k)
      if (int n = model.Across(i, moves[k]); n >= 0) g.adj[i].push_back({n, sides[k]});
  return g;
}

MazeDataType::Level Grid(int columns, int rows, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Grid(columns, rows, none);
  const Swipe moves[] = {Swipe::Right, Swipe::Left, Swipe::Up, Swipe::Down};
  const int sides[] = {kRight, kLeft, kTop, kBottom};
  // The model takes b.rows because the layout may have raised a small size to 4. The level keeps
  // the size asked for, and BoardLayout::Grid raises it the same way when the level is laid out.
  const Graph g = Neighbours(BoardLayout::Model(b, b.rows), moves, sides, 4);
  MazeDataType::Level L = FromCells(b.cells, g, seed);
  L.Size = {columns, rows};
  return L;
}

MazeDataType::Level Hex(int size, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Hex(size, none);
  const Swipe moves[] = {Swipe::Right,   Swipe::Left,     Swipe::UpLeft,
                         Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight};
  const int sides[] = {kRight, kLeft, kTopLeft, kTopRight, kBottomLeft, kBottomRight};
  const Graph g = Neighbours(BoardLayout::Model(b, size), moves, sides, 6);
  MazeDataType::Level L = FromCells(b.cells, g, seed);
  L.Size = {size, size};
  return L;
}

CircularMazeDataType::Level Circular(int rings, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Circular(rings, none);
  const MazeModel model = BoardLayout::Model(b, rings);
  // Ring 1 is never entered: the maze is carved on rings 2 and beyond.
  std::vector<int> idx;                           // playable cell -> index in the layout
  // Two tables turn graph numbers into layout numbers and back. If ring 1 had 8 cells, layout cell
  // 8 would be graph cell 0. At least two rings are needed, or the graph has no cell to start
  // from.
  std::vector<int> playable(b.cells.size(), -1);  // and back
  for (size_t i = 0; i < b.cells.size(); ++i)
    if (b.cells[i].radius >= 2) {
      playable[i] = static_cast<int>(idx.size());
      idx.push_back(static_cast<int>(i));
    }
  auto at = [&](int cell) { return cell < 0 ? -1 : playable[static_cast<size_t>(cell)]; };
  enum { kCw, kCcw, kOut, kIn };
  Graph g;
  g.adj.resize(idx.size());
  for (size_t k = 0; k < idx.size(); ++k) {
    const int i = idx[k];
    const CellPlan& c = b.cells[static_cast<size_t>(i)];
    g.adj[k].push_back({at(model.RingNeighbour(i, true)), kCw});
    g.adj[k].push_back({at(model.RingNeighbour(i, false)), kCcw});
    if (c.radius < rings) {
      g.adj[k].push_back({at(model.LeftOuter(i)), kOut});
      // On a branch ring a cell touches two outer cells, so the right one gets an edge of its own.
      if (model.IsBranchRing(c.radius)) g.adj[k].push_back({at(model.RightOuter(i)), kOut});
    }
    // Ring 2 gets no inward edge, as ring 1 has no numbers in the graph.
    if (c.radius > 2) g.adj[k].push_back({at(model.Inner(i)), kIn});
  }
  auto carved = Carve(g, 0, seed);
  CircularMazeDataType::Level L;
  L.Collapse.present = 0x0f;
  auto pos = [&](int k) {
    // The angle is copied from the layout unchanged, because Circular in BoardLayout later matches
    // it to within 0.00001.
    const CellPlan& c = b.cells[idx[k]];
    return CircularMazeDataType::Pos{c.radius, c.angle};
  };
  for (auto [a, i] : carved) {
    const Edge& e = g.adj[a][i];
    auto& col = L.Collapse;
    switch (e.side) {
      case kCw:
        col.Right.push_back(pos(a));
        col.Left.push_back(pos(e.to));
        break;
      case kCcw:
        col.Left.push_back(pos(a));
        col.Right.push_back(pos(e.to));
        break;
      case kOut:
        // Where the layout has already opened the outer wall, the Top entry adds nothing; the
        // Bottom entry names the outer cell that is joined.
        col.Top.push_back(pos(a));
        col.Bottom.push_back(pos(e.to));
        break;
      default:
        col.Bottom.push_back(pos(a));
        col.Top.push_back(pos(e.to));
        break;
    }
  }
  // Long routes on a ring board run between the outer rings.
  auto [s, t] = Ends(g, carved, 0);
  L.PlayerPos = pos(s);
  L.TargetPos = pos(t);
  L.Size = {rings, rings};
  return L;
}

}  // namespace CarvedLevel
