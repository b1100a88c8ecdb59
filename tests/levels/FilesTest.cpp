// What the writers put in the shipped files: the level JSON shape, board
// pictures whose walls are exactly the standing walls of the level, and the
// first-run save.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempFolder.h"
#include "data/GameData.h"
#include "levels/lib/GameLevels.h"
#include "levels/lib/Generator.h"
#include "levels/lib/LevelFiles.h"

using namespace levels;
using nlohmann::json;

namespace {

// Measures what the writers return for one sample level of each kind and for the first-run save.
// The level JSON is parsed and its list entries are counted against the maze's open passages. The
// board picture is not compared as text: its attributes are cut out of the SVG, its path is walked
// for length and extent, and that length must match a sum taken cell by cell from the same maze.
// The save goes through a plain JSON parse, the game's reader and the file checker. The sample
// levels are built on the first request and then shared by the tests.
const Level& sample(MazeKind kind) {
  static const Generator gen(kDefaultSeed);
  // The order must follow the numeric values of MazeKind, because the kind is cast to the index
  // below. The generator is declared first since these initialisers call it.
  static const std::vector<Level> all[3] = {
      gen.makeKind(MazeKind::Grid), gen.makeKind(MazeKind::Hex), gen.makeKind(MazeKind::Circular)};
  return all[static_cast<int>(kind)][120];
}

// The value of the first attribute NAME="..." (a plain search: std::regex
// recurses once per character and overflows the stack on a long path).
std::string attr(const std::string& svg, const std::string& name) {
  // The leading space makes the name match from its start: a search for d cannot stop at the end
  // of an attribute such as id.
  const std::string key = " " + name + "=\"";
  const std::size_t at = svg.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size(), to = svg.find('"', from);
  return to == std::string::npos ? "" : svg.substr(from, to - from);
}

// Total length of a path made of M, L and A commands (absolute, as written).
double pathLength(const std::string& d, double& maxAbs) {
  std::istringstream in(d);
  double len = 0, x = 0, y = 0;
  maxAbs = 0;
  char cmd;
  while (in >> cmd) {
    // A move only places the pen, so the gap between two separate walls adds no length.
    if (cmd == 'M') {
      in >> x >> y;
    } else if (cmd == 'L') {
      double nx, ny;
      in >> nx >> ny;
      len += std::hypot(nx - x, ny - y);
      x = nx;
      y = ny;
    } else if (cmd == 'A') {
      double rx, ry, rot, large, sweep, nx, ny;
      in >> rx >> ry >> rot >> large >> sweep >> nx >> ny;
      EXPECT_EQ(sweep, 1);  // always clockwise
      // The angle comes from the dot product of the two end points, which holds only for arcs
      // centred on the origin with both ends at radius rx. Rounding can push the quotient just
      // past 1, where acos returns NaN, hence the clamp.
      const double c = std::clamp((x * nx + y * ny) / (rx * rx), -1.0, 1.0);
      double a = std::acos(c);
      // acos gives the shorter way round. With the large flag set the arc is the rest of the
      // circle: ends a quarter turn apart give 3/2 pi instead of 1/2 pi.
      if (large != 0) a = 2 * M_PI - a;
      len += rx * a;
      x = nx;
      y = ny;
    } else {
      ADD_FAILURE() << "unexpected path command " << cmd;
      return len;
    }
    // Only the end point of each command is taken into account, not the bulge of an arc between
    // its ends.
    maxAbs = std::max({maxAbs, std::fabs(x), std::fabs(y)});
  }
  return len;
}

bool standing(const Level& l, int cell, Wall side) {
  // A negative index means that no passage exists on that side, as at the board's edge, so the
  // wall there can never be opened. The test must come first, because the index is used on the
  // open list.
  const int p = l.board->PassageThrough(cell, side);
  return p < 0 || !l.maze.open[p];
}

// Length of every standing wall, counted cell by cell from the maze itself.
double expectedWallLength(const Level& l) {
  const BoardShape& b = *l.board;
  double total = 0;
  switch (b.kind()) {
    case MazeKind::Grid:
      for (int c = 0; c < b.cellCount(); ++c) {
        // Each cell answers for its top and right wall only, so a wall between two cells is
        // counted once; the first column and row add the edges left over. A fully closed 2 by 2
        // board gives 4 * 2 + 2 + 2 = 12 unit walls.
        total += standing(l, c, Wall::T) + standing(l, c, Wall::R);
        if (b.cell(c).x == 1) total += 1;  // left edge
        if (b.cell(c).y == 1) total += 1;  // bottom edge
      }
      break;
    case MazeKind::Hex: {
      const double upright = 0.766666, slant = std::hypot(2.0 / 3, 0.383333);
      for (int c = 0; c < b.cellCount(); ++c) {
        // The left and two upper edges belong to the cell itself. The other three are a
        // neighbour's left or upper edges, so they count here only where there is no passage and
        // thus no neighbour to count them.
        const struct {
          Wall s;
          double len;
          bool owned;
        } edges[] = {{Wall::L, upright, true},
                     {Wall::TL, slant, true},
                     {Wall::TR, slant, true},
                     {Wall::R, upright, b.PassageThrough(c, Wall::R) < 0},
                     {Wall::BR, slant, b.PassageThrough(c, Wall::BR) < 0},
                     {Wall::BL, slant, b.PassageThrough(c, Wall::BL) < 0}};
        for (const auto& e : edges)
          if (e.owned && standing(l, c, e.s)) total += e.len;
      }
      break;
    }
    case MazeKind::Circular:
      total += 0.6;                         // the closed centre's divide
      total += 2 * M_PI * 0.3 * b.sizeX();  // outer rim
      for (int c = 0; c < b.cellCount(); ++c) {
        const auto p = b.cell(c);
        // Ring 1 is covered by the divide added above, and its outer arc is counted as the inner
        // wall of ring 2.
        if (p.x < 2) continue;
        // A cell adds its inner arc and one radial side; its outer arc and other side fall to its
        // neighbours or to the rim. In ring 4, with sectors of 45 degrees, the arc is 0.3 * 3 * pi
        // / 4, about 0.71.
        if (standing(l, c, Wall::B))
          total += 0.3 * (p.x - 1) * BoardShape::SectorWidth(p.x) * M_PI / 180;
        if (standing(l, c, Wall::L)) total += 0.3;
      }
      break;
  }
  return total;
}

}  // namespace

TEST(LevelJson, ShapeOfEachKind) {
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    const Level& l = sample(kind);
    const std::string text = levelJson(l);
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    EXPECT_EQ(text.back(), '\n');
    const json j = json::parse(text);
    ASSERT_EQ(j.at("levels").size(), 1u);
    const json& lv = j["levels"][0];
    EXPECT_EQ(lv.at("size").at("x"), l.board->sizeX());
    EXPECT_EQ(lv.at("size").at("y"), l.board->sizeY());
    const json& c = lv.at("collapse");
    if (kind == MazeKind::Circular) {
      EXPECT_FALSE(lv.contains("targetSec"));
      EXPECT_EQ(c.size(), 4u);
      EXPECT_TRUE(lv.at("playerPos").contains("radius"));
      // The parser reads 45 as an integer and 45.0 as a float, so the angle has to be written with
      // a fraction even when it is whole.
      EXPECT_TRUE(lv.at("playerPos").at("angle").is_number_float());
    } else {
      EXPECT_EQ(lv.at("targetSec"), targetSeconds(kind, 120));
      EXPECT_EQ(c.size(), 8u) << "rectangular and hexagonal files carry all eight lists";
      EXPECT_TRUE(lv.at("playerPos").contains("x"));
    }
    // Each open passage is listed on both cells (none on a branch ring's top).
    std::size_t entries = 0;
    for (auto& [key, arr] : c.items()) entries += arr.size();
    std::size_t expected = 0;
    // Closed passages add nothing. An open one counts twice, or once when its cell a does not list
    // it, so a passage missing from one side's list changes the sum.
    for (std::size_t p = 0; p < l.board->passages().size(); ++p)
      if (l.maze.open[p]) expected += l.board->passages()[p].listedByA ? 2 : 1;
    EXPECT_EQ(entries, expected) << CategoryOf(kind);
    if (kind == MazeKind::Grid) {
      // The list must be present as well as empty: at() throws on a missing key.
      EXPECT_TRUE(c.at("top_left").empty());
    }
    if (kind == MazeKind::Hex) {
      EXPECT_TRUE(c.at("top").empty());
      EXPECT_TRUE(c.at("bottom").empty());
    }
  }
}

TEST(BoardPicture, DrawsExactlyTheStandingWallsCentredOnTheOrigin) {
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    const Level& l = sample(kind);
    const std::string svg = boardSvg(*l.board, l.maze);
    SCOPED_TRACE(CategoryOf(kind));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // The three are the opening svg tag, the path and the closing svg tag.
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '<'), 3) << "one path for all walls";
    std::istringstream vb(attr(svg, "viewBox"));
    double x0, y0, w, h;
    vb >> x0 >> y0 >> w >> h;
    EXPECT_NEAR(x0, -w / 2, 1e-3);
    EXPECT_NEAR(y0, -h / 2, 1e-3);
    double maxAbs = 0;
    const double len = pathLength(attr(svg, "d"), maxAbs);
    // The tolerance grows with the drawing to absorb rounded coordinates: 300 units of wall may
    // differ by 0.6.
    EXPECT_NEAR(len, expectedWallLength(l), 0.002 * len);
    EXPECT_LE(maxAbs, std::max(w, h) / 2);
    // Board extent in world units.
    if (kind == MazeKind::Grid) {
      EXPECT_NEAR(w, l.board->sizeX() + 0.24, 1e-3);
    }
    if (kind == MazeKind::Circular) {
      // Rings are 0.3 wide and lie on both sides of the centre, so 12 rings give 7.2 plus 0.1 of
      // margin.
      EXPECT_NEAR(w, 0.6 * l.board->sizeX() + 0.1, 1e-3);
    }
  }
}

TEST(FirstRunSave, HoldsAFreshStart) {
  const json g = json::parse(firstRunSave());
  for (const char* k : {"grid", "hex", "circular"}) {
    const json& s = g.at("stages").at(k);
    EXPECT_TRUE(s.at("completed_stage").empty());
    EXPECT_EQ(s.at("total_stage_count"), 200);
  }
  EXPECT_EQ(g.at("isRated"), "no");
  EXPECT_EQ(g.at("coin"), 100);  // one hint
  EXPECT_EQ(g.at("settings").at("sound"), true);
  EXPECT_EQ(g.at("settings").at("bgm"), true);
  EXPECT_EQ(g.at("settings").at("line_color"), 0);
  EXPECT_EQ(g.at("settings").at("character"), 0);
  EXPECT_EQ(g.at("isShowHowToPlay"), false);

  // The game's own reader takes it as a fresh start.
  const std::string text = firstRunSave();
  std::string error;
  const auto data = GameDataType::GameData::FromJson(text, &error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->Coin, kStartingCoins);
  EXPECT_EQ(data->IsRated, std::optional<std::string>("no"));
  EXPECT_EQ(data->Stages.size(), 3u);
  const TempFolder tmp("tm-levels");
  const std::string path = (tmp / "first_run_game.json").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the checker opens it. The second write below relies on the same, and replaces the whole
  // content.
  std::ofstream(path) << text;
  EXPECT_TRUE(checkFirstRunSave(path).empty());
  std::ofstream(path)
      << R"({"stages":{"grid":{"completed_stage":{"3":{"time":1,"score":3}},"total_stage_count":200}},"isRated":"done"})";
  // A cleared level, two kinds missing, the rating answered, no settings.
  EXPECT_EQ(checkFirstRunSave(path).size(), 5u);
}
