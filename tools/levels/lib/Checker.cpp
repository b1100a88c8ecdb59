/*
 * Checks a listed level against the rules of the game and rebuilds its maze from the listed walls.
 * Faults are added to a shared problem list, and checking goes on as long as the later steps still
 * have what they need: the fields first, then the size, the walls, the tree, the two ends and the
 * route. The report is marked usable only once the route can be walked, and the check across a run
 * of levels compares only such reports. The last function goes the other way and writes a
 * generated level as a listing.
 */
#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "LevelFiles.h"
#include "Routes.h"
#include "Schedule.h"

namespace levels {

namespace {

std::string fmtNum(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// "(3, 4)" or, on circular boards, "(5, 22.5)".
std::string posText(MazeKind, const ListedPos& p) {
  std::string s = "(";
  s += fmtNum(p.a);
  s += ", ";
  s += fmtNum(p.b);
  s += ")";
  return s;
}

// The cell a listed position names, or -1 (with the reason).
int cellAt(const BoardShape& b, const ListedPos& p, std::string& why) {
  // Numbers in a listing are doubles, so a fraction has to be refused before the cast would cut it
  // off and name another cell.
  if (p.a != std::floor(p.a)) {
    why = "position is not a whole cell";
    return -1;
  }
  const int x = static_cast<int>(p.a);
  if (b.kind() == MazeKind::Circular) {
    if (x < 1 || x > b.sizeX()) {
      why = "ring is not on the board";
      return -1;
    }
    const double w = BoardShape::SectorWidth(x);
    const double k = p.b / w;
    // The angle divided by the sector width must be a whole number, give or take 1e-4 of a sector,
    // which forgives rounded decimals in the file.
    if (p.b < 0 || p.b >= 360 || std::fabs(k - std::round(k)) > 1e-4) {
      why = "angle is not a sector start of ring " + std::to_string(x);
      return -1;
    }
    // An angle just under 360 can round up to the sector count, and the remainder brings it back
    // to 0. With 16 sectors of 22.5 degrees, 359.999 gives 15.99996, rounds to 16 and names sector
    // 0.
    return b.Find(x, static_cast<int>(std::lround(k)) % BoardShape::RingSectors(x));
  }
  if (p.b != std::floor(p.b)) {
    why = "position is not a whole cell";
    return -1;
  }
  const int c = b.Find(x, static_cast<int>(p.b));
  if (c < 0) why = "names no cell of the board";
  return c;
}

// Maps v from the range a..b onto lo..hi in a straight line. Values outside the range run past the
// ends, so the caller clamps.
double lerpRange(double v, double a, double b, double lo, double hi) {
  return lo + (v - a) / (b - a) * (hi - lo);
}

}  // namespace

// Tries 21 screen shapes, from 1.6 to 2.1666667 times as tall as wide, and stops at the first one
// the board does not fit. why is written only on failure.
bool fitsScreen(MazeKind kind, int sizeX, int sizeY, std::string& why) {
  double a = 0.96, bb = 1.1, width = sizeX, height = sizeY;
  if (kind == MazeKind::Hex) {
    a = 1.075;
    bb = 1.45;
    width = sizeX * 4.0 / 3.0;
    // The rows overlap: they lie 1.15 apart and the two outer ones add 0.766667 each. Size 5 is
    // 6.67 wide and 4 * 1.15 + 1.53 = 6.13 tall.
    height = (sizeX - 1) * 1.15 + 2 * 0.766667;
  } else if (kind == MazeKind::Circular) {
    a = 0.485;
    bb = 0.655;
    // Each ring adds 0.3 on both sides of the centre, so 10 rings measure 6.0 across.
    width = height = 0.6 * sizeX;
  }
  for (int i = 0; i <= 20; ++i) {
    const double ratio = 1.6 + (2.1666667 - 1.6) * i / 20.0;
    const double k = std::clamp(lerpRange(ratio, 1.6, 2.1666667, a, bb), a, bb);
    // The view grows with sizeX alone, so a tall grid board fails on its height. A 10-column grid
    // at ratio 1.6 has k = 0.96, which gives a view 19.2 high and 12 wide before the bars are
    // taken off.
    const double visibleH = 2 * k * sizeX, visibleW = visibleH / ratio;
    const double usableH = visibleH * (1 - kBarsShare);
    // The 0.1 percent of slack keeps rounding from failing a board that fits exactly.
    if (width > visibleW * 1.001 || height > usableH * 1.001) {
      char buf[160];
      std::snprintf(buf, sizeof buf,
                    "board %.2f x %.2f does not fit the %.2f x %.2f view between the bars of a "
                    "%.2f screen",
                    width, height, visibleW, usableH, ratio);
      why = buf;
      return false;
    }
  }
  return true;
}

// Problems go to the caller's list and the figures to the report. An early return hands back the
// figures gathered so far, with usable still false. A usable level can still have problems, such
// as a wall listed by one side only.
LevelReport checkLevel(const Listing& l, int index, const std::string& file,
                       std::vector<Problem>& problems) {
  LevelReport rep;
  rep.index = index;
  rep.targetSec = targetSeconds(l.kind, index);
  auto fail = [&](const std::string& where, const std::string& what) {
    problems.push_back({file, where, what});
  };

  if (l.levelCount == 0) {
    fail("", "\"levels\" holds no level");
    return rep;
  }
  if (l.levelCount > 1)
    fail("", "\"levels\" holds " + std::to_string(l.levelCount) +
                 " levels; the game reads only the first");
  if (!l.size) fail("", "no \"size\"");
  if (!l.player) fail("", "no \"playerPos\"");
  if (!l.target) fail("", "no \"targetPos\"");
  if (!l.hasCollapse) fail("", "no \"collapse\"");
  bool listsOk = true;
  for (const Wall side : kFileWalls) {
    const int s = static_cast<int>(side);
    if (KindHasWall(l.kind, side) && l.hasCollapse && !l.lists[s]) {
      fail("", std::string("\"collapse\" has no \"") + WallKey(side) + "\" list");
      listsOk = false;
    }
  }
  if (l.kind != MazeKind::Circular) {
    if (!l.targetSec)
      fail("", "no \"targetSec\"");
    else if (*l.targetSec != rep.targetSec)
      fail("", "\"targetSec\" " + std::to_string(*l.targetSec) +
                   " differs from the game's time target " + std::to_string(rep.targetSec));
  }
  if (!l.gameSays.empty()) fail("", std::string("the game cannot play it: ") + l.gameSays);
  // The optionals are read without a test from here on, so a missing one ends the check after all
  // the missing fields have been named.
  if (!l.size || !l.player || !l.target || !l.hasCollapse || !listsOk) return rep;

  // Size rules.
  const int sx = l.size->first, sy = l.size->second;
  rep.sizeX = sx;
  rep.sizeY = sy;
  std::string why;
  bool sizeOk = true;
  switch (l.kind) {
    case MazeKind::Grid:
      if (sx < 4 || sy < 4) {
        fail("", "size below 4 x 4 (the builder would widen it)");
        // Only sizes the steps below cannot work with end the check. A board wider than tall is
        // reported and still checked to the end.
        sizeOk = false;
      } else if (sy < sx) {
        fail("", "board is wider than tall");
      }
      break;
    case MazeKind::Hex:
      if (sx < 1 || sx % 2 == 0) {
        fail("", "hexagonal size " + std::to_string(sx) + " is not a positive odd number");
        sizeOk = false;
      }
      if (sy != sx) fail("", "size \"y\" must equal \"x\" on hexagonal boards");
      break;
    case MazeKind::Circular:
      if (sx < 3 || sx > kMaxRings) {
        fail("", "circular boards have 3 to " + std::to_string(kMaxRings) + " rings");
        sizeOk = false;
      }
      if (sy != sx) fail("", "size \"y\" must equal \"x\" on circular boards");
      break;
  }
  if (!sizeOk) return rep;
  if (!fitsScreen(l.kind, sx, sy, why)) fail("", why);

  const BoardShape board = shapeOf(l.kind, sx, sy);
  rep.cells = board.playableCount();

  // Listed walls: each names a cell and a wall that leads to a neighbour.
  std::vector<std::array<bool, kWallCount>> listed(board.cellCount());
  // One flag for each cell and wall: set when the file lists that wall of that cell.
  for (auto& a : listed) a.fill(false);
  for (const Wall side : kFileWalls) {
    const int s = static_cast<int>(side);
    if (!KindHasWall(l.kind, side) || !l.lists[s]) continue;
    for (const auto& p : *l.lists[s]) {
      const std::string where = std::string(WallKey(side)) + " " + posText(l.kind, p);
      const int c = cellAt(board, p, why);
      if (c < 0) {
        fail(where, why);
        continue;
      }
      if (listed[c][s]) {
        fail(where, "listed twice");
        continue;
      }
      // Set before the checks below, so a wall listed again is reported as a duplicate even when
      // the first entry was itself refused.
      listed[c][s] = true;
      if (!board.playable(c)) {
        fail(where, "ring 1 is closed and never part of the maze");
        continue;
      }
      // A wall with a passage behind it is in order. The rest of the loop only finds the fitting
      // message.
      if (board.PassageThrough(c, side) >= 0) continue;
      if (l.kind == MazeKind::Circular) {
        const int ring = board.cell(c).x;
        if (side == Wall::B && ring == 2)
          fail(where, "opens into the closed ring 1");
        else if (side == Wall::T && ring == board.sizeX())
          fail(where, "the outermost ring opens outwards");
        else if (side == Wall::T)
          fail(where,
               "a branch-ring cell's way out is the bottom wall of its outer cells, not its own "
               "top");
        else
          fail(where, "opens onto nothing");
      } else {
        fail(where, "opens onto the outside of the board");
      }
    }
  }

  // Both cells of a passage list their facing walls.
  MazeLayout maze(board);
  for (std::size_t p = 0; p < board.passages().size(); ++p) {
    const auto& ps = board.passages()[p];
    const bool lb = listed[ps.b][static_cast<int>(ps.wallB)];
    // Some passages are listed from the outer cell alone, as between a branch ring and the ring
    // around it, so that one entry decides.
    if (!ps.listedByA) {
      maze.open[p] = lb;
      continue;
    }
    const bool la = listed[ps.a][static_cast<int>(ps.wallA)];
    if (la && lb)
      maze.open[p] = 1;
    else if (la != lb) {
      // The message is placed at the cell that does list its wall. The passage stays shut, so the
      // cells behind it may be reported as unreachable too.
      const int on = la ? ps.a : ps.b, off = la ? ps.b : ps.a;
      const Wall sOn = la ? ps.wallA : ps.wallB, sOff = la ? ps.wallB : ps.wallA;
      fail(std::string(WallKey(sOn)) + " " + posText(board, on),
           std::string("open here but ") + posText(board, off) + " does not list \"" +
               WallKey(sOff) + "\"");
    }
  }

  // A perfect maze: connected, no loops.
  std::vector<int> parent(board.cellCount());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  bool perfect = true;
  for (std::size_t p = 0; p < board.passages().size(); ++p) {
    if (!maze.open[p]) continue;
    const auto& ps = board.passages()[p];
    const int ra = root(ps.a), rb = root(ps.b);
    // The ends were already joined by passages taken earlier, so this one closes a loop. It is
    // reported once for each such passage.
    if (ra == rb) {
      fail(posText(board, ps.a), "a loop closes between " + posText(board, ps.a) + " and " +
                                     posText(board, ps.b) + ": two routes join them");
      perfect = false;
    } else {
      parent[ra] = rb;
    }
  }

  std::string startWhy, targetWhy;
  const int start = cellAt(board, *l.player, startWhy);
  const int target = cellAt(board, *l.target, targetWhy);
  bool endsOk = true;
  if (start < 0) {
    fail("playerPos " + posText(l.kind, *l.player), startWhy);
    endsOk = false;
  } else if (!board.playable(start)) {
    fail("playerPos " + posText(l.kind, *l.player), "the start is in the closed ring 1");
    endsOk = false;
  }
  if (target < 0) {
    fail("targetPos " + posText(l.kind, *l.target), targetWhy);
    endsOk = false;
  } else if (!board.playable(target)) {
    fail("targetPos " + posText(l.kind, *l.target), "the target is in the closed ring 1");
    endsOk = false;
  }
  if (endsOk && start == target) {
    fail("playerPos " + posText(l.kind, *l.player), "start and target are the same cell");
    endsOk = false;
  }

  // Every playable cell reachable (from the start, or from any cell).
  const int from = endsOk ? start : [&] {
    // Without a usable start, any playable cell will do: in a connected maze the search reaches
    // all the others from it.
    for (int c = 0; c < board.cellCount(); ++c)
      if (board.playable(c)) return c;
    return 0;
  }();
  const auto dist = distancesFrom(maze, from);
  int unreachable = 0;
  std::string firstLost;
  for (int c = 0; c < board.cellCount(); ++c)
    if (board.playable(c) && dist[c] < 0) {
      // All lost cells make one problem, placed at the first of them, so a cut-off region does not
      // flood the list.
      if (unreachable++ == 0) firstLost = posText(board, c);
    }
  if (unreachable > 0) {
    fail(firstLost, std::to_string(unreachable) + " playable cell" + (unreachable > 1 ? "s" : "") +
                        " cannot be reached" + (endsOk ? " from the start" : ""));
    perfect = false;
  }
  if (!endsOk || !perfect) return rep;

  // Start and target far apart along the maze.
  const int far = static_cast<int>(std::max_element(dist.begin(), dist.end()) - dist.begin());
  // In a tree, the cell farthest from any cell is one end of a longest route, so a second search
  // from there gives its length. This holds only without loops, which is why an imperfect maze has
  // already returned.
  const auto dfar = distancesFrom(maze, far);
  const int longest = *std::max_element(dfar.begin(), dfar.end());
  if (dist[target] < kMinSpreadShare * longest)
    fail("targetPos " + posText(board, target),
         "start and target are " + std::to_string(dist[target]) +
             " cells apart; the longest route is " + std::to_string(longest) + " cells");

  // The route as the token swipes it.
  const RouteWalk walk = walkRoute(maze, start, target);
  if (!walk.ok) {
    fail("targetPos " + posText(board, target), walk.problem);
    return rep;
  }
  rep.usable = true;
  rep.routeCells = walk.cells;
  rep.swipes = walk.swipes;
  for (int c = 0; c < board.cellCount(); ++c) {
    if (!board.playable(c)) continue;
    const int d = maze.degree(c);
    // Comparisons add 0 or 1: one open passage makes a dead end, three or more a branch.
    rep.deadEnds += d == 1;
    rep.branchCells += d >= 3;
  }
  rep.picture = boardSvg(board, maze);
  // Three stars allow a third of the time target: with a target of 90 seconds, the swipes may take
  // 30.
  const double needed = walk.swipes * kSecondsPerSwipe, budget = rep.targetSec / 3.0;
  if (needed > budget + 1e-9) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d swipes take %.1f s, more than the %.1f s of three stars",
                  walk.swipes, needed, budget);
    fail("", buf);
  }
  return rep;
}

// reps and files run in parallel: files[i] names the file of reps[i].
void checkCurve(const std::vector<LevelReport>& reps, const std::vector<std::string>& files,
                std::vector<Problem>& problems) {
  const LevelReport* prev = nullptr;
  for (std::size_t i = 0; i < reps.size(); ++i) {
    const auto& r = reps[i];
    // An unusable level has no route figures, so the next usable one is compared with the last
    // usable one before it.
    if (!r.usable) continue;
    if (prev) {
      if (r.sizeX < prev->sizeX || r.sizeY < prev->sizeY)
        problems.push_back(
            {files[i], "", "board is smaller than level " + std::to_string(prev->index) + "'s"});
      if (r.swipes < prev->swipes)
        problems.push_back({files[i], "",
                            "route takes " + std::to_string(r.swipes) + " swipes, fewer than the " +
                                std::to_string(prev->swipes) + " of level " +
                                std::to_string(prev->index)});
    }
    // The level just seen becomes the measure even if it fell back. With 10, 8 and 9 swipes only
    // the 8 is reported, as 9 is compared with 8.
    prev = &r;
  }
  // The rule for the opening level applies only if the run starts at index 0, so a check of later
  // levels alone skips it.
  if (!reps.empty() && reps.front().usable && reps.front().index == 0 &&
      (reps.front().swipes < kFirstLevelSwipes.first ||
       reps.front().swipes > kFirstLevelSwipes.second))
    problems.push_back({files.front(), "",
                        "the first level should take " + std::to_string(kFirstLevelSwipes.first) +
                            " to " + std::to_string(kFirstLevelSwipes.second) + " swipes, not " +
                            std::to_string(reps.front().swipes)});
}

}  // namespace levels

#include "Generator.h"

namespace levels {
Listing listingOf(const Level& level) {
  const BoardShape& b = *level.board;
  Listing l;
  l.kind = b.kind();
  l.levelCount = 1;
  l.size = std::make_pair(b.sizeX(), b.sizeY());
  // Circular cells are written with their start angle in degrees, the form cellAt turns back into
  // a sector number.
  auto pos = [&](int c) {
    const auto cp = b.cell(c);
    return b.kind() == MazeKind::Circular ? ListedPos{double(cp.x), angleOf(b, c)}
                                          : ListedPos{double(cp.x), double(cp.y)};
  };
  l.player = pos(level.start);
  l.target = pos(level.target);
  l.hasCollapse = true;
  // Circular listings carry no time target, and checkLevel does not ask them for one.
  if (b.kind() != MazeKind::Circular) l.targetSec = level.targetSec;
  for (const Wall side : kFileWalls)
    if (KindHasWall(b.kind(), side)) l.lists[static_cast<int>(side)].emplace();
  // Each open passage is written from its b side, and from its a side too where that cell lists
  // it. checkLevel expects the same pairs when it reads the walls back. The lists were created
  // above even if they stay empty, because a missing list counts as a problem and push_back needs
  // one to exist.
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    if (!level.maze.open[p]) continue;
    const auto& ps = b.passages()[p];
    if (ps.listedByA) l.lists[static_cast<int>(ps.wallA)]->push_back(pos(ps.a));
    l.lists[static_cast<int>(ps.wallB)]->push_back(pos(ps.b));
  }
  return l;
}
}  // namespace levels
