#include "board/WallChains.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "board/BoardLook.h"
#include "board/BoardMath.h"

namespace WallChains {

namespace {

using engine::Vec2;

// Numbers the points, taking points closer than `tol` as one.
class PointIndex {
 public:
  explicit PointIndex(float tol) : tol_(tol) {}
  int Of(Vec2 p) {
    const auto qx = static_cast<std::int64_t>(std::floor(p.x / tol_));
    const auto qy = static_cast<std::int64_t>(std::floor(p.y / tol_));
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto it = bins_.find(Key(qx + dx, qy + dy));
        if (it == bins_.end()) continue;
        const Vec2 q = points_[it->second];
        if (std::fabs(q.x - p.x) <= tol_ && std::fabs(q.y - p.y) <= tol_) return it->second;
      }
    const int id = static_cast<int>(points_.size());
    points_.push_back(p);
    bins_.emplace(Key(qx, qy), id);
    return id;
  }
  int size() const { return static_cast<int>(points_.size()); }

 private:
  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(y);
  }
  float tol_;
  std::unordered_map<std::uint64_t, int> bins_;
  std::vector<Vec2> points_;
};

// One wall piece from point a to point b along `pts` (two points for a
// straight wall, more for an arc).
struct Piece {
  int a, b;
  std::vector<Vec2> pts;
};

class Pieces {
 public:
  explicit Pieces(float tol) : nodes_(tol), middles_(tol) {}
  void Add(std::vector<Vec2> pts) {
    if (pts.size() < 2) return;
    const int a = nodes_.Of(pts.front()), b = nodes_.Of(pts.back());
    if (a == b) return;
    // Two cells list a shared wall; an arc and a straight wall may join the
    // same two points, so the middle tells pieces apart too.
    const Vec2 mid = pts[pts.size() / 2] * 0.5f + pts[(pts.size() - 1) / 2] * 0.5f;
    const auto key = std::make_tuple(std::min(a, b), std::max(a, b), middles_.Of(mid));
    if (!seen_.emplace(key, static_cast<int>(list.size())).second) return;
    list.push_back({a, b, std::move(pts)});
  }
  int nodeCount() const { return nodes_.size(); }
  std::vector<Piece> list;

 private:
  PointIndex nodes_, middles_;
  std::map<std::tuple<int, int, int>, int> seen_;
};

std::vector<Vec2> ArcPoints(float r, float a0, float a1) {
  std::vector<Vec2> pts;
  const float sweep = a1 - a0;
  // Pieces of at most 3 degrees.
  const int seg = std::max(1, static_cast<int>(std::ceil(sweep / 3.0f - 1e-4f)));
  for (int s = 0; s <= seg; ++s) pts.push_back(bm::PolarPoint(r, a0 + sweep * s / seg));
  return pts;
}

void AddCircular(Pieces& out, const std::vector<CellScript*>& cells) {
  // Where arcs are cut: on the circle between rings k and k + 1, at the
  // start of every cell of both rings.
  std::map<int, std::vector<float>> starts;
  for (const CellScript* c : cells)
    if (c->kind() == CellKind::Circular) starts[c->radius].push_back(c->angle);
  for (auto& [ring, v] : starts) std::sort(v.begin(), v.end());
  auto arc = [&](int boundary, float r, float a0, float a1) {
    std::vector<float> cuts{a0};
    for (int ring : {boundary, boundary + 1}) {
      auto it = starts.find(ring);
      if (it == starts.end()) continue;
      for (float s : it->second)
        if (s > a0 + 1e-3f && s < a1 - 1e-3f) cuts.push_back(s);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(a1);
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
      if (cuts[i + 1] - cuts[i] > 1e-3f) out.Add(ArcPoints(r, cuts[i], cuts[i + 1]));
  };
  for (const CellScript* c : cells) {
    if (c->kind() != CellKind::Circular) continue;
    const float r0 = c->radiusUnit * static_cast<float>(c->radius - 1), r1 = r0 + c->radiusUnit;
    const float a0 = c->angle, a1 = c->angle + c->thetaUnit;
    if (!c->IsWallOpen(Wall::L)) out.Add({bm::PolarPoint(r0, a0), bm::PolarPoint(r1, a0)});
    if (!c->IsWallOpen(Wall::R)) out.Add({bm::PolarPoint(r0, a1), bm::PolarPoint(r1, a1)});
    if (!c->IsWallOpen(Wall::T)) arc(c->radius, r1, a0, a1);
    if (!c->IsWallOpen(Wall::B) && r0 > 0) arc(c->radius - 1, r0, a0, a1);
  }
}

void AddStraight(Pieces& out, const std::vector<CellScript*>& cells, float cellSize) {
  for (const CellScript* c : cells) {
    const Vec2 o = c->position;
    if (c->kind() == CellKind::Grid) {
      const float h = cellSize * 0.5f;
      if (!c->IsWallOpen(Wall::L)) out.Add({o + Vec2{-h, -h}, o + Vec2{-h, h}});
      if (!c->IsWallOpen(Wall::R)) out.Add({o + Vec2{h, -h}, o + Vec2{h, h}});
      if (!c->IsWallOpen(Wall::T)) out.Add({o + Vec2{-h, h}, o + Vec2{h, h}});
      if (!c->IsWallOpen(Wall::B)) out.Add({o + Vec2{-h, -h}, o + Vec2{h, -h}});
    } else if (c->kind() == CellKind::Hex) {
      auto v = [&](int k) { return o + bm::PolarPoint(BoardLook::kHexRadius, 60.0f * k); };
      struct E {
        Wall w;
        int a, b;
      };
      static constexpr E edges[] = {{Wall::TR, 0, 1}, {Wall::R, 1, 2}, {Wall::BR, 2, 3},
                                    {Wall::BL, 3, 4}, {Wall::L, 4, 5}, {Wall::TL, 5, 6}};
      for (const E& e : edges)
        if (!c->IsWallOpen(e.w)) out.Add({v(e.a), v(e.b)});
    }
  }
}

}  // namespace

std::vector<Chain> Join(const std::vector<CellScript*>& cells, float cellSize) {
  std::vector<Chain> chains;
  if (cells.empty()) return chains;
  // Points of different walls are at least a wall's length apart; rounding
  // moves the same point by far less than this.
  const float scale = cells.front()->kind() == CellKind::Grid       ? cellSize
                      : cells.front()->kind() == CellKind::Circular ? cells.front()->radiusUnit
                                                                    : BoardLook::kHexRadius;
  Pieces pieces(std::max(scale, 1e-6f) * 1e-4f);
  AddStraight(pieces, cells, cellSize);
  AddCircular(pieces, cells);
  const std::vector<Piece>& list = pieces.list;

  // The ends at every point, with the direction leaving it. End 2i is piece
  // i's start, 2i + 1 its end.
  std::vector<std::vector<int>> at(pieces.nodeCount());
  auto leaving = [&](int end) {
    const std::vector<Vec2>& p = list[end / 2].pts;
    Vec2 d = end % 2 == 0 ? p[1] - p[0] : p[p.size() - 2] - p.back();
    const float len = d.length();
    return len > 0 ? d / len : d;
  };
  for (size_t i = 0; i < list.size(); ++i) {
    at[list[i].a].push_back(static_cast<int>(2 * i));
    at[list[i].b].push_back(static_cast<int>(2 * i + 1));
  }
  // Pair the ends at each point, the straightest continuation first.
  std::vector<int> partner(2 * list.size(), -1);
  std::vector<std::tuple<float, int, int>> pairs;
  for (const std::vector<int>& ends : at) {
    if (ends.size() < 2) continue;
    pairs.clear();
    for (size_t i = 0; i < ends.size(); ++i)
      for (size_t j = i + 1; j < ends.size(); ++j)
        pairs.emplace_back(leaving(ends[i]).dot(leaving(ends[j])), ends[i], ends[j]);
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [straightness, e0, e1] : pairs)
      if (partner[e0] < 0 && partner[e1] < 0) {
        partner[e0] = e1;
        partner[e1] = e0;
      }
  }

  std::vector<char> used(list.size(), 0);
  auto deadEnd = [&](int end) {
    const Piece& pc = list[end / 2];
    return at[end % 2 == 0 ? pc.a : pc.b].size() == 1;
  };
  auto walk = [&](int end) {
    Chain ch;
    ch.capStart = deadEnd(end);
    for (int cur = end; cur >= 0 && !used[cur / 2];) {
      const Piece& pc = list[cur / 2];
      used[cur / 2] = 1;
      const size_t first = ch.points.empty() ? 0 : 1;
      if (cur % 2 == 0)
        ch.points.insert(ch.points.end(), pc.pts.begin() + first, pc.pts.end());
      else
        ch.points.insert(ch.points.end(), pc.pts.rbegin() + first, pc.pts.rend());
      if (partner[cur ^ 1] < 0) ch.capEnd = deadEnd(cur ^ 1);
      cur = partner[cur ^ 1];
    }
    return ch;
  };
  // Open chains start at an unpaired end; what is left runs in closed loops.
  for (size_t e = 0; e < partner.size(); ++e)
    if (partner[e] < 0 && !used[e / 2]) chains.push_back(walk(static_cast<int>(e)));
  for (size_t i = 0; i < list.size(); ++i)
    if (!used[i]) {
      Chain ch = walk(static_cast<int>(2 * i));
      ch.points.pop_back();  // back at the start
      ch.loop = true;
      ch.capStart = ch.capEnd = false;
      chains.push_back(std::move(ch));
    }
  return chains;
}

}  // namespace WallChains
