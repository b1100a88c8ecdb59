// Measures the thresholds of the eight- and twelve-way detectors against the
// boards they serve. The chosen values live with the token settings
// (player/PlayerSettings.h); these tests hold them to what a player needs.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/MazeGeometry.h"
#include "player/PlayerSettings.h"
#include "player/ReduceSwipe.h"
#include "player/SwipeDirections.h"

namespace {

bm::Vec2f At(double deg) {
  double r = deg / 180.0 * M_PI;
  return {static_cast<float>(100.0 * std::sin(r)), static_cast<float>(100.0 * std::cos(r))};
}

// Ring moves a token can need in a cell, and the direction a player aims for
// each of them (clockwise from up on the screen).
enum class Want { Left, Right, Down, Out, OutLeft, OutRight };

bool Gives(Want w, Swipe m, bool branch) {
  if (!branch && (m == Swipe::UpLeft || m == Swipe::UpRight)) m = Swipe::Up;
  switch (w) {
    case Want::Left:
      return m == Swipe::Left;
    case Want::Right:
      return m == Swipe::Right;
    case Want::Down:
      return m == Swipe::Down;
    case Want::Out:
      return m == Swipe::Up || m == Swipe::UpLeft || m == Swipe::UpRight;
    case Want::OutLeft:
      return m == Swipe::UpLeft;
    case Want::OutRight:
      return m == Swipe::UpRight;
  }
  return false;
}

struct Survey {
  int degreeValues = 0;     // distinct degree values the detector returns
  int unreachable = 0;      // (cell, move) pairs no swipe angle gives
  double aimedRight = 0;    // share of aimed swipes giving the move
  double aimedRight15 = 0;  // same, over aims within +-15 degrees
  bool anyNone = false;     // some swipe angle classifies as None
};

Survey Measure(float threshold, int rings) {
  // The detector's answer for every tenth of a degree.
  std::vector<Swipe> byTenth(3600);
  std::set<Swipe> seen;
  Survey s;
  for (int i = 0; i < 3600; ++i) {
    byTenth[i] = SwipeDirections::Classify(At(i / 10.0), SwipeMode::Twelve, threshold);
    if (byTenth[i] == Swipe::None)
      s.anyNone = true;
    else
      seen.insert(byTenth[i]);
  }
  s.degreeValues = static_cast<int>(seen.size());
  auto sw = [&](double deg) {
    int t = static_cast<int>(std::lround(std::fmod(deg + 720.0, 360.0) * 10.0)) % 3600;
    return byTenth[static_cast<size_t>(t)];
  };
  int aimed = 0, right = 0, aimed15 = 0, right15 = 0;
  for (int r = 2; r <= rings; ++r) {
    float w = MazeGeometry::IntersectionRadiusAngle(r);
    bool branch = MazeGeometry::IsBranchRing(r, rings);
    for (int k = 0; k * w < 360.0f; ++k) {
      float a = w * static_cast<float>(k);
      double mid = a + 0.5 * w;
      struct Need {
        Want want;
        double aim;
      };
      std::vector<Need> needs = {{Want::Left, mid - 90}, {Want::Right, mid + 90}};
      if (r >= 3) needs.push_back({Want::Down, mid + 180});
      if (r < rings) {
        if (branch) {
          needs.push_back({Want::OutLeft, a + 0.25 * w});
          needs.push_back({Want::OutRight, a + 0.75 * w});
        }
        needs.push_back({Want::Out, mid});
      }
      for (const Need& n : needs) {
        bool reach = false;
        for (int t = 0; t < 3600 && !reach; ++t)
          reach = Gives(n.want, ReduceSwipe(byTenth[t], r, a), branch);
        if (!reach) ++s.unreachable;
        if (n.want == Want::OutLeft || n.want == Want::OutRight) continue;  // reach only
        ++aimed;
        right += Gives(n.want, ReduceSwipe(sw(n.aim), r, a), branch);
        for (int d = -15; d <= 15; ++d) {
          ++aimed15;
          right15 += Gives(n.want, ReduceSwipe(sw(n.aim + d), r, a), branch);
        }
      }
    }
  }
  s.aimedRight = double(right) / aimed;
  s.aimedRight15 = double(right15) / aimed15;
  return s;
}

// Directions from a hexagonal cell to its six neighbours on the drawn board
// (rows 1.15 apart, neighbours in a row 4/3 apart, rows shifted by 2/3).
struct HexAim {
  Swipe move;
  double deg;
};
std::vector<HexAim> HexAims() {
  double slant = std::atan2(2.0 / 3.0, 1.15) * 180.0 / M_PI;  // about 30.1
  return {{Swipe::Right, 90},
          {Swipe::Left, 270},
          {Swipe::UpRight, slant},
          {Swipe::UpLeft, 360 - slant},
          {Swipe::DownRight, 180 - slant},
          {Swipe::DownLeft, 180 + slant}};
}

}  // namespace

TEST(SwipeThreshold, HexNeighboursGetTheirMoveWithinTenDegrees) {
  for (const HexAim& h : HexAims())
    for (int d = -10; d <= 10; ++d)
      EXPECT_EQ(
          SwipeDirections::Classify(At(h.deg + d), SwipeMode::Eight, PlayerSettings::kHexDirAngle),
          h.move)
          << SwipeName(h.move) << " aimed at " << h.deg + d;
}

TEST(SwipeThreshold, CircularEveryMoveReachableAndAimedSwipesRight) {
  Survey chosen = Measure(PlayerSettings::kCircularDirAngle, 32);
  EXPECT_EQ(chosen.unreachable, 0);
  EXPECT_GE(chosen.aimedRight, 0.95);
  EXPECT_GE(chosen.aimedRight15, 0.90);
  EXPECT_FALSE(chosen.anyNone);

  // The class constant, for the record: it leaves moves out of reach.
  Survey classConst = Measure(SwipeDirections::twelveDirAngle, 32);
  EXPECT_GT(classConst.unreachable, 0);
}
