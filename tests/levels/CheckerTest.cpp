// The checker finds each kind of fault in a level and names where it is;
// the generated levels pass it.
#include <gtest/gtest.h>

#include <functional>

#include "levels/lib/Checker.h"
#include "levels/lib/Generator.h"
#include "levels/lib/Schedule.h"

using namespace levels;

namespace {

// The first call generates the levels of all three kinds, and later calls reuse them, since
// generation is too much work to repeat for each parameterised case. The returned reference stays
// valid for the whole run because the cache is a function static.
const std::vector<Level>& kindLevels(MazeKind kind) {
  static const Generator gen(kDefaultSeed);
  // The order of the initialisers must match the numeric values of MazeKind, because the enum
  // value is used directly as the index below. Reordering either one would hand a test the levels
  // of another kind.
  static std::vector<Level> cache[3] = {gen.makeKind(MazeKind::Grid), gen.makeKind(MazeKind::Hex),
                                        gen.makeKind(MazeKind::Circular)};
  return cache[static_cast<int>(kind)];
}

// Gives write access to the positions listed for one wall. The list must be present: after a fault
// has reset it, there is nothing here to dereference.
std::vector<ListedPos>& list(Listing& l, Wall s) {
  return *l.lists[static_cast<int>(s)];
}

// Puts each problem on its own line as file, place and text, so that a failed expectation shows
// everything the checker reported.
std::string joined(const std::vector<Problem>& ps) {
  std::string s;
  for (const auto& p : ps) s += p.file + ": " + p.where + ": " + p.what + "\n";
  return s;
}

}  // namespace

// Runs each kind's levels through checkLevel one by one, then through checkCurve as a sequence.
// Problems from both stages gather in one vector, so a single expectation covers them and prints
// them together.
TEST(Checker, GeneratedLevelsAreSound) {
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    std::vector<Problem> problems;
    std::vector<LevelReport> reports;
    std::vector<std::string> files;
    for (const auto& level : kindLevels(kind)) {
      // The name goes in before the check so that files.back() can label both this level's
      // problems and a failed usable expectation.
      files.push_back("level " + std::to_string(level.index));
      reports.push_back(checkLevel(listingOf(level), level.index, files.back(), problems));
      EXPECT_TRUE(reports.back().usable) << files.back();
    }
    // The curve rules compare a level with the one before it, so the reports must stay in level
    // order, and files[i] must name the level of reports[i].
    checkCurve(reports, files, problems);
    EXPECT_TRUE(problems.empty()) << CategoryOf(kind) << "\n" << joined(problems);
    // The last level's route fits a third of its time at 1.2 s a swipe.
    EXPECT_LE(reports.back().swipes * kSecondsPerSwipe, reports.back().targetSec / 3.0);
    // The opening level must take between 3 and 6 swipes. CurveRules below shows the checker
    // objecting to a first level that takes 12.
    EXPECT_GE(reports.front().swipes, 3);
    EXPECT_LE(reports.front().swipes, 6);
  }
}

// One way to spoil a valid level, with the words the checker must then use. breakIt changes the
// listing and gets the level itself as well, for faults that need the board or the maze to pick a
// cell.
struct Fault {
  const char* name;
  MazeKind kind;
  std::function<void(Listing&, const Level&)> breakIt;
  const char* expectWhat;
  // Has a default so that a case can leave out the place when only the kind of fault matters.
  const char* expectWhere = "";
};

class CheckerFaults : public ::testing::TestWithParam<Fault> {};

// Each case starts from a new listing of a valid level, applies its one fault and looks for the
// matching problem. The cached level is shared between cases and is const, so a fault can alter
// only the listing.
TEST_P(CheckerFaults, AreReportedWithTheirPlace) {
  const Fault& f = GetParam();
  // The subscript and the index passed to checkLevel must both be 50, because the expected time
  // depends on the index: 61 seconds for grid level 50. A mismatch would add a time problem to the
  // cases.
  const Level& level = kindLevels(f.kind)[50];
  Listing l = listingOf(level);
  f.breakIt(l, level);
  std::vector<Problem> problems;
  checkLevel(l, 50, "file.json", problems);
  // One problem has to match in text, place and file at once. Further problems are accepted, since
  // a single fault may break several rules.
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
  // The valid maze already joins its playable cells without a loop, so opening any one closed
  // passage between two of them must close a loop. If no passage qualified, the listing would stay
  // as it was and the test would fail for lack of a report.
  const BoardShape& b = *level.board;
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    const auto& ps = b.passages()[p];
    // Passages not listed by their A side are passed over: these are the ways out of a branch
    // ring, which are named only from the outer cell. Listing one on both sides would be a
    // different fault, the one in BranchTop.
    if (level.maze.open[p] || !ps.listedByA || !b.playable(ps.a)) continue;
    // Listings name a circular cell by ring and starting angle, not by its index in the ring. Cell
    // (5, 1) is therefore written as (5, 22.5), while grid and hex cells keep their x and y.
    auto pos = [&](int c) {
      return b.kind() == MazeKind::Circular ? ListedPos{double(b.cell(c).x), angleOf(b, c)}
                                            : ListedPos{double(b.cell(c).x), double(b.cell(c).y)};
    };
    // Both sides are listed so that the two cells agree. With one entry alone the checker would
    // have a one-sided listing to report.
    list(l, ps.wallA).push_back(pos(ps.a));
    list(l, ps.wallB).push_back(pos(ps.b));
    return;
  }
}

// Removes an open passage from both cells' listings.
void cutPassage(Listing& l, const Level& level) {
  // A maze without loops has one route between any two cells, so closing any open passage cuts
  // some cells off. Both entries are dropped, which keeps the listings consistent and leaves
  // unreachable cells as the fault.
  const BoardShape& b = *level.board;
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    const auto& ps = b.passages()[p];
    // Takes the first open passage that leads through its A cell's right wall, so the matching
    // entry is on the B cell's facing wall.
    if (!level.maze.open[p] || ps.wallA != Wall::R) continue;
    auto drop = [&](Wall s, int c) {
      auto& v = list(l, s);
      const double a = b.cell(c).x,
                   bb = b.kind() == MazeKind::Circular ? angleOf(b, c) : b.cell(c).y;
      // Exact comparison of doubles works here because whole coordinates and sector widths such as
      // 22.5 or 2.8125 are held without rounding.
      std::erase_if(v, [&](const ListedPos& q) { return q.a == a && q.b == bb; });
    };
    drop(ps.wallA, ps.a);
    drop(ps.wallB, ps.b);
    return;
  }
}

}  // namespace

// Each entry becomes a test of its own, named by its first field through the lambda at the end.
// GoogleTest needs these names to be unique and made of letters, digits and underscores. The
// second string is searched for within the problem's text, so rewording a checker message can
// require a change here.
INSTANTIATE_TEST_SUITE_P(Levels, CheckerFaults,
                         ::testing::
                             Values(Fault{"OneSidedListing", MazeKind::Grid,
                                          [](Listing& l, const Level&) {
                                            // The neighbour still lists its left wall, so the
                                            // problem is placed at that remaining "left" entry and
                                            // says that the other cell lacks "right".
                                            list(l, Wall::R).erase(list(l, Wall::R).begin());
                                          },
                                          "does not list \"right\"", "left ("},
                                    Fault{"OffBoard", MazeKind::Grid,
                                          [](Listing& l, const Level&) {
                                            list(l, Wall::T).push_back({99, 1});
                                          },
                                          "names no cell", "top (99, 1)"},
                                    Fault{"OpensOutside", MazeKind::Grid,
                                          [](Listing& l, const Level&) {
                                            // Grid cells count from 1 and from the bottom, so (1,
                                            // 1) is a corner cell and its bottom wall is the edge
                                            // of the board.
                                            list(l, Wall::B).push_back({1, 1});
                                          },
                                          "outside of the board", "bottom (1, 1)"},
                                    Fault{"Loop", MazeKind::Grid, addLoop, "a loop closes"},
                                    Fault{"HexLoop", MazeKind::Hex, addLoop, "a loop closes"},
                                    Fault{"CircularLoop", MazeKind::Circular, addLoop,
                                          "a loop closes"},
                                    Fault{"Unreachable", MazeKind::Grid, cutPassage,
                                          "cannot be reached"},
                                    Fault{"HexUnreachable", MazeKind::Hex, cutPassage,
                                          "cannot be reached"},
                                    Fault{"Twice", MazeKind::Hex,
                                          [](Listing& l, const Level&) {
                                            // The argument refers to an element of the same
                                            // vector; push_back handles this correctly even when
                                            // it has to reallocate.
                                            list(l, Wall::L).push_back(list(l, Wall::L).front());
                                          },
                                          "listed twice"},
                                    Fault{"SameCell", MazeKind::Grid,
                                          [](Listing& l, const Level&) { l.target = l.player; },
                                          "same cell"},
                                    Fault{"TooClose", MazeKind::Grid,
                                          [](Listing& l, const Level& lv) {
                                            // A target right next to the start along the maze.
                                            std::vector<int> n;
                                            // Neighbours are the cells reached through open
                                            // passages, so n[0] is one step from the start. The
                                            // start has at least one, as a valid level leaves no
                                            // playable cell cut off.
                                            lv.maze.neighbours(lv.start, n);
                                            l.target = ListedPos{double(lv.board->cell(n[0]).x),
                                                                 double(lv.board->cell(n[0]).y)};
                                          },
                                          "cells apart"},
                                    Fault{"MissingList", MazeKind::Grid,
                                          [](Listing& l, const Level&) {
                                            // Removes the list itself, which differs from leaving
                                            // it present but empty.
                                            l.lists[static_cast<int>(Wall::T)].reset();
                                          },
                                          "has no \"top\" list"},
                                    Fault{"HexMissingList", MazeKind::Hex,
                                          [](Listing& l, const Level&) {
                                            l.lists[static_cast<int>(Wall::BR)].reset();
                                          },
                                          "has no \"bottom_right\" list"},
                                    Fault{"WrongTargetSec", MazeKind::Grid,
                                          [](Listing& l, const Level&) { l.targetSec = 5; },
                                          "differs from the game's time target"},
                                    Fault{"NoLevels", MazeKind::Grid,
                                          [](Listing& l, const Level&) { l.levelCount = 0; },
                                          "holds no level"},
                                    Fault{"NoStart", MazeKind::Hex,
                                          [](Listing& l, const Level&) { l.player.reset(); },
                                          "no \"playerPos\""},
                                    Fault{"WiderThanTall", MazeKind::Grid,
                                          [](Listing& l, const Level&) {
                                            // This needs a level that is taller than wide. On a
                                            // square board the swap would change nothing and no
                                            // problem would appear.
                                            l.size = std::make_pair(l.size->second, l.size->first);
                                          },
                                          "wider than tall"},
                                    Fault{"HexEven", MazeKind::Hex,
                                          [](Listing& l, const Level&) {
                                            // Both sides are changed together, so the even size is
                                            // the fault and not a difference between x and y.
                                            l.size = std::make_pair(8, 8);
                                          },
                                          "not a positive odd number"},
                                    Fault{"HexSizeY", MazeKind::Hex,
                                          [](Listing& l, const Level&) { l.size->second += 2; },
                                          "must equal \"x\""},
                                    Fault{"TooManyRings", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // One ring more than the largest size allowed.
                                            l.size = std::make_pair(33, 33);
                                          },
                                          "3 to 32 rings"},
                                    Fault{"RingOneListed", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            list(l, Wall::R).push_back({1, 0});
                                          },
                                          "ring 1 is closed", "right (1, 0)"},
                                    Fault{"RingTwoBottom", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // Ring 2 has sectors 90 degrees wide, so (2, 90) names
                                            // a real cell and the fault lies in the wall, not in
                                            // the position.
                                            list(l, Wall::B).push_back({2, 90});
                                          },
                                          "opens into the closed ring 1", "bottom (2, 90)"},
                                    Fault{"OutermostTop", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // Angle 0 starts a sector in every ring, so this
                                            // position is valid whatever the level's ring count.
                                            list(l, Wall::T).push_back({double(l.size->first), 0});
                                          },
                                          "outermost ring opens outwards"},
                                    Fault{"BranchTop", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // Ring 4 is a branch ring: its sectors are 45 degrees
                                            // wide and those of ring 5 are 22.5, so two outer
                                            // cells lie over each inner one. The passages are
                                            // listed as their bottom walls, not as a top wall
                                            // here.
                                            list(l, Wall::T).push_back({4, 45});
                                          },
                                          "way out is the bottom wall of its outer cells",
                                          "top (4, 45)"},
                                    Fault{"BadAngle", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // Sectors of ring 5 start at multiples of 22.5
                                            // degrees, so 10 falls inside one.
                                            list(l, Wall::L).push_back({5, 10});
                                          },
                                          "not a sector start", "left (5, 10)"},
                                    Fault{"StartInRingOne", MazeKind::Circular,
                                          [](Listing& l, const Level&) {
                                            // Ring 1 consists of two halves starting at 0 and 180,
                                            // so the position exists and the closed ring is what
                                            // makes it wrong.
                                            l.player = ListedPos{1, 180};
                                          },
                                          "closed ring 1", "playerPos"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Checker, ScreenFraming) {
  std::string why;
  // Rectangular boards fit up to about 1.5 times taller than wide.
  EXPECT_TRUE(fitsScreen(MazeKind::Grid, 16, 24, why)) << why;
  EXPECT_TRUE(fitsScreen(MazeKind::Grid, 4, 6, why)) << why;
  EXPECT_TRUE(fitsScreen(MazeKind::Grid, 12, 12, why)) << why;
  // 16 / 10 is 1.6, just past the limit, while the boards of 16 by 24 and 4 by 6 above sit at
  // exactly 1.5.
  EXPECT_FALSE(fitsScreen(MazeKind::Grid, 10, 16, why));
  EXPECT_NE(why.find("does not fit"), std::string::npos);
  // Hexagonal and circular framing scales with the size: all sizes fit.
  for (int n : {5, 15, 25, 41}) EXPECT_TRUE(fitsScreen(MazeKind::Hex, n, n, why)) << n << why;
  for (int n : {3, 20, 32}) EXPECT_TRUE(fitsScreen(MazeKind::Circular, n, n, why)) << n << why;
}

TEST(Checker, CurveRules) {
  // Builds a report by hand so that the curve rules can be tested without generating or checking
  // any level.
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
  // Repeating the size and the swipe count of the level before is allowed: the first two reports
  // are equal in both.
  checkCurve({rep(0, 4, 5, 3), rep(1, 4, 5, 3), rep(2, 4, 6, 5)}, files, ps);
  EXPECT_TRUE(ps.empty()) << joined(ps);
  // Level b shrinks from 4 by 5 to 4 by 4 although its swipes rise, and level c grows but drops
  // from 4 swipes to 2. Each breaks one rule, which gives two problems in level order.
  checkCurve({rep(0, 4, 5, 3), rep(1, 4, 4, 4), rep(2, 4, 6, 2)}, files, ps);
  // Stops the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(ps.size(), 2u) << joined(ps);
  EXPECT_EQ(ps[0].file, "b");
  EXPECT_NE(ps[0].what.find("smaller"), std::string::npos);
  EXPECT_EQ(ps[1].file, "c");
  EXPECT_NE(ps[1].what.find("fewer"), std::string::npos);
  ps.clear();
  // With a single report there is no earlier level to compare with, so the one problem must come
  // from the rule for the first level.
  checkCurve({rep(0, 5, 5, 12)}, {"a"}, ps);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_NE(ps[0].what.find("first level"), std::string::npos);
}

// Checks the time for fixed indexes, counted from 0. Grid levels 0 and 9 both give 18 seconds and
// level 10 gives 25, which pins the step between them. At the same index hex gets more time than
// grid, and circular more than hex: 123, 139 and 155 seconds at 100.
TEST(Schedule, TimeTargetsAreTheGames) {
  const struct {
    MazeKind kind;
    int index, seconds;
  } cases[] = {
      {MazeKind::Grid, 0, 18},      {MazeKind::Grid, 9, 18},        {MazeKind::Grid, 10, 25},
      {MazeKind::Grid, 20, 33},     {MazeKind::Grid, 50, 61},       {MazeKind::Grid, 100, 123},
      {MazeKind::Grid, 199, 284},   {MazeKind::Hex, 0, 19},         {MazeKind::Hex, 10, 27},
      {MazeKind::Hex, 100, 139},    {MazeKind::Hex, 199, 323},      {MazeKind::Circular, 0, 20},
      {MazeKind::Circular, 10, 29}, {MazeKind::Circular, 100, 155}, {MazeKind::Circular, 199, 362}};
  for (const auto& c : cases)
    EXPECT_EQ(targetSeconds(c.kind, c.index), c.seconds) << CategoryOf(c.kind) << c.index;
}
