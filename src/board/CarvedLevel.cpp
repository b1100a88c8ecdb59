#include "board/CarvedLevel.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "board/BoardLayout.h"
#include "board/MazeGeometry.h"
#include "board/MazeModel.h"

namespace CarvedLevel {
namespace {

struct Edge {
  int to;
  int side;  // what the caller writes for this passage
};

struct Graph {
  std::vector<std::vector<Edge>> adj;
};

// Randomised depth-first carving; returns the tree edges as (a, edge index).
std::vector<std::pair<int, int>> Carve(const Graph& g, int start, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<char> seen(g.adj.size(), 0);
  std::vector<int> stack{start};
  seen[start] = 1;
  std::vector<std::pair<int, int>> tree;
  while (!stack.empty()) {
    int c = stack.back();
    std::vector<int> options;
    for (size_t i = 0; i < g.adj[c].size(); ++i)
      if (!seen[g.adj[c][i].to]) options.push_back(static_cast<int>(i));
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
  std::vector<std::vector<int>> tree(g.adj.size());
  for (auto [a, i] : carved) {
    int b = g.adj[a][i].to;
    tree[a].push_back(b);
    tree[b].push_back(a);
  }
  auto d0 = Distances(tree, start);
  int far = static_cast<int>(std::max_element(d0.begin(), d0.end()) - d0.begin());
  auto d1 = Distances(tree, far);
  int other = static_cast<int>(std::max_element(d1.begin(), d1.end()) - d1.begin());
  return {far, other};
}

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
  auto carved = Carve(g, 0, seed);
  for (auto [a, i] : carved) {
    const Edge& e = g.adj[a][i];
    AddSide(L.Collapse, e.side, {cells[a].x, cells[a].y});
    AddSide(L.Collapse, Opposite(e.side), {cells[e.to].x, cells[e.to].y});
  }
  auto [s, t] = Ends(g, carved, 0);
  L.PlayerPos = {cells[s].x, cells[s].y};
  L.TargetPos = {cells[t].x, cells[t].y};
  return L;
}

}  // namespace

MazeDataType::Level Grid(int columns, int rows, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Grid(columns, rows, none);
  Graph g;
  g.adj.resize(b.cells.size());
  auto index = [&](int x, int y) { return (x - 1) * b.rows + (y - 1); };
  for (size_t i = 0; i < b.cells.size(); ++i) {
    int x = b.cells[i].x, y = b.cells[i].y;
    if (x < b.columns) g.adj[i].push_back({index(x + 1, y), kRight});
    if (x > 1) g.adj[i].push_back({index(x - 1, y), kLeft});
    if (y < b.rows) g.adj[i].push_back({index(x, y + 1), kTop});
    if (y > 1) g.adj[i].push_back({index(x, y - 1), kBottom});
  }
  MazeDataType::Level L = FromCells(b.cells, g, seed);
  L.Size = {columns, rows};
  return L;
}

MazeDataType::Level Hex(int size, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Hex(size, none);
  Graph g;
  g.adj.resize(b.cells.size());
  auto find = [&](int x, int y) {
    for (size_t i = 0; i < b.cells.size(); ++i)
      if (b.cells[i].x == x && b.cells[i].y == y) return static_cast<int>(i);
    return -1;
  };
  const Swipe moves[] = {Swipe::Right,   Swipe::Left,     Swipe::UpLeft,
                         Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight};
  const int sides[] = {kRight, kLeft, kTopLeft, kTopRight, kBottomLeft, kBottomRight};
  for (size_t i = 0; i < b.cells.size(); ++i)
    for (int k = 0; k < 6; ++k) {
      int nx, ny;
      MazeModel::HexNeighbour(b.cells[i].x, b.cells[i].y, size / 2, moves[k], nx, ny);
      int n = find(nx, ny);
      if (n >= 0) g.adj[i].push_back({n, sides[k]});
    }
  MazeDataType::Level L = FromCells(b.cells, g, seed);
  L.Size = {size, size};
  return L;
}

CircularMazeDataType::Level Circular(int rings, uint32_t seed) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Circular(rings, none);
  // Ring 1 is never entered: the maze is carved on rings 2 and beyond.
  std::vector<int> idx;  // playable cell -> index in the layout
  for (size_t i = 0; i < b.cells.size(); ++i)
    if (b.cells[i].radius >= 2) idx.push_back(static_cast<int>(i));
  auto find = [&](int r, float a) {
    a = WrapRingAngle(a);
    for (size_t k = 0; k < idx.size(); ++k) {
      const CellPlan& c = b.cells[idx[k]];
      if (c.radius == r && std::fabs(c.angle - a) < 0.0001f) return static_cast<int>(k);
    }
    return -1;
  };
  enum { kCw, kCcw, kOut, kIn };
  Graph g;
  g.adj.resize(idx.size());
  for (size_t k = 0; k < idx.size(); ++k) {
    const CellPlan& c = b.cells[idx[k]];
    g.adj[k].push_back({find(c.radius, c.angle + c.thetaUnit), kCw});
    g.adj[k].push_back({find(c.radius, c.angle - c.thetaUnit), kCcw});
    if (c.radius < rings) {
      g.adj[k].push_back({find(c.radius + 1, c.angle), kOut});
      if (MazeGeometry::IsBranchRing(c.radius, rings))
        g.adj[k].push_back({find(c.radius + 1, c.angle + c.thetaUnit / 2), kOut});
    }
    if (c.radius > 2) {
      float a = c.angle;
      if (MazeGeometry::IsBranchRing(c.radius - 1, rings) &&
          (static_cast<int>(std::floor(a / c.thetaUnit)) % 2))
        a -= c.thetaUnit;
      g.adj[k].push_back({find(c.radius - 1, a), kIn});
    }
  }
  auto carved = Carve(g, 0, seed);
  CircularMazeDataType::Level L;
  L.Collapse.present = 0x0f;
  auto pos = [&](int k) {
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
