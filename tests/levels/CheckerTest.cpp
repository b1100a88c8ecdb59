// The checker finds each kind of fault in a level and names where it is;
// the generated levels pass it.
#include <gtest/gtest.h>

#include <functional>

#include "levels/lib/Checker.h"
#include "levels/lib/Generator.h"
#include "levels/lib/Schedule.h"

using namespace levels;

namespace {

const std::vector<Level>& kindLevels(Kind kind) {
  static const Generator gen(kDefaultSeed);
  static std::vector<Level> cache[3] = {gen.makeKind(Kind::Grid), gen.makeKind(Kind::Hex),
                                        gen.makeKind(Kind::Circular)};
  return cache[static_cast<int>(kind)];
}

std::vector<ListedPos>& list(Listing& l, Side s) {
  return *l.lists[static_cast<int>(s)];
}

std::string joined(const std::vector<Problem>& ps) {
  std::string s;
  for (const auto& p : ps) s += p.file + ": " + p.where + ": " + p.what + "\n";
  return s;
}

}  // namespace

TEST(Checker, GeneratedLevelsAreSound) {
  for (Kind kind : {Kind::Grid, Kind::Hex, Kind::Circular}) {
    std::vector<Problem> problems;
    std::vector<LevelReport> reports;
    std::vector<std::string> files;
    for (const auto& level : kindLevels(kind)) {
      files.push_back("level " + std::to_string(level.index));
      reports.push_back(checkLevel(listingOf(level), level.index, files.back(), problems));
      EXPECT_TRUE(reports.back().usable) << files.back();
    }
    checkCurve(reports, files, problems);
    EXPECT_TRUE(problems.empty()) << kindName(kind) << "\n" << joined(problems);
    // The last level's route fits a third of its time at 1.2 s a swipe.
    EXPECT_LE(reports.back().swipes * kSecondsPerSwipe, reports.back().targetSec / 3.0);
    EXPECT_GE(reports.front().swipes, 3);
    EXPECT_LE(reports.front().swipes, 6);
  }
}

struct Fault {
  const char* name;
  Kind kind;
  std::function<void(Listing&, const Level&)> breakIt;
  const char* expectWhat;
  const char* expectWhere = "";
};

class CheckerFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckerFaults, AreReportedWithTheirPlace) {
  const Fault& f = GetParam();
  const Level& level = kindLevels(f.kind)[50];
  Listing l = listingOf(level);
  f.breakIt(l, level);
  std::vector<Problem> problems;
  checkLevel(l, 50, "file.json", problems);
  bool found = false;
  for (const auto& p : problems)
    if (p.what.find(f.expectWhat) != std::string::npos &&
        p.where.find(f.expectWhere) != std::string::npos && p.file == "file.json")
      found = true;
  EXPECT_TRUE(found) << "wanted \"" << f.expectWhat << "\" at \"" << f.expectWhere << "\", got:\n"
                     << joined(problems);
}

namespace {

// Lists a closed interior passage of the level on both of its cells.
void addLoop(Listing& l, const Level& level) {
  const Board& b = *level.board;
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    const auto& ps = b.passages()[p];
    if (level.maze.open[p] || ps.sideA == Side::None || !b.playable(ps.a)) continue;
    auto pos = [&](int c) {
      return b.kind() == Kind::Circular ? ListedPos{double(b.cell(c).x), b.angleOf(c)}
                                        : ListedPos{double(b.cell(c).x), double(b.cell(c).y)};
    };
    list(l, ps.sideA).push_back(pos(ps.a));
    list(l, ps.sideB).push_back(pos(ps.b));
    return;
  }
}

// Removes an open passage from both cells' listings.
void cutPassage(Listing& l, const Level& level) {
  const Board& b = *level.board;
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    const auto& ps = b.passages()[p];
    if (!level.maze.open[p] || ps.sideA != Side::Right) continue;
    auto drop = [&](Side s, int c) {
      auto& v = list(l, s);
      const double a = b.cell(c).x, bb = b.kind() == Kind::Circular ? b.angleOf(c) : b.cell(c).y;
      std::erase_if(v, [&](const ListedPos& q) { return q.a == a && q.b == bb; });
    };
    drop(ps.sideA, ps.a);
    drop(ps.sideB, ps.b);
    return;
  }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, CheckerFaults,
                         ::
                             testing::
                                 Values(
                                     Fault{
                                         "OneSidedListing", Kind::Grid,
                                         [](Listing& l, const Level&) {
                                           list(l, Side::Right).erase(list(l, Side::Right).begin());
                                         },
                                         "does not list \"right\"", "left ("},
                                     Fault{"OffBoard", Kind::Grid,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Top).push_back({99, 1});
                                           },
                                           "names no cell", "top (99, 1)"},
                                     Fault{"OpensOutside", Kind::Grid,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Bottom).push_back({1, 1});
                                           },
                                           "outside of the board", "bottom (1, 1)"},
                                     Fault{"Loop", Kind::Grid, addLoop, "a loop closes"},
                                     Fault{"HexLoop", Kind::Hex, addLoop, "a loop closes"},
                                     Fault{"CircularLoop", Kind::Circular, addLoop,
                                           "a loop closes"},
                                     Fault{"Unreachable", Kind::Grid, cutPassage,
                                           "cannot be reached"},
                                     Fault{"HexUnreachable", Kind::Hex, cutPassage,
                                           "cannot be reached"},
                                     Fault{"Twice", Kind::Hex,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Left)
                                                 .push_back(list(l, Side::Left).front());
                                           },
                                           "listed twice"},
                                     Fault{"SameCell", Kind::Grid,
                                           [](Listing& l, const Level&) { l.target = l.player; },
                                           "same cell"},
                                     Fault{"TooClose", Kind::Grid,
                                           [](Listing& l, const Level& lv) {
                                             // A target right next to the start along the maze.
                                             std::vector<int> n;
                                             lv.maze.neighbours(lv.start, n);
                                             l.target = ListedPos{double(lv.board->cell(n[0]).x),
                                                                  double(lv.board->cell(n[0]).y)};
                                           },
                                           "cells apart"},
                                     Fault{"MissingList", Kind::Grid,
                                           [](Listing& l, const Level&) {
                                             l.lists[static_cast<int>(Side::Top)].reset();
                                           },
                                           "has no \"top\" list"},
                                     Fault{"HexMissingList", Kind::Hex,
                                           [](Listing& l, const Level&) {
                                             l.lists[static_cast<int>(Side::BottomRight)].reset();
                                           },
                                           "has no \"bottom_right\" list"},
                                     Fault{"WrongTargetSec", Kind::Grid,
                                           [](Listing& l, const Level&) { l.targetSec = 5; },
                                           "differs from the game's time target"},
                                     Fault{"NoLevels", Kind::Grid,
                                           [](Listing& l, const Level&) { l.levelCount = 0; },
                                           "holds no level"},
                                     Fault{"NoStart", Kind::Hex,
                                           [](Listing& l, const Level&) { l.player.reset(); },
                                           "no \"playerPos\""},
                                     Fault{"WiderThanTall", Kind::Grid,
                                           [](Listing& l, const Level&) {
                                             l.size = std::make_pair(l.size->second, l.size->first);
                                           },
                                           "wider than tall"},
                                     Fault{"HexEven", Kind::Hex,
                                           [](Listing& l, const Level&) {
                                             l.size = std::make_pair(8, 8);
                                           },
                                           "not a positive odd number"},
                                     Fault{"HexSizeY", Kind::Hex,
                                           [](Listing& l, const Level&) { l.size->second += 2; },
                                           "must equal \"x\""},
                                     Fault{"TooManyRings", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             l.size = std::make_pair(33, 33);
                                           },
                                           "3 to 32 rings"},
                                     Fault{"RingOneListed", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Right).push_back({1, 0});
                                           },
                                           "ring 1 is closed", "right (1, 0)"},
                                     Fault{"RingTwoBottom", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Bottom).push_back({2, 90});
                                           },
                                           "opens into the closed ring 1", "bottom (2, 90)"},
                                     Fault{
                                         "OutermostTop", Kind::Circular,
                                         [](Listing& l, const Level&) {
                                           list(l, Side::Top).push_back({double(l.size->first), 0});
                                         },
                                         "outermost ring opens outwards"},
                                     Fault{"BranchTop", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Top).push_back({4, 45});
                                           },
                                           "way out is the bottom wall of its outer cells",
                                           "top (4, 45)"},
                                     Fault{"BadAngle", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             list(l, Side::Left).push_back({5, 10});
                                           },
                                           "not a sector start", "left (5, 10)"},
                                     Fault{"StartInRingOne", Kind::Circular,
                                           [](Listing& l, const Level&) {
                                             l.player = ListedPos{1, 180};
                                           },
                                           "closed ring 1", "playerPos"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Checker, ScreenFraming) {
  std::string why;
  // Rectangular boards fit up to about 1.5 times taller than wide.
  EXPECT_TRUE(fitsScreen(Kind::Grid, 16, 24, why)) << why;
  EXPECT_TRUE(fitsScreen(Kind::Grid, 4, 6, why)) << why;
  EXPECT_TRUE(fitsScreen(Kind::Grid, 12, 12, why)) << why;
  EXPECT_FALSE(fitsScreen(Kind::Grid, 10, 16, why));
  EXPECT_NE(why.find("does not fit"), std::string::npos);
  // Hexagonal and circular framing scales with the size: all sizes fit.
  for (int n : {5, 15, 25, 41}) EXPECT_TRUE(fitsScreen(Kind::Hex, n, n, why)) << n << why;
  for (int n : {3, 20, 32}) EXPECT_TRUE(fitsScreen(Kind::Circular, n, n, why)) << n << why;
}

TEST(Checker, CurveRules) {
  auto rep = [](int i, int x, int y, int swipes) {
    LevelReport r;
    r.usable = true;
    r.index = i;
    r.sizeX = x;
    r.sizeY = y;
    r.swipes = swipes;
    return r;
  };
  const std::vector<std::string> files{"a", "b", "c"};
  std::vector<Problem> ps;
  checkCurve({rep(0, 4, 5, 3), rep(1, 4, 5, 3), rep(2, 4, 6, 5)}, files, ps);
  EXPECT_TRUE(ps.empty()) << joined(ps);
  checkCurve({rep(0, 4, 5, 3), rep(1, 4, 4, 4), rep(2, 4, 6, 2)}, files, ps);
  ASSERT_EQ(ps.size(), 2u) << joined(ps);
  EXPECT_EQ(ps[0].file, "b");
  EXPECT_NE(ps[0].what.find("smaller"), std::string::npos);
  EXPECT_EQ(ps[1].file, "c");
  EXPECT_NE(ps[1].what.find("fewer"), std::string::npos);
  ps.clear();
  checkCurve({rep(0, 5, 5, 12)}, {"a"}, ps);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_NE(ps[0].what.find("first level"), std::string::npos);
}

TEST(Schedule, TimeTargetsAreTheGames) {
  const struct {
    Kind kind;
    int index, seconds;
  } cases[] = {{Kind::Grid, 0, 18},      {Kind::Grid, 9, 18},        {Kind::Grid, 10, 25},
               {Kind::Grid, 20, 33},     {Kind::Grid, 50, 61},       {Kind::Grid, 100, 123},
               {Kind::Grid, 199, 284},   {Kind::Hex, 0, 19},         {Kind::Hex, 10, 27},
               {Kind::Hex, 100, 139},    {Kind::Hex, 199, 323},      {Kind::Circular, 0, 20},
               {Kind::Circular, 10, 29}, {Kind::Circular, 100, 155}, {Kind::Circular, 199, 362}};
  for (const auto& c : cases)
    EXPECT_EQ(targetSeconds(c.kind, c.index), c.seconds) << kindName(c.kind) << c.index;
}
