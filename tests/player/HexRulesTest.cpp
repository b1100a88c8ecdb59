/*
 * Checks the hexagonal board's neighbour arithmetic first, then whole runs that depend on it. The
 * run tests open passages with HexLink, which uses the same neighbour function, so a failure in
 * the first test can also upset the boards of the others. Targets lie off the path there, so that
 * only walls end a run.
 */
#include <gtest/gtest.h>

#include "Boards.h"

using namespace testboards;

TEST(HexRules, NeighboursOnAFiveRowBoard) {
  struct Case {
    int x, y;
    Swipe m;
    int nx, ny;
  };
  // The rows shift around middle row 2. Going up-left keeps x below the middle, (2,1) to (2,2),
  // but lowers it from the middle on, (2,2) to (1,3). Up-right raises x below the middle and keeps
  // it from there on.
  const Case cases[] = {
      {2, 1, Swipe::UpLeft, 2, 2},    {2, 2, Swipe::UpLeft, 1, 3},   {1, 3, Swipe::DownRight, 2, 2},
      {2, 2, Swipe::DownRight, 2, 1}, {2, 1, Swipe::UpRight, 3, 2},  {2, 2, Swipe::UpRight, 2, 3},
      {2, 3, Swipe::DownLeft, 2, 2},  {2, 2, Swipe::DownLeft, 1, 1}, {1, 1, Swipe::Left, 0, 1},
  };
  for (const Case& c : cases) {
    // No case expects -9, so a call that returns true without writing its results still fails.
    int nx = -9, ny = -9;
    ASSERT_TRUE(MazeModel::HexNeighbour(c.x, c.y, 2, c.m, nx, ny));
    EXPECT_EQ(nx, c.nx) << SwipeName(c.m) << " from " << c.x << "," << c.y;
    EXPECT_EQ(ny, c.ny) << SwipeName(c.m) << " from " << c.x << "," << c.y;
  }
  int nx, ny;
  EXPECT_FALSE(MazeModel::HexNeighbour(0, 0, 2, Swipe::Up, nx, ny));
}

TEST(HexRules, CorridorTurnsAndABranchStopsTheRun) {
  // (3,1) -> (2,1) -> turn UpLeft -> (2,2) -> UpLeft (1,3) which branches.
  OpenWalls o;
  HexLink(o, 5, {3, 1}, Swipe::Left);
  HexLink(o, 5, {2, 1}, Swipe::UpLeft);
  HexLink(o, 5, {2, 2}, Swipe::UpLeft);
  HexLink(o, 5, {1, 3}, Swipe::Left);
  // With the way in and the way left, this makes three open walls at (1,3), which is what stops
  // the run there.
  HexLink(o, 5, {1, 3}, Swipe::UpRight);
  Sim sim(MazeType::Hex, BoardLayout::Hex(5, o), 5);
  sim.Start(3, 1);
  sim.Target(0, 0);
  EXPECT_FALSE(sim.Swipe_(Swipe::Up).moved);
  EXPECT_FALSE(sim.Swipe_(Swipe::Right).moved);
  RunPlan p = sim.Swipe_(Swipe::Left);
  ASSERT_TRUE(p.moved);
  ASSERT_EQ(p.steps.size(), 3u);
  EXPECT_EQ(p.steps[0].cell, sim.Cell(2, 1));
  EXPECT_EQ(p.steps[1].cell, sim.Cell(2, 2));
  EXPECT_EQ(p.steps[1].heading, Swipe::UpLeft);
  EXPECT_EQ(p.endCell, sim.Cell(1, 3));
  EXPECT_FLOAT_EQ(sim.Cell(1, 3)->fill.progress, 0.0001f);
  EXPECT_EQ(sim.Cell(2, 2)->fill.direction, 3);  // UpLeft code

  // And back: entries go, fills retract along the way they were laid.
  RunPlan b = sim.Swipe_(Swipe::DownRight);
  EXPECT_EQ(b.endCell, sim.Cell(3, 1));
  EXPECT_FLOAT_EQ(sim.Cell(2, 2)->fill.progress, 0);
  // Still the UpLeft code, although the token now moves down-right: the fill shrinks along the way
  // it was laid.
  EXPECT_EQ(sim.Cell(2, 2)->fill.direction, 3);
  EXPECT_FLOAT_EQ(sim.Cell(3, 1)->fill.progress, 1);
  EXPECT_EQ(sim.rules.playerPaths.size(), 2u);
}

TEST(HexRules, ThreeOpenWallsStopAStraightRun) {
  OpenWalls o;
  HexLink(o, 5, {0, 2}, Swipe::Right);
  HexLink(o, 5, {1, 2}, Swipe::Right);
  // Gives (2,2) a way on, so nothing but the side opening at (1,2) can end the run early.
  HexLink(o, 5, {2, 2}, Swipe::Right);
  HexLink(o, 5, {1, 2}, Swipe::UpRight);
  Sim sim(MazeType::Hex, BoardLayout::Hex(5, o), 5);
  sim.Start(0, 2);
  sim.Target(2, 4);
  RunPlan p = sim.Swipe_(Swipe::Right);
  EXPECT_EQ(p.endCell, sim.Cell(1, 2));
  EXPECT_EQ(p.steps.size(), 1u);
}
