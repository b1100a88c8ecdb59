#include <gtest/gtest.h>

#include "Boards.h"

using namespace testboards;
using CPT = PlayerPath::CellPathType;

namespace {

struct Ring : ::testing::Test {
  OpenWalls o;
  std::unique_ptr<Sim> sim;
  void Build(int rings = 6) {
    sim = std::make_unique<Sim>(MazeType::Circular, BoardLayout::Circular(rings, o), rings);
    sim->Target(1, 0, true);  // out of the way
  }
  CellScript* C(int r, float a) { return sim->Cell(r, a); }
};

}  // namespace

TEST_F(Ring, CorridorAlongARingEndsInItsDeadEnd) {
  RingLinkClockwise(o, {3, 0}, 45);
  RingLinkClockwise(o, {3, 45}, 45);
  RingLinkClockwise(o, {3, 90}, 45);
  Build();
  sim->Start(3, 0);
  RunPlan p = sim->Swipe_(Swipe::Right);
  ASSERT_TRUE(p.moved);
  EXPECT_EQ(p.endCell, C(3, 135));
  EXPECT_EQ(p.steps.size(), 3u);
  EXPECT_FLOAT_EQ(p.steps[0].delay, 0.075f);  // the start cell fills first
  EXPECT_FLOAT_EQ(p.Duration(), 4 * 0.075f);
  EXPECT_EQ(C(3, 45)->passThroughCount, 1);
  EXPECT_EQ(sim->rules.playerCircularPaths.size(), 4u);
  // The token travels through the middle of each sector.
  bm::Vec2f mid = Maze::GetCellMoveCenter(*C(3, 90));
  EXPECT_FLOAT_EQ(p.steps[1].point.x, mid.x);
}

TEST_F(Ring, OneOpenOuterWayIsTakenAndAimedAt) {
  RingLinkClockwise(o, {4, 315}, 45);
  RingLinkOut(o, {4, 0}, {5, 22.5f});  // the right outer cell only
  Build();
  sim->Start(4, 0);
  RunPlan up = sim->Swipe_(Swipe::Up);
  ASSERT_TRUE(up.moved);
  EXPECT_EQ(up.steps[0].cell, C(5, 22.5f));

  sim->rules.ClearPaths();
  sim->Start(4, 315);
  RunPlan p = sim->Swipe_(Swipe::Right);
  ASSERT_GE(p.steps.size(), 2u);
  EXPECT_EQ(p.steps[0].cell, C(4, 0));
  bm::Vec2f rc = Maze::GetCellMoveRightCenter(*C(4, 0));
  EXPECT_FLOAT_EQ(p.steps[0].point.x, rc.x);
  EXPECT_FLOAT_EQ(p.steps[0].point.y, rc.y);
  EXPECT_EQ(p.steps[1].cell, C(5, 22.5f));  // passed on outwards
  EXPECT_EQ(p.endCell, C(5, 22.5f));
}

TEST_F(Ring, FromOneOuterCellThroughTheBranchCellIntoTheOther) {
  RingLinkOut(o, {4, 0}, {5, 0});
  RingLinkOut(o, {4, 0}, {5, 22.5f});
  Build();
  sim->Start(5, 0);
  RunPlan p = sim->Swipe_(Swipe::Down);
  ASSERT_EQ(p.steps.size(), 2u);
  EXPECT_EQ(p.steps[0].cell, C(4, 0));
  EXPECT_EQ(p.steps[1].cell, C(5, 22.5f));
  EXPECT_EQ(p.steps[1].heading, Swipe::Up);
}

TEST_F(Ring, BothOuterWaysOpenStopTheRunAsABranch) {
  RingLinkClockwise(o, {4, 315}, 45);
  RingLinkOut(o, {4, 0}, {5, 0});
  RingLinkOut(o, {4, 0}, {5, 22.5f});
  Build();
  sim->Start(4, 315);
  RunPlan p = sim->Swipe_(Swipe::Right);
  EXPECT_EQ(p.endCell, C(4, 0));
  ASSERT_EQ(sim->rules.playerPaths.size(), 2u);
  EXPECT_EQ(sim->rules.playerPaths.back().cellPathType, CPT::StoppedOpenedWall);
  bm::Vec2f c = Maze::GetCellMoveCenter(*C(4, 0));
  EXPECT_FLOAT_EQ(p.steps[0].point.x, c.x);
  // UpRight and UpLeft now pick their outer cell.
  RunPlan ur = sim->Swipe_(Swipe::UpRight);
  EXPECT_EQ(ur.steps[0].cell, C(5, 22.5f));
}

TEST_F(Ring, NeverIntoTheCentre) {
  RingLinkClockwise(o, {2, 0}, 90);
  o.bottom.Add(RingPos{2, 0});
  o.bottom.Add(RingPos{2, 90});
  Build();
  sim->Start(2, 0);
  EXPECT_FALSE(sim->Swipe_(Swipe::Down).moved);
  RunPlan p = sim->Swipe_(Swipe::Right);
  EXPECT_EQ(p.endCell, C(2, 90));  // its only way on leads inwards
}

TEST_F(Ring, PassCountsDecideWhetherBackingUpEmptiesACell) {
  RingLinkClockwise(o, {3, 0}, 45);
  RingLinkClockwise(o, {3, 45}, 45);
  Build();
  // Start in the middle, go right, come back through the start cell to the
  // left end: the start cell is now on the path twice.
  sim->Start(3, 45);
  sim->Swipe_(Swipe::Right);
  EXPECT_EQ(C(3, 90)->passThroughCount, 1);
  sim->Swipe_(Swipe::Left);
  EXPECT_EQ(C(3, 90)->passThroughCount, 0);
  EXPECT_FLOAT_EQ(C(3, 90)->fill.progress, 0);
  EXPECT_EQ(C(3, 45)->passThroughCount, 2);
  EXPECT_EQ(sim->current, C(3, 0));
  // Backing up through it lowers its count to 1 and keeps it filled.
  sim->Swipe_(Swipe::Right);
  EXPECT_EQ(C(3, 45)->passThroughCount, 1);
  EXPECT_FLOAT_EQ(C(3, 45)->fill.progress, 1);
  EXPECT_FLOAT_EQ(C(3, 0)->fill.progress, 0);
}

TEST_F(Ring, TargetOnABranchRingIsReachedAtItsCentreOnly) {
  RingLinkClockwise(o, {4, 315}, 45);
  RingLinkOut(o, {4, 0}, {5, 0});
  RingLinkOut(o, {4, 0}, {5, 22.5f});
  Build();
  sim->Target(4, 0, true);
  sim->Start(4, 315);
  RunPlan p = sim->Swipe_(Swipe::Right);
  EXPECT_TRUE(p.atTarget);  // both ways open: the token goes to the centre
}
