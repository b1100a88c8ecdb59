#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/MazeGeometry.h"
#include "board/MazeModel.h"

namespace {

// A 4 x 4 rectangular board with these corridors in its two bottom rows
// (the rest stays shut):
//
//   row 2:  (1,2)-(2,2)   (3,2)
//             |             |
//   row 1:  (1,1)-(2,1)-(3,1)-(4,1)
//
// (3,1) is the one branch point; (4,1) also opens its right wall, onto
// nothing, as a level that does not fit its board would.
struct GridFixture {
  BoardModel cells;
  MazeModel model;
  static OpenWalls Walls() {
    OpenWalls o;
    auto across = [&](int x, int y) {  // (x, y) and its right neighbour
      o.right.Add(GridPos{x, y});
      o.left.Add(GridPos{x + 1, y});
    };
    auto up = [&](int x, int y) {  // (x, y) and the cell above it
      o.top.Add(GridPos{x, y});
      o.bottom.Add(GridPos{x, y + 1});
    };
    across(1, 1);
    across(2, 1);
    across(3, 1);
    across(1, 2);
    up(1, 1);
    up(3, 1);
    o.right.Add(GridPos{4, 1});
    return o;
  }
  GridFixture()
      : cells(MazeType::Grid, BoardLayout::Grid(4, 4, Walls())),
        model(Maze::ModelOf(cells.maze.allCellScripts, 4)) {}
  int At(int x, int y) const { return model.Find(x, static_cast<float>(y)); }
  std::string Cells(const MazeRun& run) const {
    std::string s;
    for (const RunStep& step : run.steps) {
      const ModelCell& c = model.cell(step.cell);
      s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")" +
           std::string(SwipeName(step.heading)) + " ";
    }
    return s;
  }
};

}  // namespace

TEST(MazeModel, RunFollowsTheCorridorToWhereItEnds) {
  GridFixture f;
  const bm::Vec2f nowhere{99, 99};
  const bm::Vec2f targetOn21 = f.model.cell(f.At(2, 1)).position;
  struct Case {
    int x, y;
    Swipe move;
    bm::Vec2f target;
    RunEnd end;
    std::string cells;  // the cells entered with their headings
  };
  const Case cases[] = {
      // Round the corner at (1,1), on to the branch point.
      {1, 2, Swipe::Down, nowhere, RunEnd::BranchPoint, "(1,1)Down (2,1)Right (3,1)Right "},
      {3, 1, Swipe::Right, nowhere, RunEnd::OffBoard, "(4,1)Right "},
      {3, 1, Swipe::Up, nowhere, RunEnd::DeadEnd, "(3,2)Up "},
      {2, 2, Swipe::Left, targetOn21, RunEnd::Target, "(1,2)Left (1,1)Down (2,1)Right "},
      {2, 1, Swipe::Up, nowhere, RunEnd::Shut, ""},
      {1, 1, Swipe::UpLeft, nowhere, RunEnd::Shut, ""},  // not a rectangular move
  };
  for (const Case& c : cases) {
    const MazeRun run = f.model.Run(f.At(c.x, c.y), c.move, c.target);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                 std::string(SwipeName(c.move)));
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.moved, c.end != RunEnd::Shut);
    EXPECT_EQ(run.atTarget, c.end == RunEnd::Target);
    EXPECT_EQ(f.Cells(run), c.cells);
  }
  // Only the cell a run stops on for being a branch point is marked so.
  const MazeRun toBranch = f.model.Run(f.At(1, 2), Swipe::Down, nowhere);
  ASSERT_EQ(toBranch.steps.size(), 3u);
  EXPECT_FALSE(toBranch.steps[1].branchPoint);
  EXPECT_TRUE(toBranch.steps[2].branchPoint);
  EXPECT_EQ(toBranch.EndCell(f.At(1, 2)), f.At(3, 1));
}

TEST(MazeModel, ExitsAreTheOpenWaysToCellsOfTheBoard) {
  GridFixture f;
  std::vector<MazeExit> exits;
  f.model.Exits(f.At(3, 1), exits);
  ASSERT_EQ(exits.size(), 3u);  // left, right, up, in the route search's order
  EXPECT_EQ(exits[0].cell, f.At(2, 1));
  EXPECT_EQ(exits[1].cell, f.At(4, 1));
  EXPECT_EQ(exits[2].cell, f.At(3, 2));
  EXPECT_EQ(exits[2].heading, Swipe::Up);
  EXPECT_TRUE(f.model.IsBranchPoint(f.At(3, 1)));
  // The wall open onto nothing is no exit, but still an open side.
  f.model.Exits(f.At(4, 1), exits);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(f.model.OpenSides(f.At(4, 1)), 2);
  EXPECT_EQ(f.model.Find(5, 1.0f), -1);
  EXPECT_EQ(f.model.Find(1, 1.5f), -1);
}

namespace {

// Four rings; ring 2 (four sectors of 90 degrees) is a branch ring under
// ring 3 (eight of 45), so a ring-2 cell's way out is the inner wall of one
// of its two outer cells.
struct RingFixture {
  BoardModel cells;
  MazeModel model;
  RingFixture(const OpenWalls& o)
      : cells(MazeType::Circular, BoardLayout::Circular(4, o)),
        model(Maze::ModelOf(cells.maze.allCellScripts, 4)) {}
  int At(int ring, float angle) const { return model.Find(ring, angle); }
};

// The two cells of one ring on either side of the wall at `angle` + width.
void AlongRing(OpenWalls& o, int ring, float angle, float width) {
  o.right.Add(RingPos{ring, angle});
  o.left.Add(RingPos{ring, WrapRingAngle(angle + width)});
}

}  // namespace

TEST(MazeModel, CircularRunsKeepTheRingRules) {
  const bm::Vec2f nowhere{99, 99};
  {
    // In from the left outer cell, along ring 2 to a dead end; the cell
    // entered from outside aims for the side of its open outer way.
    OpenWalls o;
    o.bottom.Add(RingPos{3, 0});
    AlongRing(o, 2, 0, 90);
    RingFixture f(o);
    const MazeRun run = f.model.Run(f.At(3, 0), Swipe::Down, nowhere);
    ASSERT_EQ(run.steps.size(), 2u);
    EXPECT_EQ(run.steps[0].cell, f.At(2, 0));
    EXPECT_EQ(run.steps[1].cell, f.At(2, 90));
    EXPECT_EQ(run.steps[1].heading, Swipe::Right);
    EXPECT_EQ(run.end, RunEnd::DeadEnd);
    const ModelCell& c = f.model.cell(f.At(2, 0));
    const bm::Vec2f left =
        MazeGeometry::CellMoveLeftCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
    EXPECT_FLOAT_EQ(run.steps[0].point.x, left.x);
    EXPECT_FLOAT_EQ(run.steps[0].point.y, left.y);
  }
  {
    // The only way on leads into ring 1: the run stops short of it, and the
    // route search does not go there either.
    OpenWalls o;
    AlongRing(o, 2, 0, 90);
    o.bottom.Add(RingPos{2, 90});
    o.top.Add(RingPos{1, 0});
    RingFixture f(o);
    const MazeRun run = f.model.Run(f.At(2, 0), Swipe::Right, nowhere);
    EXPECT_EQ(run.end, RunEnd::CentreRing);
    EXPECT_EQ(run.EndCell(f.At(2, 0)), f.At(2, 90));
    std::vector<MazeExit> exits;
    f.model.Exits(f.At(2, 90), exits);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].cell, f.At(2, 0));
    EXPECT_FALSE(f.model.Run(f.At(2, 90), Swipe::Down, nowhere).moved);
  }
  {
    // Both outer ways open count as one side, yet leave two ways on: the
    // run stops there, aiming for the middle of the cell.
    OpenWalls o;
    AlongRing(o, 2, 270, 90);
    o.bottom.Add(RingPos{3, 0});
    o.bottom.Add(RingPos{3, 45});
    RingFixture f(o);
    EXPECT_EQ(f.model.OpenSides(f.At(2, 0)), 2);
    const MazeRun run = f.model.Run(f.At(2, 270), Swipe::Right, nowhere);
    ASSERT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(run.end, RunEnd::TwoWaysOn);
    const ModelCell& c = f.model.cell(f.At(2, 0));
    const bm::Vec2f mid =
        MazeGeometry::CellMoveCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
    EXPECT_FLOAT_EQ(run.steps[0].point.x, mid.x);
    EXPECT_FLOAT_EQ(run.steps[0].point.y, mid.y);
    // Outwards, each of the two is a move of its own; a plain "up" takes
    // the left one.
    std::vector<MazeExit> exits;
    f.model.Exits(f.At(2, 0), exits);
    ASSERT_EQ(exits.size(), 3u);
    EXPECT_EQ(exits[1].heading, Swipe::UpLeft);
    EXPECT_EQ(exits[2].heading, Swipe::UpRight);
    EXPECT_EQ(f.model.Run(f.At(2, 0), Swipe::Up, nowhere).steps.front().cell, f.At(3, 0));
    EXPECT_EQ(f.model.Run(f.At(2, 0), Swipe::UpRight, nowhere).steps.front().cell, f.At(3, 45));
  }
}
