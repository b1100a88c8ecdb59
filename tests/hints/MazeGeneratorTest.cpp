#include <gtest/gtest.h>

#include "board/MazeGenerator.h"
#include "hints/RouteGraph.h"

namespace {

RouteGraph GraphOf(const MazeGenerator& gen) {
  std::vector<RouteCell> cells;
  for (const auto& c : gen.cells()) {
    RouteCell r;
    r.x = c.x;
    r.y = c.y;
    r.point = {c.posX, c.posY, 0};
    if (c.open[MazeGenerator::kLeft]) r.open |= kWallL;
    if (c.open[MazeGenerator::kRight]) r.open |= kWallR;
    if (c.open[MazeGenerator::kTop]) r.open |= kWallT;
    if (c.open[MazeGenerator::kBottom]) r.open |= kWallB;
    cells.push_back(r);
  }
  RouteGraph g;
  g.Build(RouteBoardKind::Grid, cells, gen.mazeRows);
  return g;
}

}  // namespace

TEST(MazeGenerator, SizesAreRoundedDownToEvenAndAtLeastFour) {
  struct Case {
    int rows, columns, wantRows, wantColumns;
  };
  for (auto c : {Case{7, 9, 6, 8}, Case{3, 5, 4, 4}, Case{10, 12, 10, 12}, Case{1, 0, 4, 4}}) {
    MazeGenerator gen(1);
    gen.GenerateMaze(c.rows, c.columns);
    EXPECT_EQ(gen.mazeRows, c.wantRows);
    EXPECT_EQ(gen.mazeColumns, c.wantColumns);
    EXPECT_EQ(gen.cells().size(), static_cast<size_t>(c.wantRows * c.wantColumns));
  }
  // Cells are laid out column by column around the origin.
  MazeGenerator gen(2);
  gen.GenerateMaze(4, 6);
  EXPECT_EQ(gen.cells()[1].x, 1);
  EXPECT_EQ(gen.cells()[1].y, 2);
  EXPECT_FLOAT_EQ(gen.CellAt(1, 1)->posX, -2.5f);
  EXPECT_FLOAT_EQ(gen.CellAt(1, 1)->posY, -1.5f);
  EXPECT_FLOAT_EQ(gen.CellAt(6, 4)->posX, 2.5f);
}

TEST(MazeGenerator, MiddleRoomIsOpenAndTheWalkMakesAPerfectMazeAroundIt) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    MazeGenerator gen(seed);
    gen.GenerateMaze(seed % 2 ? 4 : 9, seed % 3 ? 4 : 13);
    const auto& cells = gen.cells();
    const int n = static_cast<int>(cells.size());

    // The room: four cells joined in a ring.
    const int cx = gen.mazeColumns / 2, cy = gen.mazeRows / 2;
    const auto* tl = gen.CellAt(cx, cy + 1);
    const auto* tr = gen.CellAt(cx + 1, cy + 1);
    const auto* bl = gen.CellAt(cx, cy);
    const auto* br = gen.CellAt(cx + 1, cy);
    EXPECT_TRUE(tl->open[MazeGenerator::kRight] && tl->open[MazeGenerator::kBottom]);
    EXPECT_TRUE(tr->open[MazeGenerator::kLeft] && tr->open[MazeGenerator::kBottom]);
    EXPECT_TRUE(bl->open[MazeGenerator::kRight] && bl->open[MazeGenerator::kTop]);
    EXPECT_TRUE(br->open[MazeGenerator::kLeft] && br->open[MazeGenerator::kTop]);

    // The walk visits every cell but the three other room cells, opening one
    // passage less than it visits; every cell has a way out.
    EXPECT_EQ(gen.cellsVisitedByWalk(), n - 3);
    EXPECT_EQ(gen.wallsOpenedByWalk(), gen.cellsVisitedByWalk() - 1);
    for (const auto& c : cells) EXPECT_GE(c.Openings(), 1) << c.x << "," << c.y;

    // Every opening is open from both sides; no opening leads off the board.
    int halfOpenings = 0;
    for (const auto& c : cells) {
      const std::pair<int, int> off[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
      const int back[4] = {1, 0, 3, 2};
      for (int w = 0; w < 4; ++w) {
        if (!c.open[w]) continue;
        ++halfOpenings;
        const auto* other = gen.CellAt(c.x + off[w].first, c.y + off[w].second);
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(other->open[back[w]]);
      }
    }
    // n cells joined by n - 1 + 1 passages, all connected: a tree plus the
    // room's own ring.
    EXPECT_EQ(halfOpenings / 2, n);
    RouteGraph g = GraphOf(gen);
    for (int c = 0; c < n; ++c) EXPECT_FALSE(g.FindRoute(gen.startCell(), c).empty());
  }
}

TEST(MazeGenerator, ASecondMazeReplacesTheFirst) {
  MazeGenerator gen(5);
  gen.GenerateMaze(8, 8);
  gen.GenerateMaze(4, 6);
  EXPECT_EQ(gen.buildCount(), 2);
  EXPECT_EQ(gen.cells().size(), 24u);
  EXPECT_EQ(gen.CellAt(7, 7), nullptr);
  EXPECT_EQ(gen.cellsVisitedByWalk(), 21);
}
