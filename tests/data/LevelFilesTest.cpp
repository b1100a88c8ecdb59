/*
 * Checks how level files become records and which of them count as playable. Reading and judging
 * are separate steps: FromJson accepts incomplete levels and fills in defaults, then CheckPlayable
 * returns an empty text or the first reason to refuse. GameHelper runs a whole load from the
 * assets folder and keeps the result in static state, with one record shared by rectangular and
 * hexagonal levels and another for circular ones, so the fixture clears it around each test. The
 * closing tests hold the circular reader to the same records and messages as the slower-path tree
 * reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/BoardShape.h"
#include "data/CircularMazeData.h"
#include "data/GameHelper.h"
#include "data/MazeData.h"
#include "engine/services/Resources.h"

using namespace MazeDataType;

namespace {

class LevelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resources and GameHelper keep their state between tests, so both start clean. The reset
    // comes before the override, which has to be the setting left standing when a test begins.
    engine::Resources::reset();
    engine::Resources::setAssetsOverride(std::string(TM_TEST_DATA) + "/assets");
    GameHelper::ResetForTests();
  }
  void TearDown() override {
    engine::Resources::reset();
    GameHelper::ResetForTests();
  }
};

TEST_F(LevelFiles, ResourceNamesOfTheThreeKinds) {
  EXPECT_EQ(GameHelper::LevelResourceName(MazeKind::Grid, 12), "mazes/grid/maze_grid_12");
  EXPECT_EQ(GameHelper::LevelResourceName(MazeKind::Hex, 0), "mazes/hex/maze_hex_0");
  EXPECT_EQ(GameHelper::LevelResourceName(MazeKind::Circular, 105),
            "mazes/circular/maze_circular_105");
  // Level names carry neither the assets folder nor an extension; pathOf adds both.
  EXPECT_EQ(engine::Resources::pathOf("mazes/hex/maze_hex_0"),
            std::string(TM_TEST_DATA) + "/assets/mazes/hex/maze_hex_0.json");
}

TEST_F(LevelFiles, ReadsARectangularLevel) {
  ASSERT_TRUE(GameHelper::LoadMazeData(0)) << GameHelper::LevelError();
  EXPECT_EQ(GameHelper::currentGameIdx, 0);
  const MazeData& d = *GameHelper::mazeData();
  ASSERT_EQ(d.Levels.size(), 2u);  // the second is read but never played
  const Level& l = d.Levels[0];
  EXPECT_EQ(l.TargetSec, 30);
  EXPECT_EQ(l.Size, (Size{3, 2}));
  EXPECT_EQ(l.PlayerPos, (Pos{1, 1}));
  EXPECT_EQ(l.TargetPos, (Pos{3, 2}));
  // (2, 3) lies outside this board of 3 by 2 cells, yet the reader keeps it in the list and the
  // level still loads. Only positions that name a cell can open a wall.
  EXPECT_EQ(l.Collapse.Right, (std::vector<Pos>{{1, 1}, {2, 1}, {2, 3}}));
  EXPECT_EQ(l.Collapse.Left, (std::vector<Pos>{{2, 1}}));
  // Has tells whether the key was in the file, not whether its list holds anything. This level
  // carries "top_left" although a rectangular board does not need it.
  EXPECT_TRUE(l.Collapse.Has(Collapse::kTopLeft));
  EXPECT_FALSE(l.Collapse.Has(Collapse::kBottomRight));
  // The position sets stay empty until a builder fills them.
  EXPECT_TRUE(l.Collapse.RightHash.empty());
  PosSet right = Collapse::ToSet(l.Collapse.Right);
  EXPECT_TRUE(right.count({2, 1}));
  EXPECT_FALSE(right.count({1, 2}));
}

TEST_F(LevelFiles, AbsentKeysKeepTheirDefaults) {
  auto d = MazeData::FromJson(R"({"levels":[{"size":{"x":4},"collapse":{}}],"extra":[1,2]})");
  ASSERT_TRUE(d);
  const Level& l = d->Levels[0];
  EXPECT_EQ(l.TargetSec, 0);
  // Defaults apply to single members too: "size" is there with x = 4, and only the absent y falls
  // back to 0.
  EXPECT_EQ(l.Size, (Size{4, 0}));
  EXPECT_FALSE(l.hasPlayerPos);
  // An empty "collapse" object sets none of the presence bits. Reading it is no error; the refusal
  // comes from CheckPlayable below.
  EXPECT_EQ(l.Collapse.present, 0);
  EXPECT_NE(d->CheckPlayable(MazeKind::Grid), "");
}

TEST_F(LevelFiles, KindsNeedOnlyTheKeysTheyRead) {
  // Rectangular levels ignore the diagonal keys, hexagonal ones "top" and "bottom".
  const std::string rect = R"({"levels":[{"size":{"x":2,"y":2},"playerPos":{"x":1,"y":1},
      "targetPos":{"x":2,"y":2},"collapse":{"right":[{"x":1,"y":1}],"top":[{"x":2,"y":1}],
      "left":[],"bottom":[]}}]})";
  const std::string hex = R"({"levels":[{"size":{"x":3,"y":3},"playerPos":{"x":0,"y":0},
      "targetPos":{"x":1,"y":2},"collapse":{"right":[],"left":[],"top_left":[],
      "top_right":[{"x":0,"y":0},{"x":1,"y":1}],"bottom_left":[],"bottom_right":[]}}]})";
  // Cells count from 1 here and "top" leads to the higher y: the way is (1, 1) right to (2, 1),
  // then up to (2, 2).
  EXPECT_EQ(MazeData::FromJson(rect)->CheckPlayable(MazeKind::Grid), "");
  // Cells count from 0, and the rows of a size 3 board hold 2, 3 and 2 cells. Going top right from
  // (0, 0) enters the longer middle row at (1, 1); from there the next row is shorter, so the same
  // step keeps x and ends at (1, 2).
  EXPECT_EQ(MazeData::FromJson(hex)->CheckPlayable(MazeKind::Hex), "");
  // Both texts have "right" and "left", so the message names the first key that the other kind
  // lacks.
  EXPECT_EQ(MazeData::FromJson(rect)->CheckPlayable(MazeKind::Hex),
            "levels[0].collapse has no \"top_left\" list");
  EXPECT_EQ(MazeData::FromJson(hex)->CheckPlayable(MazeKind::Grid),
            "levels[0].collapse has no \"top\" list");
}

TEST_F(LevelFiles, BadLevelsGiveAnErrorNamingTheFile) {
  const std::string dir = std::string(TM_TEST_DATA) + "/assets/mazes/";
  const struct {
    MazeKind kind;
    int idx;
    std::string error;
  } cases[] = {
      {MazeKind::Grid, 1, dir + "grid/maze_grid_1.json: not valid JSON"},
      {MazeKind::Grid, 2, dir + "grid/maze_grid_2.json: levels[0].collapse has no \"left\" list"},
      {MazeKind::Grid, 3,
       dir + "grid/maze_grid_3.json: levels[0].playerPos.y: expected a 32-bit integer"},
      {MazeKind::Grid, 4,
       dir + "grid/maze_grid_4.json: levels[0].targetPos (4, 2) is not a cell of the board"},
      {MazeKind::Grid, 5, dir + "grid/maze_grid_5.json: the \"levels\" list is empty"},
      {MazeKind::Grid, 77, dir + "grid/maze_grid_77.json: file not found"},
      {MazeKind::Grid, 6,
       dir + "grid/maze_grid_6.json: levels[0].collapse.right (4, 1): the board's outer wall is "
             "open there"},
      {MazeKind::Hex, 1,
       dir + "hex/maze_hex_1.json: levels[0].targetPos (3, 4) is not a cell of the board"},
      {MazeKind::Circular, 106,
       dir + "circular/maze_circular_106.json: levels[0].targetPos (3, 10) is not a cell of the "
             "board"},
  };
  for (const auto& c : cases) {
    GameHelper::ResetForTests();
    // Good records are loaded first, so that a null record after the failed load proves it was
    // cleared and not merely never filled. The hexagonal level fills the record that rectangular
    // levels share, which covers both of those kinds.
    ASSERT_TRUE(GameHelper::LoadMazeHexData(0));
    ASSERT_TRUE(GameHelper::LoadMazeCircularData(105));
    EXPECT_FALSE(GameHelper::LoadLevel(c.kind, c.idx));
    EXPECT_EQ(GameHelper::LevelError(), c.error);
    // The index moves to the requested level even when loading it fails.
    EXPECT_EQ(GameHelper::currentGameIdx, c.idx);
    // No stale record of that kind is left to build from.
    if (c.kind == MazeKind::Circular)
      EXPECT_EQ(GameHelper::circularMazeData(), nullptr);
    else
      EXPECT_EQ(GameHelper::mazeData(), nullptr);
  }
}

// Levels that read well but cannot be played: the outer wall open (a swipe
// through it would leave the token stuck off the board), a target no way
// leads to, the start on the target, a board of one cell, a hexagonal board
// of even size. Each is refused with the cell or size that is wrong.
TEST_F(LevelFiles, LevelsThatCannotBePlayedAreRefused) {
  const std::string gridLists = R"("right":[%R],"top":[%T],"left":[%L],"bottom":[%B])";
  auto grid = [&](const char* size, const char* from, const char* to, const char* right,
                  const char* top, const char* left, const char* bottom) {
    std::string lists = gridLists;
    // Each marker is two characters long and occurs once. The JSON put in holds no percent sign,
    // so a later find cannot hit text inserted earlier. The first pair fixes the element type for
    // the braced ones after it.
    for (auto [key, value] : {std::pair{"%R", right}, {"%T", top}, {"%L", left}, {"%B", bottom}})
      lists.replace(lists.find(key), 2, value);
    return std::string(R"({"levels":[{"size":)") + size + R"(,"playerPos":)" + from +
           R"(,"targetPos":)" + to + R"(,"collapse":{)" + lists + "}}]}";
  };
  auto hex = [](const char* size, const char* from, const char* to, const char* right,
                const char* bottomLeft) {
    // Only two of the six lists vary. The other four are written out empty because a missing key
    // would be refused before the walls are looked at.
    return std::string(R"({"levels":[{"size":)") + size + R"(,"playerPos":)" + from +
           R"(,"targetPos":)" + to + R"(,"collapse":{"right":[)" + right +
           R"(],"left":[],"top_left":[],"top_right":[],"bottom_left":[)" + bottomLeft +
           R"(],"bottom_right":[]}}]})";
  };
  auto ring = [](const char* rings, const char* from, const char* to, const char* right,
                 const char* top, const char* bottom) {
    // The number of rings goes into both x and y. Positions use radius and angle, where the angle
    // in degrees is the start of the cell's sector.
    return std::string(R"({"levels":[{"size":{"x":)") + rings + R"(,"y":)" + rings +
           R"(},"playerPos":)" + from + R"(,"targetPos":)" + to + R"(,"collapse":{"right":[)" +
           right + R"(],"left":[],"top":[)" + top + R"(],"bottom":[)" + bottom + "]}}]}";
  };
  const char* g4 = R"({"x":4,"y":4})";
  const char* g11 = R"({"x":1,"y":1})";
  const char* g21 = R"({"x":2,"y":1})";
  const char* h5 = R"({"x":5,"y":5})";
  const char* h00 = R"({"x":0,"y":0})";
  const char* h10 = R"({"x":1,"y":0})";
  // In the first circular case a ring 2 cell spans 90 degrees and a ring 3 cell 45, so the bottom
  // wall of (3, 45) opens onto (2, 0), which covers 0 to 90. Two later cases list openings at ring
  // 1, the right wall of (1, 0) and the bottom wall of (2, 0), and the target still cannot be
  // reached: those openings lead nowhere. The angle 90.000001 is nearer to 90 than to the next
  // float, so it names the start cell.
  const struct {
    MazeKind kind;
    std::string json;
    std::string error;  // empty: playable
  } cases[] = {
      // Rectangular: the walk (1, 1) -> (2, 1) is open both ways.
      {MazeKind::Grid, grid(g4, g11, g21, g11, "", g21, ""), ""},
      {MazeKind::Grid, grid(g4, g11, g21, g11, "", "", ""), ""},  // one side listed is enough
      {MazeKind::Grid, grid(g4, g11, g21, g11, "", R"({"x":1,"y":3})", ""),
       "levels[0].collapse.left (1, 3): the board's outer wall is open there"},
      {MazeKind::Grid, grid(g4, g11, g21, R"({"x":1,"y":1},{"x":4,"y":2})", "", "", ""),
       "levels[0].collapse.right (4, 2): the board's outer wall is open there"},
      {MazeKind::Grid, grid(g4, g11, g21, g11, R"({"x":2,"y":4})", "", ""),
       "levels[0].collapse.top (2, 4): the board's outer wall is open there"},
      {MazeKind::Grid, grid(g4, g11, g21, g11, "", "", R"({"x":3,"y":1})"),
       "levels[0].collapse.bottom (3, 1): the board's outer wall is open there"},
      {MazeKind::Grid, grid(g4, g11, g21, "", R"({"x":1,"y":1})", "", ""),
       "levels[0].targetPos (2, 1) cannot be reached from playerPos (1, 1)"},
      {MazeKind::Grid, grid(g4, g21, g21, g11, "", "", ""),
       "levels[0].targetPos (2, 1) is the start cell"},
      {MazeKind::Grid, grid(g11, g11, g11, "", "", "", ""),
       "levels[0].targetPos (1, 1) is the start cell"},
      // A position naming no cell opens nothing, as before.
      {MazeKind::Grid, grid(g4, g11, g21, R"({"x":1,"y":1},{"x":9,"y":9})", "", "", ""), ""},
      // Hexagonal, size 5: (0, 0) and (1, 0) share a wall.
      {MazeKind::Hex, hex(h5, h00, h10, h00, ""), ""},
      {MazeKind::Hex, hex(h5, h00, h10, "", ""),
       "levels[0].targetPos (1, 0) cannot be reached from playerPos (0, 0)"},
      {MazeKind::Hex, hex(h5, h00, h10, h00, h00),
       "levels[0].collapse.bottom_left (0, 0): the board's outer wall is open there"},
      {MazeKind::Hex, hex(h5, h00, h10, R"({"x":0,"y":0},{"x":2,"y":4})", ""),
       "levels[0].collapse.right (2, 4): the board's outer wall is open there"},
      {MazeKind::Hex, hex(R"({"x":4,"y":4})", h00, h10, h00, ""),
       "levels[0].size (4, 4): a hexagonal board needs an odd number of rows"},
      {MazeKind::Hex, hex(R"({"x":1,"y":1})", h00, h00, "", ""),
       "levels[0].size (1, 1) holds a single cell"},
      // Circular, 3 rings: ring 2 has 4 cells, ring 3 has 8.
      {MazeKind::Circular,
       ring("3", R"({"radius":2,"angle":0})", R"({"radius":3,"angle":45})", "", "",
            R"({"radius":3,"angle":45})"),
       ""},
      {MazeKind::Circular,
       ring("3", R"({"radius":2,"angle":0})", R"({"radius":2,"angle":270})", "", "", ""),
       "levels[0].targetPos (2, 270) cannot be reached from playerPos (2, 0)"},
      {MazeKind::Circular,
       ring("3", R"({"radius":2,"angle":0})", R"({"radius":2,"angle":90})",
            R"({"radius":2,"angle":0})", R"({"radius":3,"angle":135})", ""),
       "levels[0].collapse.top (3, 135): the board's outer wall is open there"},
      {MazeKind::Circular,
       ring("3", R"({"radius":1,"angle":0})", R"({"radius":2,"angle":0})",
            R"({"radius":1,"angle":0})", "", R"({"radius":2,"angle":0})"),
       "levels[0].targetPos (2, 0) cannot be reached from playerPos (1, 0)"},
      {MazeKind::Circular,
       ring("1", R"({"radius":1,"angle":0})", R"({"radius":1,"angle":180})",
            R"({"radius":1,"angle":0})", "", ""),
       "levels[0].targetPos (1, 180) cannot be reached from playerPos (1, 0)"},
      {MazeKind::Circular,
       ring("3", R"({"radius":2,"angle":90})", R"({"radius":2,"angle":90.000001})", "", "", ""),
       "levels[0].targetPos (2, 90) is the start cell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string why;
    if (c.kind == MazeKind::Circular) {
      auto d = CircularMazeDataType::CircularMazeData::FromJson(c.json, &why);
      // Each text must read without error, so that the refusal is known to come from CheckPlayable
      // and not from the reader.
      ASSERT_TRUE(d) << why;
      EXPECT_EQ(d->CheckPlayable(), c.error);
    } else {
      auto d = MazeData::FromJson(c.json, &why);
      ASSERT_TRUE(d) << why;
      EXPECT_EQ(d->CheckPlayable(c.kind), c.error);
    }
  }
}

TEST_F(LevelFiles, HexAfterRectangularReplacesTheSharedRecord) {
  ASSERT_TRUE(GameHelper::LoadMazeData(0));
  ASSERT_TRUE(GameHelper::LoadMazeHexData(0)) << GameHelper::LevelError();
  const Level& l = GameHelper::mazeData()->Levels.at(0);
  EXPECT_EQ(l.Size, (Size{5, 5}));
  EXPECT_EQ(l.Collapse.TopRight, (std::vector<Pos>{{1, 0}, {2, 2}, {2, 3}}));
  // The rectangular level loaded before has a "top" list. Its bit must be gone, and the count of
  // levels must drop from 2 to 1, which shows that the record is replaced and not merged or
  // appended to.
  EXPECT_FALSE(l.Collapse.Has(Collapse::kTop));
  EXPECT_EQ(GameHelper::mazeData()->Levels.size(), 1u);
}

TEST_F(LevelFiles, ReadsACircularLevel) {
  ASSERT_TRUE(GameHelper::LoadMazeCircularData(105)) << GameHelper::LevelError();
  EXPECT_EQ(GameHelper::currentGameIdx, 105);
  const auto& l = GameHelper::circularMazeData()->Levels.at(0);
  EXPECT_EQ(l.Size, (Size{3, 8}));
  EXPECT_EQ(l.TargetPos.Radius, 3);
  EXPECT_FLOAT_EQ(l.TargetPos.Angle, 315.0f);
  auto top = CircularMazeDataType::Collapse::ToSet(l.Collapse.Top);
  // The lookup works only if equality and hash both absorb the small error in the file's angle;
  // with either one exact, a wall given this way would not be found.
  EXPECT_TRUE(top.count({2, 22.5f}));  // the file says 22.500004
}

TEST(LevelPositions, CircularEqualityToleranceAndHash) {
  using CircularMazeDataType::Pos;
  const Pos a{4, 22.5f};
  EXPECT_EQ(a, (Pos{4, 22.500004f}));
  EXPECT_NE(a, (Pos{4, 22.51f}));
  EXPECT_NE(a, (Pos{5, 22.5f}));
  EXPECT_TRUE(a.Equals(&a));
  EXPECT_FALSE(a.Equals(nullptr));
  // Positions that compare equal must hash alike, or a hashed set could hold both and miss
  // lookups. The angles lie just above and just below 22.5, so a hash step that began exactly
  // there would part them.
  EXPECT_EQ(a.GetHashCode(), (Pos{4, 22.500004f}).GetHashCode());
  EXPECT_EQ(a.GetHashCode(), (Pos{4, 22.499996f}).GetHashCode());
  // Every sector start of every ring lands in its own hash step.
  CircularMazeDataType::PosSet all;
  for (int ring = 1; ring <= 24; ++ring) {
    // Sector widths are 360 divided by a power of two, such as 22.5 or 2.8125, which a float holds
    // exactly. Adding them up therefore builds no error, and the loop stops at 360 without an
    // extra cell.
    const float w = BoardCells::SectorWidth(ring);
    for (float angle = 0; angle < 360.0f; angle += w) all.insert({ring, angle});
  }
  // Reading outward the rings have 2, 4, twice 8, twice 16, five times 32, ten times 64 and three
  // times 128 cells: 24 rings and 1238 cells. Two cells taken for the same position would make the
  // set smaller.
  EXPECT_EQ(all.size(), 2u + 4 + 8 * 2 + 16 * 2 + 32 * 5 + 64 * 10 + 128 * 3);
}

TEST(LevelPositions, TextForms) {
  EXPECT_EQ((MazeDataType::Pos{3, 4}).ToString(), "(3, 4)");
  EXPECT_EQ((MazeDataType::Size{5, 7}).ToString(), "(5, 7)");
  // Angles are written without trailing zeros, so 22.5 stays as it is and 0.0 becomes "0". Error
  // messages for circular levels show positions in this form.
  EXPECT_EQ((CircularMazeDataType::Pos{5, 22.5f}).ToString(), "(5, 22.5)");
  EXPECT_EQ((CircularMazeDataType::Pos{1, 0.0f}).ToString(), "(1, 0)");
  EXPECT_FALSE((MazeDataType::Pos{3, 4}).Equals(nullptr));
}

TEST(LevelPositions, HexRowLengths) {
  std::vector<int> rows;
  // The middle row is as long as the board's size and each step away from it costs one cell: for
  // size 7 the middle is y = 3, so row 0 has 7 - 3 = 4.
  for (int y = 0; y < 7; ++y) rows.push_back(BoardCells::HexRowLength(7, y));
  EXPECT_EQ(rows, (std::vector<int>{4, 5, 6, 7, 6, 5, 4}));
  // Rows of a size 5 board run from 0 to 4. A row outside has length 0, so no x can name a cell in
  // it.
  EXPECT_EQ(BoardCells::HexRowLength(5, 5), 0);
}

}  // namespace

TEST(LevelLimits, BoardsTooLargeToBuildAreRefused) {
  // A damaged or hostile file asking for millions of cells must be refused
  // before anything is built, with its size in the message.
  struct Case {
    MazeKind kind;
    int x, y;
    bool playable;
  };
  // The limit of 100 is inclusive and holds for each side alone, so 101 by 2 is refused. The
  // hexagonal rows leave y at 0 and 99 is still playable, as that board takes its size from x.
  // 70000 is even as well, yet the message expected is the one about size, so the limit is tested
  // before the odd number of rows.
  const Case cases[] = {{MazeKind::Grid, 100, 100, true},
                        {MazeKind::Grid, 101, 2, false},
                        {MazeKind::Grid, 2, 2000000000, false},
                        {MazeKind::Hex, 99, 0, true},
                        {MazeKind::Hex, 70000, 0, false}};
  for (const Case& c : cases) {
    const bool hex = c.kind == MazeKind::Hex;
    // One text serves both kinds by carrying the lists of each. The single open wall joins the
    // start to its right-hand neighbour, (1, 1) to (2, 1) or (0, 0) to (1, 0), so nothing but the
    // size can make the level unplayable.
    const std::string json =
        "{\"levels\":[{\"size\":{\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
        "},\"playerPos\":{\"x\":" + (hex ? "0" : "1") + ",\"y\":" + (hex ? "0" : "1") +
        "},\"targetPos\":{\"x\":" + (hex ? "1" : "2") + ",\"y\":" + (hex ? "0" : "1") +
        "},\"collapse\":{\"right\":[{\"x\":" + (hex ? "0" : "1") + ",\"y\":" + (hex ? "0" : "1") +
        "}],\"top\":[],\"left\":[],\"bottom\":[],"
        "\"top_left\":[],\"top_right\":[],\"bottom_left\":[],\"bottom_right\":[]}}]}";
    auto d = MazeData::FromJson(json);
    ASSERT_TRUE(d) << json;
    const std::string why = d->CheckPlayable(c.kind);
    if (c.playable) {
      EXPECT_EQ(why, "") << c.x << "x" << c.y;
    } else {
      EXPECT_NE(why.find("is larger than 100 cells a side"), std::string::npos) << why;
    }
  }
  // 64 rings is the last count allowed and 65 the first refused. Since y stays 1 throughout, the
  // number of rings must come from x.
  for (int rings : {64, 65, 1000000}) {
    const std::string json = "{\"levels\":[{\"size\":{\"x\":" + std::to_string(rings) +
                             ",\"y\":1},\"playerPos\":{\"radius\":2,\"angle\":0},"
                             "\"targetPos\":{\"radius\":2,\"angle\":90},"
                             "\"collapse\":{\"right\":[{\"radius\":2,\"angle\":0}],"
                             "\"left\":[],\"top\":[],\"bottom\":[]}}]}";
    auto d = CircularMazeDataType::CircularMazeData::FromJson(json);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CheckPlayable().empty(), rings <= 64) << rings << ": " << d->CheckPlayable();
  }
}

namespace {
// Everything a circular level record holds, as text, to compare two reads.
std::string Dump(const std::optional<CircularMazeDataType::CircularMazeData>& d,
                 const std::string& error) {
  if (!d) return "error: " + error;
  std::string s = d->hasLevels ? "levels" : "no levels";
  for (const auto& l : d->Levels) {
    // A "-" after a value marks a key the file did not have. Without it, a reader that lost the
    // difference between an absent size and one given as zeros would go unnoticed.
    s += " | " + l.Size.ToString() + (l.hasSize ? "" : "-") + " " + l.PlayerPos.ToString() +
         (l.hasPlayerPos ? "" : "-") + " " + l.TargetPos.ToString() + (l.hasTargetPos ? "" : "-") +
         (l.hasCollapse ? " walls" : " -") + std::to_string(l.Collapse.present);
    // The order is fixed and each list has its own brackets, so a position that ends up in the
    // wrong list changes the text.
    for (const auto* list :
         {&l.Collapse.Right, &l.Collapse.Left, &l.Collapse.Top, &l.Collapse.Bottom}) {
      s += " [";
      for (const auto& p : *list) s += p.ToString();
      s += "]";
    }
  }
  return s;
}

std::string ReadBothWays(const std::string& json, std::string& tree) {
  using CircularMazeDataType::CircularMazeData;
  std::string e1, e2;
  auto a = CircularMazeData::FromJson(json, &e1);
  // Dump takes the error text by reference, and FromJsonTree has run before Dump's body starts, so
  // the message is already in e2 when it is read.
  tree = Dump(CircularMazeData::FromJsonTree(json, &e2), e2);
  return Dump(a, e1);
}
}  // namespace

TEST(CircularLevelReader, ReadsEveryShippedLevelAsTheTreeReaderDoes) {
  int files = 0;
  for (int i = 0; i < 200; ++i) {
    auto r = engine::Files::readAll(std::string(TM_SOURCE_ASSETS) +
                                    "/mazes/circular/maze_circular_" + std::to_string(i) + ".json");
    // A missing file is skipped here, but the count after the loop demands all 200, numbers 0 to
    // 199. Otherwise a wrong assets path would let the test pass without reading anything.
    if (!r.ok) continue;
    ++files;
    std::string tree;
    // EXPECT_EQ holds its arguments by reference and compares them after both are evaluated, so it
    // sees the tree that ReadBothWays has just filled in.
    EXPECT_EQ(ReadBothWays(r.data, tree), tree) << "level " << i;
  }
  EXPECT_EQ(files, 200);
}

TEST(CircularLevelReader, UnusualFilesReadAsTheTreeReaderReadsThem) {
  // Each is either read in one pass or handed to the tree reader: the record
  // or the message must be the same either way.
  const char* cases[] = {
      R"({"levels":[{"size":{"x":3,"y":8},"playerPos":{"radius":1,"angle":0},
          "targetPos":{"radius":3,"angle":315.5},"collapse":{"right":[{"radius":2,"angle":22.5}],
          "left":[],"top":[{"angle":45,"radius":2}],"bottom":[{}]}}]})",
      R"({"levels":[{"size":null,"playerPos":null,"targetPos":null,"collapse":null}]})",
      R"({"levels":[{"collapse":{"right":null,"left":[],"top":null}}]})",
      R"({"levels":[]})",
      R"({"levels":null})",
      R"({})",
      R"({"levels":[{},{"size":{"x":1}}]})",
      // Values the tree reader takes in other forms or refuses.
      R"({"levels":[{"size":{"x":3.0,"y":8}}]})",
      R"({"levels":[{"size":{"x":2.5}}]})",
      R"({"levels":[{"size":{"x":-3,"y":4294967296}}]})",
      R"({"levels":[{"playerPos":{"radius":1,"angle":4294967296}}]})",
      R"({"levels":[{"playerPos":{"radius":"1"}}]})",
      R"({"levels":[{"playerPos":{"radius":true}}]})",
      R"({"levels":[{"targetPos":[1,2]}]})",
      R"({"levels":[{"collapse":{"top":[1]}}]})",
      R"({"levels":[{"collapse":{"top":{}}}]})",
      R"({"levels":[null]})",
      R"({"levels":{"size":1}})",
      R"([{"levels":[]}])",
      // Keys it does not read, and a key given twice (the tree keeps the last).
      R"({"levels":[{"size":{"x":4,"y":4},"name":"x"}],"extra":[1,2]})",
      R"({"levels":[{"size":{"x":4,"y":4},"size":{"x":5,"y":5}}]})",
      R"({"levels":[{"playerPos":{"radius":1,"radius":2}}]})",
      // Not JSON at all.
      R"({"levels":[{"size":{"x":4,"y":4}})",
      "",
  };
  // The cases state no expected result of their own: the tree reader sets the standard, and a
  // change to it moves what the one-pass reader must return. With "radius" given as 1 and then 2,
  // for example, both have to report 2.
  for (const char* c : cases) {
    std::string tree;
    EXPECT_EQ(ReadBothWays(c, tree), tree) << c;
  }
}
