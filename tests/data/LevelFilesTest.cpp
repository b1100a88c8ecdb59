/*
 * Follows level files from resource name to checked record, for rectangular, hexagonal and
 * circular mazes. Reading and checking are separate steps: FromJson accepts a file with absent
 * keys and remembers which were there, and CheckPlayable then says in words why a kind of board
 * cannot be built from it. GameHelper joins the two, keeps the resulting record and reports
 * failures with the file's path. Rectangular and hexagonal levels share one record, circular ones
 * have their own. The last tests compare the circular reader with the tree-based one, which must
 * agree on every record and message.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CircularMazeData.h"
#include "data/GameHelper.h"
#include "data/MazeData.h"
#include "engine/services/Resources.h"

using namespace MazeDataType;

namespace {

class LevelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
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
  // The resource name carries no extension; it is added when the name is turned into a path.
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
  // The lists keep the file's order. The entry (2, 3) lies below a board that is only two rows
  // high, and the level still loads, so wall positions are not held to the board as the player and
  // target positions are.
  EXPECT_EQ(l.Collapse.Right, (std::vector<Pos>{{1, 1}, {2, 1}, {2, 3}}));
  EXPECT_EQ(l.Collapse.Left, (std::vector<Pos>{{2, 1}}));
  // Has tells whether the key stood in the file, which is a different question from whether its
  // list has entries.
  EXPECT_TRUE(l.Collapse.Has(Collapse::kTopLeft));
  EXPECT_FALSE(l.Collapse.Has(Collapse::kBottomRight));
  PosSet right = Collapse::ToSet(l.Collapse.Right);
  // The set tells x from y: (2, 1) is found, while the swapped (1, 2) is not.
  EXPECT_TRUE(right.count({2, 1}));
  EXPECT_FALSE(right.count({1, 2}));
}

TEST_F(LevelFiles, AbsentKeysKeepTheirDefaults) {
  // A half-given size keeps 0 for the missing side, and an unknown key such as "extra" is passed
  // over.
  auto d = MazeData::FromJson(R"({"levels":[{"size":{"x":4},"collapse":{}}],"extra":[1,2]})");
  ASSERT_TRUE(d);
  const Level& l = d->Levels[0];
  EXPECT_EQ(l.TargetSec, 0);
  EXPECT_EQ(l.Size, (Size{4, 0}));
  // The flag is what separates an absent position from one whose numbers merely equal the
  // defaults.
  EXPECT_FALSE(l.hasPlayerPos);
  EXPECT_EQ(l.Collapse.present, 0);
  // Reading succeeded although the level has no positions or walls; it is this second step that
  // refuses it.
  EXPECT_NE(d->CheckPlayable(MazeKind::Grid), "");
}

TEST_F(LevelFiles, KindsNeedOnlyTheKeysTheyRead) {
  // Rectangular levels ignore the diagonal keys, hexagonal ones "top" and "bottom".
  const std::string rect = R"({"levels":[{"size":{"x":2,"y":2},"playerPos":{"x":1,"y":1},
      "targetPos":{"x":2,"y":2},"collapse":{"right":[],"top":[],"left":[],"bottom":[]}}]})";
  // Hexagonal cells count from 0, rectangular ones from 1. On a hexagonal board of size 3 the rows
  // hold 2, 3 and 2 cells, so the target (1, 2) is the last cell of the last row.
  const std::string hex = R"({"levels":[{"size":{"x":3,"y":3},"playerPos":{"x":0,"y":0},
      "targetPos":{"x":1,"y":2},"collapse":{"right":[],"left":[],"top_left":[],"top_right":[],
      "bottom_left":[],"bottom_right":[]}}]})";
  // Empty lists satisfy the check. A wall list has to be present, not filled.
  EXPECT_EQ(MazeData::FromJson(rect)->CheckPlayable(MazeKind::Grid), "");
  EXPECT_EQ(MazeData::FromJson(hex)->CheckPlayable(MazeKind::Hex), "");
  // The message names one missing list even when several are absent, as the four diagonal ones are
  // here.
  EXPECT_EQ(MazeData::FromJson(rect)->CheckPlayable(MazeKind::Hex),
            "levels[0].collapse has no \"top_left\" list");
  EXPECT_EQ(MazeData::FromJson(hex)->CheckPlayable(MazeKind::Grid),
            "levels[0].collapse has no \"top\" list");
}

TEST_F(LevelFiles, BadLevelsGiveAnErrorNamingTheFile) {
  const std::string dir = std::string(TM_TEST_DATA) + "/assets/mazes/";
  // The cases go through the ways a load can fail: broken text, a missing key, a number of the
  // wrong form, a position off the board, no levels and no file. The expected text is the full
  // path, a colon, and the place within the file where there is one.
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
      {MazeKind::Hex, 1,
       dir + "hex/maze_hex_1.json: levels[0].targetPos (3, 4) is not a cell of the board"},
      {MazeKind::Circular, 106,
       dir + "circular/maze_circular_106.json: levels[0].targetPos (3, 10) is not a cell of the "
             "board"},
  };
  for (const auto& c : cases) {
    // Both records are filled with good levels first, so that a null pointer after the failed load
    // shows it was cleared and not simply never set.
    GameHelper::ResetForTests();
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

TEST_F(LevelFiles, HexAfterRectangularReplacesTheSharedRecord) {
  ASSERT_TRUE(GameHelper::LoadMazeData(0));
  ASSERT_TRUE(GameHelper::LoadMazeHexData(0)) << GameHelper::LevelError();
  const Level& l = GameHelper::mazeData()->Levels.at(0);
  EXPECT_EQ(l.Size, (Size{5, 5}));
  EXPECT_EQ(l.Collapse.TopRight, (std::vector<Pos>{{1, 0}}));
  // The earlier rectangular level is gone completely: its "top" mark has not been carried over
  // into the hexagonal record.
  EXPECT_FALSE(l.Collapse.Has(Collapse::kTop));
  // One level and not three, so the list was replaced and not added to.
  EXPECT_EQ(GameHelper::mazeData()->Levels.size(), 1u);
}

TEST_F(LevelFiles, ReadsACircularLevel) {
  ASSERT_TRUE(GameHelper::LoadMazeCircularData(105)) << GameHelper::LevelError();
  EXPECT_EQ(GameHelper::currentGameIdx, 105);
  const auto& l = GameHelper::circularMazeData()->Levels.at(0);
  EXPECT_EQ(l.Size, (Size{3, 8}));
  EXPECT_EQ(l.TargetPos.Radius, 3);
  // Circular positions are a ring and an angle in degrees. With eight sectors of 45 degrees, 315
  // is the start of the last one.
  EXPECT_FLOAT_EQ(l.TargetPos.Angle, 315.0f);
  auto top = CircularMazeDataType::Collapse::ToSet(l.Collapse.Top);
  EXPECT_TRUE(top.count({2, 22.5f}));  // the file says 22.500004
}

TEST(LevelPositions, CircularEqualityToleranceAndHash) {
  using CircularMazeDataType::Pos;
  // Angles are compared with a small tolerance because files carry rounding noise: 22.500004
  // counts as 22.5, but 22.51 does not. The ring must match exactly.
  const Pos a{4, 22.5f};
  EXPECT_EQ(a, (Pos{4, 22.500004f}));
  EXPECT_NE(a, (Pos{4, 22.51f}));
  EXPECT_NE(a, (Pos{5, 22.5f}));
  EXPECT_TRUE(a.Equals(&a));
  EXPECT_FALSE(a.Equals(nullptr));
  // Equal positions must have equal hashes or a set lookup would miss them. Noise on either side
  // of 22.5 therefore has to fall in the same step, which plain truncation at 22.5 would not give.
  EXPECT_EQ(a.GetHashCode(), (Pos{4, 22.500004f}).GetHashCode());
  EXPECT_EQ(a.GetHashCode(), (Pos{4, 22.499996f}).GetHashCode());
  // Every sector start of every ring lands in its own hash step.
  CircularMazeDataType::PosSet all;
  for (int ring = 1; ring <= 24; ++ring) {
    const float w = CircularMazeDataType::SectorWidth(ring);
    // Sector widths come from halving the circle again and again, as in 22.5 or 2.8125. Such
    // values are exact in binary, so adding them up reaches 360 without drift and no sector is
    // skipped or counted twice.
    for (float angle = 0; angle < 360.0f; angle += w) all.insert({ring, angle});
  }
  // The terms are sectors per ring times the number of rings that have that many, 1238 positions
  // over 24 rings. Any two that were taken as equal would make the set smaller.
  EXPECT_EQ(all.size(), 2u + 4 + 8 * 2 + 16 * 2 + 32 * 5 + 64 * 10 + 128 * 3);
}

TEST(LevelPositions, TextForms) {
  EXPECT_EQ((MazeDataType::Pos{3, 4}).ToString(), "(3, 4)");
  EXPECT_EQ((MazeDataType::Size{5, 7}).ToString(), "(5, 7)");
  // Angles are written without trailing zeros, so 22.5 stays short and 0.0 becomes "0".
  EXPECT_EQ((CircularMazeDataType::Pos{5, 22.5f}).ToString(), "(5, 22.5)");
  EXPECT_EQ((CircularMazeDataType::Pos{1, 0.0f}).ToString(), "(1, 0)");
  EXPECT_FALSE((MazeDataType::Pos{3, 4}).Equals(nullptr));
}

TEST(LevelPositions, HexRowLengths) {
  std::vector<int> rows;
  // A row is as long as the board's size less its distance from the middle row. For size 7 the
  // middle is row 3, so row 0 has 7 - 3 = 4 cells.
  for (int y = 0; y < 7; ++y) rows.push_back(MazeDataType::HexRowLength(7, y));
  EXPECT_EQ(rows, (std::vector<int>{4, 5, 6, 7, 6, 5, 4}));
  // Rows of a size 5 board run from 0 to 4, so row 5 is outside and has no cells.
  EXPECT_EQ(MazeDataType::HexRowLength(5, 5), 0);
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
  // The limit of 100 is inclusive and holds for each side, not for the area: 101 by 2 is refused
  // though it has few cells. Hexagonal boards pass with y at 0, as their size is taken from x
  // alone. The number 2000000000 still fits 32 bits, so it gets through the reader and must be
  // caught by the check.
  const Case cases[] = {{MazeKind::Grid, 100, 100, true},
                        {MazeKind::Grid, 101, 2, false},
                        {MazeKind::Grid, 2, 2000000000, false},
                        {MazeKind::Hex, 100, 0, true},
                        {MazeKind::Hex, 70000, 0, false}};
  for (const Case& c : cases) {
    const bool hex = c.kind == MazeKind::Hex;
    // Everything but the size is valid for both kinds: all eight wall lists are present, and
    // player and target stand on the first cell, which is 0 or 1 by kind. A refusal can then be
    // about the size alone.
    const std::string json =
        "{\"levels\":[{\"size\":{\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
        "},\"playerPos\":{\"x\":" + (hex ? "0" : "1") + ",\"y\":" + (hex ? "0" : "1") +
        "},\"targetPos\":{\"x\":" + (hex ? "0" : "1") + ",\"y\":" + (hex ? "0" : "1") +
        "},\"collapse\":{\"right\":[],\"top\":[],\"left\":[],\"bottom\":[],"
        "\"top_left\":[],\"top_right\":[],\"bottom_left\":[],\"bottom_right\":[]}}]}";
    auto d = MazeData::FromJson(json);
    // The reader itself accepts these sizes, since the limit belongs to CheckPlayable.
    ASSERT_TRUE(d) << json;
    const std::string why = d->CheckPlayable(c.kind);
    if (c.playable) {
      EXPECT_EQ(why, "") << c.x << "x" << c.y;
    } else {
      EXPECT_NE(why.find("is larger than 100 cells a side"), std::string::npos) << why;
    }
  }
  // For circular levels the size's x is the number of rings, and 64 is the largest accepted.
  for (int rings : {64, 65, 1000000}) {
    const std::string json = "{\"levels\":[{\"size\":{\"x\":" + std::to_string(rings) +
                             ",\"y\":1},\"playerPos\":{\"radius\":1,\"angle\":0},"
                             "\"targetPos\":{\"radius\":1,\"angle\":0},"
                             "\"collapse\":{\"right\":[],\"left\":[],\"top\":[],\"bottom\":[]}}]}";
    auto d = CircularMazeDataType::CircularMazeData::FromJson(json);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CheckPlayable().empty(), rings <= 64) << rings << ": " << d->CheckPlayable();
  }
}

namespace {
// Everything a circular level record holds, as text, to compare two reads.
std::string Dump(const std::optional<CircularMazeDataType::CircularMazeData>& d,
                 const std::string& error) {
  // A failed read is turned into its message, so two failures compare as equal only when they say
  // the same.
  if (!d) return "error: " + error;
  std::string s = d->hasLevels ? "levels" : "no levels";
  for (const auto& l : d->Levels) {
    // A "-" follows a part that was absent. Without it, a missing size and a size given as zeros
    // would both read "(0, 0)", and a difference between the readers would go unseen.
    s += " | " + l.Size.ToString() + (l.hasSize ? "" : "-") + " " + l.PlayerPos.ToString() +
         (l.hasPlayerPos ? "" : "-") + " " + l.TargetPos.ToString() + (l.hasTargetPos ? "" : "-") +
         (l.hasCollapse ? " walls" : " -") + std::to_string(l.Collapse.present);
    for (const auto* list :
         {&l.Collapse.Right, &l.Collapse.Left, &l.Collapse.Top, &l.Collapse.Bottom}) {
      s += " [";
      for (const auto& p : *list) s += p.ToString();
      s += "]";
    }
  }
  return s;
}

// Returns the direct reader's result as text and puts the tree reader's in the second argument.
// Callers pass that same string as the other side of EXPECT_EQ, which takes it by reference, so
// the comparison sees the filled text.
std::string ReadBothWays(const std::string& json, std::string& tree) {
  using CircularMazeDataType::CircularMazeData;
  std::string e1, e2;
  auto a = CircularMazeData::FromJson(json, &e1);
  tree = Dump(CircularMazeData::FromJsonTree(json, &e2), e2);
  return Dump(a, e1);
}
}  // namespace

TEST(CircularLevelReader, ReadsEveryShippedLevelAsTheTreeReaderDoes) {
  int files = 0;
  for (int i = 0; i < 200; ++i) {
    auto r = engine::Files::readAll(std::string(TM_SOURCE_ASSETS) +
                                    "/mazes/circular/maze_circular_" + std::to_string(i) + ".json");
    // A missing file is skipped here, and the count after the loop reports it.
    if (!r.ok) continue;
    ++files;
    std::string tree;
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
  // Neither result is written down here; agreement is what counts. For the size given twice, both
  // texts must show (5, 5), and for the broken ones both must carry the same message.
  for (const char* c : cases) {
    std::string tree;
    EXPECT_EQ(ReadBothWays(c, tree), tree) << c;
  }
}
