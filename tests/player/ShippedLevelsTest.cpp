// Every shipped level, built by its builder and played from start to target
// by swipes along the shortest route, through the detector and the movement
// rules with the game clock stepping in fixed frames (no drawing).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TokenWorld.h"
#include "engine/services/Resources.h"
#include "player/AutoRoute.h"

using namespace testworld;

namespace {

// Kind grid and number 7 give mazes/grid/maze_grid_7.json. A failed read comes back as an empty
// string, which the caller reports as a missing level.
std::string LevelText(const std::string& kind, int i) {
  engine::ReadResult r =
      engine::Files::readAll(std::string(TM_SOURCE_ASSETS) + "/mazes/" + kind + "/maze_" + kind +
                             "_" + std::to_string(i) + ".json");
  return r.ok ? r.data : std::string();
}

// Drives the token to the target; returns an empty string or what went wrong.
std::string Play(TokenWorld& w, CellScript* targetCell, SwipeMode mode, float dirAngle) {
  AutoRoute route(*w.maze, w.player->mazeSize);
  // The route is asked again from the current cell before each swipe, because one swipe can carry
  // the token over several cells. The cap ends a game that goes round in circles.
  for (int swipes = 0; swipes < 2000; ++swipes) {
    // Checked before planning, because Settle also returns once the level is cleared, and then no
    // further swipe may follow.
    if (w.counter.clears > 0) return "";
    CellScript* at = w.player->currentCell;
    RouteMove m = route.FirstMove(at, targetCell);
    if (!m.to) return "no way on from " + at->ToString() + " to " + targetCell->ToString();
    // mode and dirAngle must be those of the world's detector, or the angle found here would be
    // read as a different move. A negative result means that no angle gives the move.
    double deg = route.SwipeAngleFor(*at, m.move, mode, dirAngle);
    if (deg < 0)
      return "no swipe gives " + std::string(SwipeName(m.move)) + " at " + at->ToString();
    // SwipeAt plays three frames, after which the count must be exactly one higher. An ignored
    // swipe leaves it unchanged.
    int runs = w.player->runsStarted;
    w.SwipeAt(deg);
    if (w.player->runsStarted != runs + 1)
      return "the swipe at " + std::to_string(deg) + " did not move the token from " +
             at->ToString();
    if (!w.Settle(4000)) return "the run from " + at->ToString() + " did not end";
  }
  return "too many swipes";
}

// A failed ASSERT leaves this function and so skips the remaining levels, while a level that loads
// but cannot be played is recorded and the loop goes on.
void PlayKind(const std::string& kind) {
  int played = 0;
  for (int i = 0; i < 200; ++i) {
    std::string text = LevelText(kind, i);
    ASSERT_FALSE(text.empty()) << kind << " level " << i << " is missing";
    TokenWorld w;
    // Set before the board is built, since building already steps one frame.
    w.loop.setDt(1.0f / 60.0f);
    std::string err;
    // Looked up after the build, because w.maze is null until then.
    CellScript* targetCell = nullptr;
    SwipeMode mode = SwipeMode::Four;
    float dirAngle = 0;
    if (kind == "circular") {
      auto data = CircularMazeDataType::CircularMazeData::FromJson(text, &err);
      ASSERT_TRUE(data) << kind << " " << i << ": " << err;
      auto& L = data->Levels.at(0);
      w.BuildCircular(L);
      targetCell = w.maze->GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle);
      mode = SwipeMode::Twelve;
      dirAngle = PlayerSettings::kCircularDirAngle;
    } else {
      auto data = MazeDataType::MazeData::FromJson(text, &err);
      ASSERT_TRUE(data) << kind << " " << i << ": " << err;
      auto& L = data->Levels.at(0);
      if (kind == "grid") {
        w.BuildGrid(L);
      } else {
        w.BuildHex(L);
        mode = SwipeMode::Eight;
        dirAngle = PlayerSettings::kHexDirAngle;
      }
      targetCell = w.maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
    }
    ASSERT_NE(targetCell, nullptr) << kind << " " << i;
    std::string why = Play(w, targetCell, mode, dirAngle);
    EXPECT_EQ(why, "") << kind << " level " << i;
    EXPECT_EQ(w.counter.clears, 1) << kind << " level " << i;
    if (why.empty()) ++played;
  }
  EXPECT_EQ(played, 200);
}

}  // namespace

TEST(ShippedLevels, EveryGridLevelIsPlayedToItsTarget) {
  PlayKind("grid");
}
TEST(ShippedLevels, EveryHexLevelIsPlayedToItsTarget) {
  PlayKind("hex");
}
TEST(ShippedLevels, EveryCircularLevelIsPlayedToItsTarget) {
  PlayKind("circular");
}
