#include <gtest/gtest.h>

#include "Boards.h"

using namespace testboards;
using CPT = PlayerPath::CellPathType;

namespace {

// S (1,1) dead end -> A (2,1) -> B (3,1) corner -> C (3,2) branch with
// ways on to (2,2) and (3,3); (3,3) leads to the target T (4,3).
struct GridFixture : ::testing::Test {
  static BoardPlan Plan() {
    OpenWalls o;
    GridLink(o, {1, 1}, {2, 1});
    GridLink(o, {2, 1}, {3, 1});
    GridLink(o, {3, 1}, {3, 2});
    GridLink(o, {3, 2}, {2, 2});
    GridLink(o, {3, 2}, {3, 3});
    GridLink(o, {3, 3}, {4, 3});
    GridLink(o, {4, 3}, {4, 4});
    return BoardLayout::Grid(4, 4, o);
  }
  Sim sim{MazeType::Grid, Plan(), 4};
  void SetUp() override {
    sim.Start(1, 1);
    sim.Target(4, 3);
  }
  CellScript* C(int x, int y) { return sim.Cell(x, y); }
};

}  // namespace

TEST_F(GridFixture, ClosedWallDoesNothing) {
  RunPlan p = sim.Swipe_(Swipe::Up);
  EXPECT_FALSE(p.moved);
  EXPECT_TRUE(sim.rules.playerPaths.empty());
  EXPECT_FALSE(C(1, 1)->fill.areaOn);
  EXPECT_FALSE(sim.Swipe_(Swipe::Degree_90).moved);  // not a grid move
}

TEST_F(GridFixture, RunTurnsAtCornersAndStopsAtTheBranch) {
  RunPlan p = sim.Swipe_(Swipe::Right);
  ASSERT_TRUE(p.moved);
  ASSERT_EQ(p.steps.size(), 3u);
  EXPECT_EQ(p.steps[0].cell, C(2, 1));
  EXPECT_EQ(p.steps[1].heading, Swipe::Right);
  EXPECT_EQ(p.steps[2].cell, C(3, 2));
  EXPECT_EQ(p.steps[2].heading, Swipe::Up);  // turned at the corner
  EXPECT_FLOAT_EQ(p.steps[2].delay, 2 * 0.075f);
  EXPECT_FLOAT_EQ(p.Duration(), 3 * 0.075f);
  EXPECT_EQ(p.endCell, C(3, 2));
  EXPECT_FALSE(p.atTarget);
  EXPECT_EQ(C(3, 1)->direction, Swipe::Right);
  // Corridor cells full, the branch only a trace.
  EXPECT_FLOAT_EQ(C(1, 1)->fill.progress, 1);
  EXPECT_FLOAT_EQ(C(3, 1)->fill.progress, 1);
  EXPECT_FLOAT_EQ(C(3, 2)->fill.progress, 0.0001f);
  EXPECT_TRUE(C(3, 2)->IsFill());
  EXPECT_EQ(C(3, 1)->fill.direction, 0);  // Right
  ASSERT_EQ(sim.rules.playerPaths.size(), 4u);
  EXPECT_EQ(sim.rules.playerPaths[0].cellPathType, CPT::FirstCell);
  EXPECT_EQ(sim.rules.playerPaths[0].outDirection, Swipe::Right);
  EXPECT_EQ(sim.rules.playerPaths[3].cellPathType, CPT::StoppedOpenedWall);
  EXPECT_EQ(sim.rules.playerPaths[3].outDirection, Swipe::None);
}

TEST_F(GridFixture, WalkingBackRetractsAndRemovesEntries) {
  sim.Swipe_(Swipe::Right);
  RunPlan back = sim.Swipe_(Swipe::Down);
  ASSERT_TRUE(back.moved);
  EXPECT_EQ(back.endCell, C(1, 1));
  for (auto [x, y] : {std::pair{3, 2}, {3, 1}, {2, 1}}) {
    EXPECT_FLOAT_EQ(C(x, y)->fill.progress, 0) << x << "," << y;
    EXPECT_FALSE(C(x, y)->fill.areaOn);
  }
  EXPECT_EQ(C(2, 1)->fill.direction, 0);  // shrinks back along the way it was laid
  // The start cell keeps its fill and gets a second entry.
  EXPECT_FLOAT_EQ(C(1, 1)->fill.progress, 1);
  ASSERT_EQ(sim.rules.playerPaths.size(), 2u);
  EXPECT_EQ(sim.rules.playerPaths[1].cell, C(1, 1));
  EXPECT_EQ(sim.rules.playerPaths[1].direction, Swipe::Left);
  EXPECT_EQ(sim.rules.playerPaths[1].cellPathType, CPT::DoNotStoppedOpenedWall);

  // Now the opposite swipe counts as backward from the start cell.
  RunPlan again = sim.Swipe_(Swipe::Right);
  EXPECT_FLOAT_EQ(C(1, 1)->fill.progress, 0);
  EXPECT_EQ(again.endCell, C(3, 2));
  ASSERT_EQ(sim.rules.playerPaths.size(), 4u);
  EXPECT_EQ(sim.rules.playerPaths[0].cellPathType, CPT::FirstCell);
}

TEST_F(GridFixture, WhileTheFirstEntryIsLastNothingIsBackward) {
  // Running back into the start cell straight after the first swipe.
  sim.Start(2, 2);
  RunPlan p = sim.Swipe_(Swipe::Right);  // (2,2) -> C (3,2), a branch
  ASSERT_EQ(p.endCell, C(3, 2));
  EXPECT_EQ(sim.rules.GetGridPlayerCellDirection(Swipe::Left, C(3, 2)), CellDirection::Backward);
  sim.rules.playerPaths.erase(sim.rules.playerPaths.begin() + 1, sim.rules.playerPaths.end());
  EXPECT_EQ(sim.rules.GetGridPlayerCellDirection(Swipe::Left, C(3, 2)), CellDirection::Stopped);
}

TEST_F(GridFixture, RunPassingTheTargetStopsOnIt) {
  sim.Start(3, 2);
  sim.rules.playerPaths.clear();
  RunPlan p = sim.Swipe_(Swipe::Up);  // (3,3) -> (4,3) target inside the corridor to (4,4)
  ASSERT_TRUE(p.moved);
  EXPECT_TRUE(p.atTarget);
  EXPECT_EQ(p.endCell, C(4, 3));
  EXPECT_FLOAT_EQ(C(4, 3)->fill.progress, 1);
  EXPECT_TRUE(C(4, 3)->isTarget);
}

TEST(GridRules, BranchTargetGetsOnlyATrace) {
  OpenWalls o;
  GridLink(o, {1, 1}, {2, 1});
  GridLink(o, {2, 1}, {3, 1});
  GridLink(o, {2, 1}, {2, 2});
  Sim sim(MazeType::Grid, BoardLayout::Grid(4, 4, o), 4);
  sim.Start(1, 1);
  sim.Target(2, 1);
  RunPlan p = sim.Swipe_(Swipe::Right);
  EXPECT_TRUE(p.atTarget);
  EXPECT_FLOAT_EQ(sim.Cell(2, 1)->fill.progress, 0.0001f);
}
