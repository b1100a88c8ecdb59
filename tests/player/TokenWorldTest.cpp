/*
 * Plays a small grid level in a TokenWorld and checks what the rules alone cannot show: the timing
 * of a run, sounds, the moment of the clear event, the painted cells and wall objects, and a
 * rebuild of the board. The tests share the level from GridLevel and change its start or size
 * where needed. Times are bounded from both sides, because a run's end falls on a frame and not on
 * the exact second.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "TokenWorld.h"

using namespace testworld;

namespace {

MazeDataType::Pos P(int x, int y) {
  return {x, y};
}

// A 7 x 4 level: S (1,1) dead end, a corridor right along row 1 to (7,1),
// turning up to (7,2), left to (6,2) which branches to (6,3) and (5,2).
MazeDataType::Level GridLevel() {
  MazeDataType::Level L;
  L.Size = {7, 4};
  L.PlayerPos = P(1, 1);
  L.TargetPos = P(6, 3);
  // Opens the passage on both sides: linking (7,1) to (7,2) puts (7,1) in Top and (7,2) in Bottom.
  // Each test looks at one axis alone, so a and b must be direct neighbours.
  auto link = [&](MazeDataType::Pos a, MazeDataType::Pos b) {
    auto& c = L.Collapse;
    if (b.X == a.X + 1) {
      c.Right.push_back(a);
      c.Left.push_back(b);
    }
    if (b.X == a.X - 1) {
      c.Left.push_back(a);
      c.Right.push_back(b);
    }
    if (b.Y == a.Y + 1) {
      c.Top.push_back(a);
      c.Bottom.push_back(b);
    }
    if (b.Y == a.Y - 1) {
      c.Bottom.push_back(a);
      c.Top.push_back(b);
    }
  };
  for (int x = 1; x < 7; ++x) link(P(x, 1), P(x + 1, 1));
  link(P(7, 1), P(7, 2));
  link(P(7, 2), P(6, 2));
  link(P(6, 2), P(6, 3));
  link(P(6, 2), P(5, 2));
  return L;
}

}  // namespace

TEST(TokenWorld, RunTimingControlBackAndCornerTicks) {
  TokenWorld w;
  MazeDataType::Level L = GridLevel();
  w.BuildGrid(L);
  ASSERT_TRUE(w.Idle());
  // A swipe against a wall: no sound, nothing paused.
  w.SwipeAt(0);
  EXPECT_EQ(w.moveSounds, 0);
  EXPECT_TRUE(w.Idle());

  double t0 = 0;
  // Fed by hand instead of through SwipeAt, so that t0 can be taken right after the frame in which
  // the finger lifts.
  w.Feed([](engine::Input& in) { in.feedTouchBegin(1, {300, 900}); });
  w.loop.step();
  w.Feed([](engine::Input& in) { in.feedTouchEnd(1, {600, 900}); });
  w.loop.step();  // the swipe's frame
  t0 = w.eng.time();
  EXPECT_EQ(w.moveSounds, 1);
  EXPECT_TRUE(w.player->isPaused);
  // Eight cells entered: (2,1) .. (7,1), (7,2), (6,2).
  ASSERT_EQ(w.player->lastRun().steps.size(), 8u);
  EXPECT_FLOAT_EQ(w.player->lastRun().Duration(), 8 * 0.075f);
  // Dropped while the run plays.
  w.SwipeAt(90);
  // The second swipe fell within the 0.6 seconds of the run, so it neither started a run nor was
  // kept for later.
  EXPECT_EQ(w.player->runsStarted, 1);
  ASSERT_TRUE(w.Settle());
  double back = w.eng.time() - t0;
  // Eight steps of 0.075 make 0.6 seconds, and control returns 0.02 later. The upper bound allows
  // three frames more, so the window is 0.62 to 0.67.
  EXPECT_GE(back, 0.6 + 0.02 - 1e-6);
  EXPECT_LT(back, 0.6 + 0.02 + 3.0 / 60);
  EXPECT_EQ(w.player->currentCell, w.maze->GetCellByXY(6, 2));
  EXPECT_EQ(w.ticks, 2);  // two corners: right->up, up->left
  EXPECT_EQ(w.counter.clears, 0);
  // Token sits on the branch cell.
  EXPECT_NEAR(w.token->transform().position().x, w.maze->GetCellByXY(6, 2)->position.x, 1e-4);
  // The fills played: corridor full, branch only a trace.
  EXPECT_FLOAT_EQ(w.maze->GetCellByXY(4, 1)->fill.progress, 1);
  EXPECT_FLOAT_EQ(w.maze->GetCellByXY(6, 2)->fill.progress, 0.0001f);
}

TEST(TokenWorld, ClearRaisedShortlyAfterArrival) {
  TokenWorld w;
  MazeDataType::Level L = GridLevel();
  // One step below the target, so the run is a single cell: the clear is due after 0.075 + 0.02 =
  // 0.095 seconds.
  L.PlayerPos = P(6, 2);
  w.BuildGrid(L);
  w.Key(engine::Key::Up);
  double t0 = w.eng.time();
  ASSERT_TRUE(w.loop.until([&] { return w.counter.clears > 0; }, 200));
  double dt = w.eng.time() - t0;
  EXPECT_GE(dt, 0.075 + 0.02 - 1e-6);
  EXPECT_LT(dt, 0.075 + 0.02 + 3.0 / 60);
  EXPECT_TRUE(w.player->isPaused);  // stays paused after the clear
  // Further frames show that the clear is not raised a second time.
  w.loop.frames(30);
  EXPECT_EQ(w.counter.clears, 1);
}

TEST(TokenWorld, WalkBackUnpaintsAndWallsAreChildObjects) {
  TokenWorld w;
  MazeDataType::Level L = GridLevel();
  w.BuildGrid(L);
  CellScript* c41 = w.maze->GetCellByXY(4, 1);
  ASSERT_NE(c41->wallObjects[int(Wall::R)], nullptr);
  EXPECT_FALSE(c41->wallObjects[int(Wall::R)]->activeSelf());  // open = switched off
  EXPECT_TRUE(c41->wallObjects[int(Wall::T)]->activeSelf());
  EXPECT_EQ(c41->wallObjects[int(Wall::T)]->parent(), c41->gameObject());
  w.Key(engine::Key::Right);
  ASSERT_TRUE(w.Settle());
  // (6,2) was entered from (7,2), which lies to its right, so the same key now leads back around
  // the corner to the dead end at (1,1).
  w.Key(engine::Key::Right);  // back the way it came
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.player->currentCell, w.maze->GetCellByXY(1, 1));
  // The cell was full after the way out. The retreat empties it and switches its paint off, while
  // the start cell stays full.
  EXPECT_FLOAT_EQ(c41->fill.progress, 0);
  EXPECT_FALSE(c41->paintArea->activeSelf());
  EXPECT_FLOAT_EQ(w.maze->GetCellByXY(1, 1)->fill.progress, 1);
  EXPECT_EQ(w.player->playerPaths().size(), 2u);
}

TEST(TokenWorld, RebuildingLeavesOnlyTheNewCells) {
  TokenWorld w;
  MazeDataType::Level L = GridLevel();
  w.BuildGrid(L);
  auto* gen = w.screen->getComponent<GridMazeGenerator>();
  engine::GameObject* board = gen->mazeParent;
  MazeDataType::Level L2 = GridLevel();
  // The links still name columns 6 and 7, which are off the smaller board. They must not add
  // cells: 5 x 4 gives 20, after 28 for the first build.
  L2.Size = {5, 4};
  gen->mazeColumns = 5;
  gen->mazeRows = 4;
  gen->SetCollapse(L2.Collapse);
  // The empty callback leaves w.maze as it was, so the checks below ask gen->maze() instead.
  gen->CreateLayout({});
  w.loop.step();
  EXPECT_EQ(gen->mazeParent, board);  // the board object is reused
  EXPECT_EQ(board->childCount(), 20u);
  EXPECT_EQ(gen->maze()->boardCells.size(), 20u);
  EXPECT_EQ(Maze::instance, gen->maze());
  EXPECT_EQ(board->child(0)->name(), "Cell - X:1 Y:1");
}
