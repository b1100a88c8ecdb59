/*
 * Answers which cell lies where, which ways lead out of it, and how far a swipe carries the token.
 * The constructor indexes the cells by coordinates, and the neighbour functions compute a
 * neighbour's coordinates and pass them to Find, where -1 means no cell. OpenSides, Exits and the
 * runs combine those neighbours with the wall bits. Run hands over to StraightRun or CircularRun,
 * which follow a corridor cell by cell and record each step and the reason for stopping. Queries
 * change nothing in the model, so the index stays valid once it is built.
 */
#include "board/MazeModel.h"

#include <algorithm>
#include <cmath>

#include "board/MazeGeometry.h"

// Lets ring neighbours meet across the 0 mark: 0 - 45 becomes 315, and 315 + 45 becomes 0, the
// start angle Find has to match. At most one turn is added, and angles clearly above 360 are not
// reduced.
float WrapRingAngle(float a) {
  if (a < 0.0f) a += 360.0f;
  if (std::fabs(a - 360.0f) < 0.0001f) a = 0.0f;
  return a;
}

MazeModel::MazeModel(MazeType kind, int rows, std::vector<ModelCell> cells)
    : kind_(kind), rows_(rows), cells_(std::move(cells)) {
  BuildIndex();
}

// ---------------------------------------------------------------- lookup

namespace {
// The two index coordinates of a cell: (x, y), or (ring, sector number).
void KeyOf(MazeType kind, const ModelCell& c, int& a, int& b) {
  if (kind == MazeType::Circular) {
    a = c.radius;
    // Dividing the start angle by the ring's sector width numbers the sectors from 0; rounding
    // absorbs float error, so 89.9999 with a width of 45 still gives 2.
    b = static_cast<int>(std::lround(c.angle / MazeGeometry::IntersectionRadiusAngle(c.radius)));
  } else {
    a = c.x;
    b = c.y;
  }
}

// The comparison used by the scan in Find. A fractional y matches nothing on a rectangular board
// but is truncated on a hexagonal one, so 2.5 there means row 2.
bool SameCell(MazeType kind, const ModelCell& c, int x, float y) {
  switch (kind) {
    case MazeType::Grid:
      return c.x == x && static_cast<float>(c.y) == y;
    case MazeType::Hex:
      return c.x == x && c.y == static_cast<int>(y);
    case MazeType::Circular:
      return c.radius == x && std::fabs(c.angle - y) < 0.0001f;
  }
  return false;
}
}  // namespace

// Both offsets are checked before they are combined, since an overshoot would land in another row
// of the table: with spanB_ 3, offsets (0, 3) would give slot 3, which belongs to (1, 0). Leaves
// `at` untouched on failure.
bool MazeModel::Slot(int a, int b, size_t& at) const {
  const int i = a - minA_, j = b - minB_;
  if (i < 0 || j < 0 || i >= spanA_ || j >= spanB_) return false;
  at = static_cast<size_t>(i) * static_cast<size_t>(spanB_) + static_cast<size_t>(j);
  return true;
}

void MazeModel::BuildIndex() {
  index_.clear();
  indexed_ = false;
  if (cells_.empty()) return;
  int minA = 0, maxA = 0, minB = 0, maxB = 0;
  for (size_t i = 0; i < cells_.size(); ++i) {
    int a, b;
    KeyOf(kind_, cells_[i], a, b);
    // The first cell seeds the bounds; starting from 0 would stretch the box for boards whose
    // coordinates begin elsewhere.
    if (i == 0) {
      minA = maxA = a;
      minB = maxB = b;
    }
    minA = std::min(minA, a);
    maxA = std::max(maxA, a);
    minB = std::min(minB, b);
    maxB = std::max(maxB, b);
  }
  minA_ = minA;
  minB_ = minB;
  spanA_ = maxA - minA + 1;
  spanB_ = maxB - minB + 1;
  // Coordinates far apart are scanned rather than indexed.
  if (static_cast<int64_t>(spanA_) * spanB_ > 4 * static_cast<int64_t>(cells_.size()) + 1024)
    return;
  // Reached only when the box is small enough for the number of cells: 100 cells allow up to 4 *
  // 100 + 1024 = 1424 slots. On the early returns indexed_ stays false and Find scans the list.
  index_.assign(static_cast<size_t>(spanA_) * static_cast<size_t>(spanB_), -1);
  for (size_t i = 0; i < cells_.size(); ++i) {
    int a, b;
    KeyOf(kind_, cells_[i], a, b);
    size_t at;
    if (Slot(a, b, at) && index_[at] < 0) index_[at] = static_cast<int>(i);  // the first one
  }
  indexed_ = true;
}

int MazeModel::Find(int x, float y) const {
  if (!indexed_) {
    for (size_t i = 0; i < cells_.size(); ++i)
      if (SameCell(kind_, cells_[i], x, y)) return static_cast<int>(i);
    return -1;
  }
  int b;
  if (kind_ == MazeType::Circular) {
    b = static_cast<int>(std::lround(y / MazeGeometry::IntersectionRadiusAngle(x)));
  } else {
    b = static_cast<int>(y);
    // Casting drops the fraction, so a rectangular lookup at y 2.5 must fail here rather than find
    // row 2. Hexagonal lookups accept the truncated row, as SameCell does.
    if (kind_ == MazeType::Grid && static_cast<float>(b) != y) return -1;
  }
  size_t at;
  if (!Slot(x, b, at)) return -1;
  const int c = index_[at];
  // Rounding picks the nearest sector, not an exact one: with a width of 45, angle 50 gives sector
  // 1, which starts at 45. Comparing the real angle rejects it.
  if (c >= 0 && kind_ == MazeType::Circular && !SameCell(kind_, cell(c), x, y)) return -1;
  return c;
}

// ---------------------------------------------------------------- rectangular and hexagonal

bool MazeModel::WallOf(MazeType kind, Swipe move, Wall& wall) {
  // `wall` can be set even when the result is false, as for Up on a hexagonal board, and the
  // default case leaves it untouched. Callers must test the result before they use the wall.
  switch (move) {
    case Swipe::Left:
      wall = Wall::L;
      return kind != MazeType::Circular;
    case Swipe::Right:
      wall = Wall::R;
      return kind != MazeType::Circular;
    case Swipe::Up:
      wall = Wall::T;
      return kind == MazeType::Grid;
    case Swipe::Down:
      wall = Wall::B;
      return kind == MazeType::Grid;
    case Swipe::UpLeft:
      wall = Wall::TL;
      return kind == MazeType::Hex;
    case Swipe::UpRight:
      wall = Wall::TR;
      return kind == MazeType::Hex;
    case Swipe::DownLeft:
      wall = Wall::BL;
      return kind == MazeType::Hex;
    case Swipe::DownRight:
      wall = Wall::BR;
      return kind == MazeType::Hex;
    default:
      return false;
  }
}

bool MazeModel::HexNeighbour(int x, int y, int half, Swipe move, int& nx, int& ny) {
  Wall w;
  return WallOf(MazeType::Hex, move, w) && BoardCells::HexAcross(x, y, half, w, nx, ny);
}

const std::vector<Swipe>& MazeModel::Moves(MazeType kind) {
  static const std::vector<Swipe> grid = {Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right};
  static const std::vector<Swipe> hex = {Swipe::Left,    Swipe::Right,    Swipe::UpLeft,
                                         Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight};
  // Circular boards get an empty list because their ways out depend on the ring. The lists are
  // static, so the returned reference stays valid.
  static const std::vector<Swipe> none;
  switch (kind) {
    case MazeType::Grid:
      return grid;
    case MazeType::Hex:
      return hex;
    case MazeType::Circular:
      break;
  }
  return none;
}

int MazeModel::Across(int c, Swipe move) const {
  const ModelCell& from = cell(c);
  switch (kind_) {
    case MazeType::Grid:
      switch (move) {
        case Swipe::Up:
          return Find(from.x, static_cast<float>(from.y + 1));
        case Swipe::Down:
          return Find(from.x, static_cast<float>(from.y - 1));
        case Swipe::Left:
          return Find(from.x - 1, static_cast<float>(from.y));
        case Swipe::Right:
          return Find(from.x + 1, static_cast<float>(from.y));
        default:
          return -1;
      }
    case MazeType::Hex: {
      int nx, ny;
      // Half the row count is the index of the middle row, counted from 0: 5 rows give row 2.
      if (!HexNeighbour(from.x, from.y, rows_ / 2, move, nx, ny)) return -1;
      return Find(nx, static_cast<float>(ny));
    }
    case MazeType::Circular:
      break;
  }
  return -1;
}

// On circular boards a cell with its left and inner walls open and both outer ways open counts 3,
// not 4, because OutwardOpen merges the outer ways.
int MazeModel::OpenSides(int c) const {
  const ModelCell& x = cell(c);
  if (kind_ == MazeType::Circular)
    return x.Open(Wall::L) + x.Open(Wall::R) + x.Open(Wall::B) + (OutwardOpen(c) ? 1 : 0);
  int open = 0;
  Wall w;
  for (Swipe m : Moves(kind_))
    if (WallOf(kind_, m, w)) open += x.Open(w);
  return open;
}

void MazeModel::Exits(int c, std::vector<MazeExit>& out) const {
  out.clear();
  const ModelCell& x = cell(c);
  // Drops closed ways, ways that lead off the board and a neighbour lookup that comes back to the
  // cell itself.
  auto add = [&](bool open, int to, Swipe heading) {
    if (open && to >= 0 && to != c) out.push_back({to, heading});
  };
  switch (kind_) {
    case MazeType::Grid:
      add(x.Open(Wall::L), Across(c, Swipe::Left), Swipe::Left);
      add(x.Open(Wall::R), Across(c, Swipe::Right), Swipe::Right);
      add(x.Open(Wall::T), Across(c, Swipe::Up), Swipe::Up);
      add(x.Open(Wall::B), Across(c, Swipe::Down), Swipe::Down);
      break;
    case MazeType::Hex:
      for (Swipe m : {Swipe::Left, Swipe::Right, Swipe::UpLeft, Swipe::UpRight, Swipe::DownLeft,
                      Swipe::DownRight}) {
        // Just a starting value: WallOf sets the wall for each of these six moves on a hexagonal
        // board.
        Wall w = Wall::L;
        WallOf(kind_, m, w);
        add(x.Open(w), Across(c, m), m);
      }
      break;
    case MazeType::Circular:
      add(x.Open(Wall::L), RingNeighbour(c, false), Swipe::Left);
      add(x.Open(Wall::R), RingNeighbour(c, true), Swipe::Right);
      // Outwards: a branch ring leads to two outer cells, each through that
      // cell's inner arc; any other ring through its own outer arc.
      if (IsBranchRing(x.radius) || x.preCollapseWallT) {
        add(LeftOuterOpen(c), LeftOuter(c), Swipe::UpLeft);
        add(RightOuterOpen(c), RightOuter(c), Swipe::UpRight);
      } else {
        add(x.Open(Wall::T), LeftOuter(c), Swipe::Up);
      }
      // Inwards, never into the closed centre ring.
      add(x.radius > 2 && x.Open(Wall::B), Inner(c), Swipe::Down);
      break;
  }
}

// ---------------------------------------------------------------- circular

bool MazeModel::IsBranchRing(int radius) const {
  return MazeGeometry::IsBranchRing(radius, rows_);
}

// Angles grow clockwise, so clockwise adds a sector width. In a ring of two 180 degree cells both
// directions reach the same neighbour: from 0, 0 + 180 and 0 - 180 wrapped are both 180. Walls are
// not checked.
int MazeModel::RingNeighbour(int c, bool clockwise) const {
  const ModelCell& x = cell(c);
  return Find(x.radius, WrapRingAngle(clockwise ? x.angle + x.thetaUnit : x.angle - x.thetaUnit));
}

int MazeModel::LeftOuter(int c) const {
  const ModelCell& x = cell(c);
  return Find(x.radius + 1, x.angle);
}

// With start 90 and width 90, the outer cells of a branch ring start at 90 and 135; this looks up
// the one at 135.
int MazeModel::RightOuter(int c) const {
  const ModelCell& x = cell(c);
  return Find(x.radius + 1, x.angle + x.thetaUnit / 2.0f);
}

int MazeModel::Inner(int c) const {
  const ModelCell& x = cell(c);
  if (!IsBranchRing(x.radius - 1)) return Find(x.radius - 1, x.angle);
  // Two cells of this ring share one inner cell: the even one's start.
  const int k = static_cast<int>(std::floor(x.angle / x.thetaUnit));
  // With a width of 45, the cells at 90 (k = 2) and 135 (k = 3) both lead to the inner cell that
  // starts at 90.
  return Find(x.radius - 1, k % 2 == 0 ? x.angle : x.angle - x.thetaUnit);
}

// The wall between the rings is read from the outer cell's inner arc, not from this cell's own
// outer wall; a missing outer cell counts as closed.
bool MazeModel::LeftOuterOpen(int c) const {
  const int o = LeftOuter(c);
  return o >= 0 && cell(o).Open(Wall::B);
}

bool MazeModel::RightOuterOpen(int c) const {
  const int o = RightOuter(c);
  return o >= 0 && cell(o).Open(Wall::B);
}

// preCollapseWallT decides which side holds the wall: this cell's own outer arc, or the inner arcs
// of the outer cells, where one open arc is enough.
bool MazeModel::OutwardOpen(int c) const {
  if (!cell(c).preCollapseWallT) return cell(c).Open(Wall::T);
  return LeftOuterOpen(c) || RightOuterOpen(c);
}

bm::Vec2f MazeModel::MovePoint(int c) const {
  const ModelCell& x = cell(c);
  const auto centre = [&] {
    return MazeGeometry::CellMoveCenter(x.radius, x.angle, x.thetaUnit, x.radiusUnit);
  };
  const auto left = [&] {
    return MazeGeometry::CellMoveLeftCenter(x.radius, x.angle, x.thetaUnit, x.radiusUnit);
  };
  const auto right = [&] {
    return MazeGeometry::CellMoveRightCenter(x.radius, x.angle, x.thetaUnit, x.radiusUnit);
  };
  if (!IsBranchRing(x.radius)) return centre();
  const bool lo = LeftOuterOpen(c), ro = RightOuterOpen(c);
  if (lo && ro) return centre();
  // Rings 1 and 2 fall back to the middle when neither outer way is open; the rings further out
  // always choose a side from here on.
  if (x.radius <= 2) {
    if (lo) return left();
    if (ro) return right();
    return centre();
  }
  // Sectors whose start is a whole multiple of the sector width aim for the
  // left side unless only the right way is open; the others for the right.
  const float w = std::fmod(x.angle * 100.0f, std::floor(x.thetaUnit * 100.0f));
  // Both ways open was handled above, so `ro` here means that only the right one is. With a width
  // of 45, a start of 90 gives 9000 mod 4500 = 0 and aims left unless `ro` is set.
  if (w == 0.0f) return ro ? right() : left();
  return right();
}

bm::Vec2f MazeModel::MarkerPoint(int c) const {
  const ModelCell& x = cell(c);
  if (kind_ != MazeType::Circular) return x.position;
  // CellCenter differs from the CellMoveCenter of MovePoint in ring 1 only, where it gives the
  // board's centre.
  return MazeGeometry::CellCenter(x.radius, x.angle, x.thetaUnit, x.radiusUnit);
}

// ---------------------------------------------------------------- the run

MazeRun MazeModel::Run(int from, Swipe move, bm::Vec2f target) const {
  // A start cell outside the board gives the default run: not moved, no steps, end Shut.
  if (from < 0 || from >= size()) return {};
  return kind_ == MazeType::Circular ? CircularRun(from, move, target)
                                     : StraightRun(from, move, target);
}

namespace {
// Room made for a run's steps at its start: most runs end within a few
// cells, and growing the list one doubling at a time cost more than the run.
constexpr size_t kStepsAtOnce = 16;

bool AtPoint(bm::Vec2f p, bm::Vec2f target) {
  return bm::NearlyEqual(p.x, target.x) && bm::NearlyEqual(p.y, target.y);
}
}  // namespace

MazeRun MazeModel::StraightRun(int from, Swipe move, bm::Vec2f target) const {
  MazeRun run;
  Wall w;
  if (!WallOf(kind_, move, w) || !cell(from).Open(w)) return run;
  // Set before the neighbour is known: an open wall that leads off the board still gives a moved
  // run, with no steps and end OffBoard. CircularRun reports Shut in that case.
  run.moved = true;
  run.steps.reserve(kStepsAtOnce);
  run.heading = move;
  run.end = RunEnd::Limit;
  Swipe h = move;
  int next = Across(from, h);
  // The bound stops a run in a closed loop. `end` was preset to Limit, so it holds when no break
  // sets another reason.
  for (size_t k = 0; k < RunLimit(); ++k) {
    if (next < 0) {
      run.end = RunEnd::OffBoard;  // stay where the run got to
      break;
    }
    const int c = next;
    run.steps.push_back({c, h, cell(c).position, false});
    // Tested before the target, so a marker on a branch point ends the run as BranchPoint with
    // atTarget also set.
    if (OpenSides(c) >= 3) {
      run.steps.back().branchPoint = true;
      run.atTarget = AtPoint(cell(c).position, target);
      run.end = RunEnd::BranchPoint;
      break;
    }
    if (AtPoint(cell(c).position, target)) {
      run.atTarget = true;
      run.end = RunEnd::Target;
      break;
    }
    // The way on is the first open one other than the way in.
    const Swipe entry = OppositeSwipe(h);
    // The entry is the side facing back: a token heading Right came in by the Left wall. With
    // fewer than three open sides, at most one other way remains when the entry is open.
    Swipe on = Swipe::None;
    for (Swipe m : Moves(kind_))
      if (m != entry && WallOf(kind_, m, w) && cell(c).Open(w)) {
        on = m;
        break;
      }
    if (on == Swipe::None) {
      run.end = RunEnd::DeadEnd;
      break;
    }
    h = on;
    next = Across(c, h);
  }
  return run;
}

MazeRun MazeModel::CircularRun(int from, Swipe m, bm::Vec2f target) const {
  MazeRun run;
  const ModelCell& start = cell(from);
  const int r = start.radius;
  const bool branch = IsBranchRing(r);

  // The first move.
  int next = -1;
  Swipe h = Swipe::None;
  switch (m) {
    case Swipe::Left:
      if (start.Open(Wall::L)) {
        next = RingNeighbour(from, false);
        h = Swipe::Left;
      }
      break;
    case Swipe::Right:
      if (start.Open(Wall::R)) {
        next = RingNeighbour(from, true);
        h = Swipe::Right;
      }
      break;
    case Swipe::Down:
      // Rings 1 and 2 refuse the inward move, which keeps a run from starting into ring 1.
      if (start.Open(Wall::B) && r != 1 && r != 2) {
        next = Inner(from);
        h = Swipe::Down;
      }
      break;
    case Swipe::Up:
      // Up has no side of its own. On a branch ring it prefers the left outer cell and falls back
      // to the right, and the heading stays Up either way.
      if (!branch) {
        if (OutwardOpen(from)) {
          next = LeftOuter(from);
          h = Swipe::Up;
        }
      } else if (LeftOuterOpen(from)) {
        next = LeftOuter(from);
        h = Swipe::Up;
      } else if (RightOuterOpen(from)) {
        next = RightOuter(from);
        h = Swipe::Up;
      }
      break;
    case Swipe::UpLeft:
      // If the wanted side is closed, the other outer way is taken and the heading names the side
      // really used, so run.heading can differ from the swipe.
      if (LeftOuterOpen(from)) {
        next = LeftOuter(from);
        h = Swipe::UpLeft;
      } else if (RightOuterOpen(from)) {
        next = RightOuter(from);
        h = Swipe::UpRight;
      }
      break;
    case Swipe::UpRight:
      if (RightOuterOpen(from)) {
        next = RightOuter(from);
        h = Swipe::UpRight;
      } else if (LeftOuterOpen(from)) {
        next = LeftOuter(from);
        h = Swipe::UpLeft;
      }
      break;
    default:
      break;
  }
  // Covers both a closed way and an open one without a cell behind it.
  if (next < 0) return run;
  run.moved = true;
  run.steps.reserve(kStepsAtOnce);
  run.heading = h;
  run.end = RunEnd::Limit;

  // `came` remembers the cell just left, because the heading alone cannot tell which of two outer
  // cells an inward move came from.
  int X = next, came = from;
  for (size_t o = 1; o <= RunLimit(); ++o) {
    if (X < 0) {
      run.end = RunEnd::OffBoard;
      break;
    }
    const ModelCell& x = cell(X);
    const bm::Vec2f P = MovePoint(X);
    run.steps.push_back({X, h, P, false});
    if (OpenSides(X) >= 3) {
      // The circular token notices the target only where it stops for want
      // of a way on, never on a branch point.
      run.steps.back().branchPoint = true;
      run.end = RunEnd::BranchPoint;
      break;
    }
    if (AtPoint(P, target)) {
      run.atTarget = true;
      run.end = RunEnd::Target;
      break;
    }

    // The ways out other than the one the token came in by.
    struct Way {
      int cell;
      Swipe heading;
      bool inward;
    };
    // Left, right, inwards and two outer ways are the most that can be added, so five places are
    // enough.
    Way ways[5];
    int n = 0;
    // After an outward heading, the inner arc is the way back and must not count as a way on.
    const bool cameFromInner = h == Swipe::Up || h == Swipe::UpLeft || h == Swipe::UpRight;
    if (x.Open(Wall::L) && h != Swipe::Right)
      ways[n++] = {RingNeighbour(X, false), Swipe::Left, false};
    if (x.Open(Wall::R) && h != Swipe::Left)
      ways[n++] = {RingNeighbour(X, true), Swipe::Right, false};
    if (x.Open(Wall::B) && !cameFromInner) ways[n++] = {Inner(X), Swipe::Down, true};
    if (!x.preCollapseWallT) {
      if (x.Open(Wall::T) && h != Swipe::Down) ways[n++] = {LeftOuter(X), Swipe::Up, false};
    } else {
      const int lo = LeftOuter(X), ro = RightOuter(X);
      const bool fromOuter = h == Swipe::Down;
      // Entering from one outer cell rules out only that cell; the other, if open, is still a way
      // on.
      if (LeftOuterOpen(X) && !(fromOuter && came == lo)) ways[n++] = {lo, Swipe::Up, false};
      if (RightOuterOpen(X) && !(fromOuter && came == ro)) ways[n++] = {ro, Swipe::Up, false};
    }
    // Possible below three open sides because OpenSides counts the outward ways once: entering
    // from the inner ring with both outer cells open gives 2 open sides but two ways on.
    if (n >= 2) {
      run.end = RunEnd::TwoWaysOn;
      break;
    }
    if (n == 0) {
      run.end = RunEnd::DeadEnd;
      break;
    }
    // The only way on would enter ring 1, so the run stops in ring 2, whose step is already
    // recorded.
    if (ways[0].inward && x.radius == 2) {
      run.end = RunEnd::CentreRing;
      break;
    }
    // Must be stored before X moves on. A missing next cell is caught at the top of the loop as
    // OffBoard.
    came = X;
    h = ways[0].heading;
    X = ways[0].cell;
  }
  return run;
}
