/*
 * Pins down the plans BoardLayout makes for rectangular, hexagonal and ring boards, and the cell
 * lookups of the mazes built from them. A layout takes a size and lists of open walls and returns
 * cells in a fixed order, with position, name and a mask of open walls. BoardModel turns such a
 * plan into a maze that finds cells by coordinates or by point. Cell order matters beyond the
 * plan, since a point equally near two cells goes to the first made. GetCellByPos also depends on
 * its previous answer, so asking twice can give two results.
 */
#include <gtest/gtest.h>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/CircularMazeGenerator.h"

TEST(GridLayout, PlacesCellsColumnByColumnAroundTheOrigin) {
  OpenWalls none;
  BoardPlan b = BoardLayout::Grid(5, 4, none);
  ASSERT_EQ(b.cells.size(), 20u);
  // Finds a cell by its coordinates so that the position checks don't depend on cell order. It
  // throws when there is none, because a reference has no null to return.
  auto at = [&](int x, int y) -> const CellPlan& {
    for (const CellPlan& c : b.cells)
      if (c.x == x && c.y == y) return c;
    throw std::runtime_error("no cell");
  };
  // Coordinates start at 1 and the board is centred on the origin, one unit per cell. With 5
  // columns the middle is 3, so x = 1 lands at -2; with 4 rows it is 2.5, so y = 1 lands at -1.5.
  EXPECT_FLOAT_EQ(at(1, 1).position.x, -2);
  EXPECT_FLOAT_EQ(at(1, 1).position.y, -1.5f);
  EXPECT_FLOAT_EQ(at(5, 4).position.x, 2);
  EXPECT_FLOAT_EQ(at(5, 4).position.y, 1.5f);
  EXPECT_FLOAT_EQ(at(3, 2).position.x, 0);
  EXPECT_FLOAT_EQ(at(3, 2).position.y, -0.5f);
  EXPECT_EQ(b.cells[0].name, "Cell - X:1 Y:1");
  EXPECT_EQ(b.cells[1].y, 2);  // column by column
  // Column 1 fills indices 0 to 3 with its four rows, so index 4 opens column 2.
  EXPECT_EQ(b.cells[4].x, 2);
  EXPECT_EQ(b.cells[19].name, "Cell - X:5 Y:4");

  BoardPlan small = BoardLayout::Grid(3, 10, none);
  // A width of 3 is raised to 4, while the height of 10 is kept.
  EXPECT_EQ(small.columns, 4);
  EXPECT_EQ(small.rows, 10);
}

TEST(GridLayout, OpensOnlyTheListedWalls) {
  OpenWalls o;
  o.right.Add(GridPos{2, 3});
  o.right.Add(GridPos{0, 3});    // no such cell
  o.topLeft.Add(GridPos{1, 1});  // not a rectangular wall
  BoardPlan b = BoardLayout::Grid(4, 4, o);
  int openCells = 0;
  for (const CellPlan& c : b.cells) {
    if (c.openMask) ++openCells;
    if (c.x == 2 && c.y == 3) {
      // The mask holds one bit per wall, at the position of the wall's enum value. Comparing the
      // whole mask also proves that no other wall of this cell was opened.
      EXPECT_EQ(c.openMask, 1u << int(Wall::R));
    }
    // This cell lies across the opened wall. Its left side is the same edge but has a bit of its
    // own, so a passage open from both cells has to be listed twice.
    if (c.x == 3 && c.y == 3) {
      EXPECT_FALSE(c.Open(Wall::L));  // never mirrored
    }
  }
  EXPECT_EQ(openCells, 1);
}

TEST(HexLayout, RowsGrowToTheMiddleAndShrinkAgain) {
  OpenWalls o;
  o.top.Add(GridPos{1, 1});  // "top" is not a hexagonal wall
  BoardPlan b = BoardLayout::Hex(5, o);
  // The size is the length of the middle row, and the first row has (5 + 1) / 2 = 3 cells. That
  // gives 3 + 4 + 5 + 4 + 3 = 19; size 7 gives 4 + 5 + 6 + 7 + 6 + 5 + 4 = 37.
  ASSERT_EQ(b.cells.size(), 19u);
  int perRow[5] = {};
  for (const CellPlan& c : b.cells) {
    ++perRow[c.y];
    EXPECT_EQ(c.openMask, 0);
  }
  EXPECT_EQ(std::vector<int>(perRow, perRow + 5), (std::vector<int>{3, 4, 5, 4, 3}));
  auto at = [&](int x, int y) -> const CellPlan& {
    for (const CellPlan& c : b.cells)
      if (c.x == x && c.y == y) return c;
    throw std::runtime_error("no cell");
  };
  // Neighbours in a row are 4/3 apart and rows 1.15 apart, each row centred on x = 0. Counting x
  // restarts at the left end of each row, so (0, 2) in the longer middle row lies further left
  // than (0, 0).
  EXPECT_NEAR(at(0, 0).position.x, -4.0f / 3, 1e-5);
  EXPECT_NEAR(at(2, 0).position.x, 4.0f / 3, 1e-5);
  EXPECT_NEAR(at(0, 0).position.y, -2.3f, 1e-5);
  EXPECT_NEAR(at(0, 2).position.x, -8.0f / 3, 1e-5);
  EXPECT_NEAR(at(4, 2).position.x, 8.0f / 3, 1e-5);
  EXPECT_NEAR(at(4, 2).position.y, 0, 1e-5);
  EXPECT_NEAR(at(0, 4).position.x, at(0, 0).position.x, 1e-5);
  EXPECT_NEAR(at(0, 4).position.y, 2.3f, 1e-5);
  EXPECT_EQ(at(2, 3).name, "(2, 3)");
  EXPECT_EQ(BoardLayout::Hex(7, o).cells.size(), 37u);
  ASSERT_EQ(BoardLayout::Hex(1, o).cells.size(), 1u);
  EXPECT_NEAR(BoardLayout::Hex(1, o).cells[0].position.x, 0, 1e-6);

  OpenWalls br;
  br.bottomRight.Add(GridPos{0, 3});
  BoardPlan b2 = BoardLayout::Hex(5, br);
  for (const CellPlan& c : b2.cells) {
    if (c.x == 0 && c.y == 3) {
      EXPECT_TRUE(c.Open(Wall::BR));
    }
    // Row 3 starts at x = -2 and this cell is at -4/3 one row lower, so it is the lower right
    // neighbour of (0, 3). Its side of the opened wall stays shut.
    if (c.x == 1 && c.y == 2) {
      EXPECT_FALSE(c.Open(Wall::TL));
    }
  }
}

TEST(CircularLayout, RingsSectorsNamesAndBranchRings) {
  OpenWalls o;
  o.right.Add(RingPos{5, 22.5f});
  o.left.Add(RingPos{1, 0});  // ring 1 keeps its walls
  BoardPlan b5 = BoardLayout::Circular(5, o);
  // Sectors per ring are 2, 4, 8, 8 and 16, together 38. Ring 6 adds 16, rings 7 to 11 add 32 each
  // and ring 12 adds 64, which makes 278.
  EXPECT_EQ(b5.cells.size(), 38u);
  EXPECT_EQ(BoardLayout::Circular(12, o).cells.size(), 278u);
  BoardPlan b8 = BoardLayout::Circular(8, o);
  for (const CellPlan& c : b8.cells) {
    // On these rings the next ring out has twice as many sectors, so one outer wall would face two
    // cells. That wall starts open without being listed. Ring 1 doubles too but is exempt.
    bool branch = c.radius == 2 || c.radius == 4 || c.radius == 6;
    EXPECT_EQ(c.preCollapseWallT, branch) << c.name;
    EXPECT_EQ(c.Open(Wall::T), branch) << c.name;
    if (c.radius == 1) {
      EXPECT_EQ(c.openMask, 0);
    }
    if (c.radius == 5 && c.angle == 22.5f) {
      EXPECT_TRUE(c.Open(Wall::R));
    }
    if (c.radius == 3) {
      // A ring cell's position is on its inner edge, not in its middle: (3 - 1) * 0.3 = 0.6.
      // Angles run clockwise from straight up, so 90 degrees points along +x and the cell's
      // rotation is the negative angle.
      EXPECT_NEAR(bm::Length(c.position), 0.6f, 1e-5);
      if (c.angle == 90) {
        EXPECT_NEAR(c.position.x, 0.6f, 1e-5);
        EXPECT_NEAR(c.position.y, 0, 1e-5);
        EXPECT_EQ(c.rotationDeg, -90);
      }
    }
  }
  EXPECT_EQ(b8.cells[0].name, "(1,0)/180");
  EXPECT_EQ(b8.cells[1].angle, 180);
  // Skips the two cells of ring 1 and the four of ring 2, then takes the second of ring 3. The
  // name reads ring, start angle, then sector width.
  EXPECT_EQ(b8.cells[2 + 4 + 1].name, "(3,45)/45");
  EXPECT_FLOAT_EQ(b8.cells[0].position.x, 0);
}

TEST(MazeLookups, ByCoordinates) {
  OpenWalls none;
  BoardModel ring(MazeType::Circular, BoardLayout::Circular(6, none));
  EXPECT_EQ(ring.maze.GetCellByXY(4, 22.5f), nullptr);  // ring 4 sectors are 45 wide
  // Angles match within a small tolerance: 0.00005 off is still the cell, 0.0002 off is not.
  EXPECT_NE(ring.maze.GetCellByXY(5, 22.50005f), nullptr);
  EXPECT_EQ(ring.maze.GetCellByXY(5, 22.5002f), nullptr);

  BoardModel hex(MazeType::Hex, BoardLayout::Hex(5, none));
  // A hexagonal lookup drops the fraction, so 3.9 finds row 3. The rectangular one below finds
  // nothing for 3.9.
  CellScript* h = hex.maze.GetCellByXY(2, 3.9f);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->y, 3);
  BoardModel grid(MazeType::Grid, BoardLayout::Grid(4, 4, none));
  EXPECT_EQ(grid.maze.GetCellByXY(2, 3.9f), nullptr);
  EXPECT_NE(grid.maze.GetCellByXY(2, 3.0f), nullptr);
  EXPECT_EQ(grid.maze.GetCellByXY(0, 1), nullptr);
}

TEST(MazeLookups, ByPoint) {
  OpenWalls none;
  BoardModel hex(MazeType::Hex, BoardLayout::Hex(5, none));
  hex.maze.Init();
  // Halfway between (0,2) and (1,2), 2/3 from each: the first made wins.
  bm::Vec2f mid =
      (hex.maze.GetCellByXY(0, 2)->position + hex.maze.GetCellByXY(1, 2)->position) * 0.5f;
  EXPECT_EQ(hex.maze.GetOnlyCellByPos(mid), hex.maze.GetCellByXY(0, 2));
  // GetCellByPos passes over the cell it returned last. The first call gives (0, 2), the same
  // point again gives (1, 2); on the rectangular board below no second cell is in range, so the
  // repeat gives null. GetOnlyCellByPos has no such memory.
  CellScript* first = hex.maze.GetCellByPos(mid);
  EXPECT_EQ(first, hex.maze.GetCellByXY(0, 2));
  EXPECT_EQ(hex.maze.GetCellByPos(mid),
            hex.maze.GetCellByXY(1, 2));  // the neighbour is in range too

  BoardModel grid(MazeType::Grid, BoardLayout::Grid(4, 4, none));
  grid.maze.Init();
  bm::Vec2f p = grid.maze.GetCellByXY(2, 3)->position;
  EXPECT_EQ(grid.maze.GetOnlyCellByPos(p), grid.maze.GetOnlyCellByPos(p));
  EXPECT_NE(grid.maze.GetCellByPos(p), nullptr);
  EXPECT_EQ(grid.maze.GetCellByPos(p), nullptr);
  // On a rectangular board the point has to be almost exactly on the centre: 0.0011 beside it is
  // already a miss.
  EXPECT_EQ(grid.maze.GetOnlyCellByPos({p.x + 0.0011f, p.y}), nullptr);

  BoardModel ring(MazeType::Circular, BoardLayout::Circular(8, none));
  ring.maze.Init();
  for (CellScript* c : ring.maze.allCellScripts) {
    // The two halves of ring 1 meet at the origin, which is also where the geometry puts their
    // centre, so a centre can't tell them apart.
    if (c->radius == 1) continue;
    bm::Vec2f centre = Maze::GetCellCenter(*c);
    EXPECT_EQ(ring.maze.GetOnlyCellByPos(centre), c) << c->ToString();
  }
  // Each step asks for a different cell from the one before, so passing over the last answer never
  // hides the expected one.
  for (CellScript* c : ring.maze.allCellScripts) {
    if (c->radius == 1) continue;
    EXPECT_EQ(ring.maze.GetCellByPos(Maze::GetCellLeftCenter(*c)), c) << c->ToString();
  }
  EXPECT_EQ(ring.maze.GetCellByPos({0.0f, 100.0f}), nullptr);
}

TEST(CircularPieces, NamesOfTheSwappedPictures) {
  using G = CircularMazeGenerator;
  // The argument counts rings from zero. A ring's bottom picture carries the name of the top
  // picture one ring further in, with "_t" added where the number of sectors doubles between the
  // two: ring 7 takes 6_t, ring 8 takes plain 7.
  G::Pieces r7 = G::PieceNames(6);  // ring number 7, first ring of the 11.25 group
  EXPECT_EQ(r7.bottom, "circular_top_piece_6_t");
  EXPECT_EQ(r7.top, "circular_top_piece_7");
  EXPECT_EQ(r7.fill, "arc_piece_7");
  G::Pieces r8 = G::PieceNames(7);
  EXPECT_EQ(r8.bottom, "circular_top_piece_7");
  // An empty name means there is no such picture. The first six indices are rings 1, 2, 4, 6, 11
  // and 21, after which the sector count doubles.
  for (int i : {0, 1, 3, 5, 10, 20, 31, 35})
    EXPECT_TRUE(G::PieceNames(i).top.empty()) << i;  // drawn for
  EXPECT_EQ(G::PieceNames(2).bottom, "circular_top_piece_2_t");
}
