// The joined wall lines against the walls the cells stand: every standing
// wall drawn once, nothing else drawn, and no line broken where it could go on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "board/BoardLook.h"
#include "board/CarvedLevel.h"
#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "board/MazeWallRenderer.h"
#include "board/WallChains.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::Vec2;
using Line = std::vector<Vec2>;

// Serves both as the distance at which a point still lies on a line and as the grid on which
// meeting points are matched.
constexpr float kTol = 1e-3f;

// The walls one by one, as each cell stands them (a shared wall twice).
std::vector<Line> CellWalls(const std::vector<CellScript*>& cells, float cellSize) {
  // Worked out from the cells' own flags and geometry, without WallChains, so it can serve as an
  // independent reference. Walls listed twice do no harm, since this list is only asked whether it
  // covers a point at all.
  std::vector<Line> out;
  for (const CellScript* c : cells) {
    const Vec2 o = c->position;
    switch (c->kind()) {
      case CellKind::Grid: {
        const float h = cellSize * 0.5f;
        const struct {
          Wall w;
          Vec2 a, b;
        } sides[] = {{Wall::L, {-h, -h}, {-h, h}},
                     {Wall::R, {h, -h}, {h, h}},
                     {Wall::T, {-h, h}, {h, h}},
                     {Wall::B, {-h, -h}, {h, -h}}};
        for (const auto& s : sides)
          if (!c->IsWallOpen(s.w)) out.push_back({o + s.a, o + s.b});
        break;
      }
      case CellKind::Hex: {
        // Corner k is at 60 * k degrees clockwise from the top, and wall k joins corners k and k +
        // 1. The walls must stay in this clockwise order, or an open flag would remove the wrong
        // side.
        const Wall order[] = {Wall::TR, Wall::R, Wall::BR, Wall::BL, Wall::L, Wall::TL};
        for (int k = 0; k < 6; ++k)
          if (!c->IsWallOpen(order[k]))
            out.push_back({o + bm::PolarPoint(BoardLook::kHexRadius, 60.0f * k),
                           o + bm::PolarPoint(BoardLook::kHexRadius, 60.0f * (k + 1))});
        break;
      }
      case CellKind::Circular: {
        // Ring walls are measured from the board's centre, not from the cell's position, which is
        // why o is not added here.
        const float r0 = c->radiusUnit * static_cast<float>(c->radius - 1), r1 = r0 + c->radiusUnit;
        const float a0 = c->angle, a1 = c->angle + c->thetaUnit;
        auto arc = [&](float r) {
          Line l;
          // With 32 chords the polyline stays close to the true arc. For a half circle of radius
          // 0.3 it strays by less than 0.0004, below kTol, so the chords can stand for the curve.
          for (int s = 0; s <= 32; ++s) l.push_back(bm::PolarPoint(r, a0 + (a1 - a0) * s / 32));
          out.push_back(l);
        };
        if (!c->IsWallOpen(Wall::L))
          out.push_back({bm::PolarPoint(r0, a0), bm::PolarPoint(r1, a0)});
        if (!c->IsWallOpen(Wall::R))
          out.push_back({bm::PolarPoint(r0, a1), bm::PolarPoint(r1, a1)});
        if (!c->IsWallOpen(Wall::T)) arc(r1);
        // The inner arc of ring 1 has radius zero and would be 32 segments of no length at the
        // centre.
        if (!c->IsWallOpen(Wall::B) && r0 > 0) arc(r0);
        break;
      }
    }
  }
  return out;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float len2 = d.dot(d);
  // Clamping makes points beyond an end measure to that end. A segment without length would divide
  // by zero, so it is treated as the point a.
  const float t = len2 > 0 ? std::clamp((p - a).dot(d) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + d * t)).length();
}

struct Segment {
  Vec2 a, b;
};

std::vector<Segment> Segments(const Line& l, bool loop) {
  std::vector<Segment> s;
  for (size_t i = 0; i + 1 < l.size(); ++i) s.push_back({l[i], l[i + 1]});
  // A loop's points don't repeat the first one, so its closing edge is added here. With only two
  // points that edge would cover the first segment again.
  if (loop && l.size() > 2) s.push_back({l.back(), l.front()});
  return s;
}

int Covering(Vec2 p, const std::vector<Segment>& segs) {
  int n = 0;
  for (const Segment& s : segs)
    if (DistanceToSegment(p, s.a, s.b) <= kTol) ++n;
  return n;
}

// One board with its own engine. Members are initialised in the order they are declared, so eng
// has to stay above screen, whose object is created while the board is being built.
struct Board {
  engine::Engine eng;
  engine::GameObject* screen = engine::GameObject::create("GameScreen");
  Maze* maze = nullptr;
  float cellSize = 1.0f;

  void Grid(MazeDataType::Level L) {
    auto* gen = screen->addComponent<GridMazeGenerator>();
    gen->mazeColumns = L.Size.X;
    gen->mazeRows = L.Size.Y;
    gen->SetCollapse(L.Collapse);
    // The maze arrives through the callback, which writes to this Board. The test reads it right
    // after building, so the callback must have run by the time CreateLayout returns.
    gen->CreateLayout([&] { maze = gen->maze(); });
  }
  void Hex(MazeDataType::Level L) {
    auto* gen = screen->addComponent<HexMazeGenerator>();
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    gen->CreateLayout([&] { maze = gen->maze(); });
  }
  void Circular(CircularMazeDataType::Level L) {
    auto* gen = screen->addComponent<CircularMazeGenerator>();
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    gen->CreateLayout([&] { maze = gen->maze(); });
  }
};

}  // namespace

TEST(WallChains, CoverEveryStandingWallOnceAndJoinThroughEveryTwoWayPoint) {
  struct Case {
    const char* what;
    std::function<void(Board&)> build;
  };
  // Cases hold build functions, not finished boards, so each board and its engine are gone before
  // the next is made.
  const Case cases[] = {
      {"grid 5 x 4 carved", [](Board& b) { b.Grid(CarvedLevel::Grid(5, 4, 3)); }},
      {"grid 3 x 3 all walls standing",
       [](Board& b) {
         MazeDataType::Level L;
         L.Size = {3, 3};
         b.Grid(L);
       }},
      {"hex 5 carved", [](Board& b) { b.Hex(CarvedLevel::Hex(5, 11)); }},
      {"circular 5 rings carved", [](Board& b) { b.Circular(CarvedLevel::Circular(5, 7)); }},
      {"circular 3 rings, all walls standing",
       [](Board& b) {
         CircularMazeDataType::Level L;
         L.Size = {3, 0};
         b.Circular(L);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    c.build(b);
    ASSERT_NE(b.maze, nullptr);
    // The reference walls must be measured at the size the board is drawn with. A board without
    // this renderer keeps 1.
    if (auto* r = b.maze->gameObject()->getComponent<MazeWallRenderer>()) b.cellSize = r->cellSize;
    const std::vector<Line> walls = CellWalls(b.maze->boardCells, b.cellSize);
    const auto chains = WallChains::Join(b.maze->boardCells, b.cellSize);
    ASSERT_FALSE(walls.empty());

    // Both sides are broken into plain segments because lines and walls are cut at different
    // points. Each drawn segment is probed at its middle, each standing one at three points, so a
    // wall drawn only in part counts as lost.
    std::vector<Segment> drawn, standing;
    for (const auto& ch : chains) {
      ASSERT_GE(ch.points.size(), 2u);
      for (const Segment& s : Segments(ch.points, ch.loop)) drawn.push_back(s);
    }
    for (const Line& w : walls)
      for (const Segment& s : Segments(w, false)) standing.push_back(s);
    // Nothing drawn twice or where no wall stands.
    int twice = 0, added = 0, lost = 0;
    for (const Segment& s : drawn) {
      // The middle lies on its own segment, so a count of 1 means no overlap. Ends would not do,
      // because neighbouring segments touch there.
      const Vec2 mid = (s.a + s.b) * 0.5f;
      if (Covering(mid, drawn) != 1) ++twice;
      if (Covering(mid, standing) == 0) ++added;
    }
    // No standing wall left out.
    for (const Segment& s : standing)
      for (float t : {0.25f, 0.5f, 0.75f})
        if (Covering(s.a + (s.b - s.a) * t, drawn) == 0) ++lost;
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(lost, 0);

    // Where lines end, count the walls that meet: a line never stops where
    // exactly two walls meet, and it has a round cap just where one wall ends
    // alone.
    auto key = [](Vec2 p) {
      // Ends computed from different cells can differ by rounding, so points are matched after
      // snapping to steps of kTol.
      return std::make_pair(std::lround(p.x / kTol), std::lround(p.y / kTol));
    };
    std::map<std::pair<long, long>, int> meeting;  // walls meeting at each point
    for (const auto& ch : chains) {
      const size_t n = ch.points.size();
      for (size_t i = 0; i < n; ++i) {
        const bool end = !ch.loop && (i == 0 || i + 1 == n);
        // A line running through a point brings two walls to it, a line ending there brings one.
        // Where one line ends against another the sum is 2 + 1 = 3.
        meeting[key(ch.points[i])] += end ? 1 : 2;
      }
    }
    for (const auto& ch : chains) {
      if (ch.loop) {
        EXPECT_FALSE(ch.capStart || ch.capEnd);
        continue;
      }
      const int atStart = meeting[key(ch.points.front())], atEnd = meeting[key(ch.points.back())];
      // Exactly 2 at an end would mean that two lines stop where one could have gone on. A sum of
      // 1 is a free end and gets the cap; 3 or more is a junction and gets none.
      EXPECT_NE(atStart, 2);
      EXPECT_NE(atEnd, 2);
      EXPECT_EQ(ch.capStart, atStart == 1);
      EXPECT_EQ(ch.capEnd, atEnd == 1);
    }
  }
}
