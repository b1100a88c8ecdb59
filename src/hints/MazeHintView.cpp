/*
 * Answers questions about board cells with plain indexes into a cached copy of the registry's cell
 * list. ResetLookup refills the registry, refreshes the cache if the board changed and makes the
 * cells available again; after that, points can be turned into cells. On circular boards a found
 * cell is marked as taken and is not handed out twice before the next reset. Ring points and a
 * ring/sector table are prepared only for circular boards, while walls are read live from the
 * cells.
 */
#include "hints/MazeHintView.h"

#include <cmath>

#include "board/MazeGeometry.h"

namespace {

HintPoint Lift(bm::Vec2f p) {
  return {p.x, p.y, 0.0f};
}
// Packs ring and sector into one number, so ring 3, sector 5 becomes 3000005. Keys stay distinct
// as long as sectors run from 0 to 999999.
long long RingKey(int radius, long sector) {
  return static_cast<long long>(radius) * 1000000 + sector;
}

}  // namespace

// Equal pointers are not enough, because the same cell objects may carry new coordinates. The
// stored values are therefore compared as well, and the cells are read only once the lists agree.
bool MazeHintView::StillCurrent(const std::vector<CellScript*>& cells) const {
  if (cells != cells_ || keys_.size() != cells.size()) return false;
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellScript& c = *cells[i];
    const CellKey& k = keys_[i];
    if (k.radius != c.radius || k.angle != c.angle || k.thetaUnit != c.thetaUnit ||
        k.radiusUnit != c.radiusUnit || k.x != c.x || k.y != c.y)
      return false;
  }
  return true;
}

void MazeHintView::Refresh() {
  const auto& cells = maze_.allCellScripts.empty() ? maze_.boardCells : maze_.allCellScripts;
  // The points of the cells only depend on their coordinates, so a board
  // that is still the same keeps them.
  if (kind_ == maze_.mazeType && StillCurrent(cells)) return;
  kind_ = maze_.mazeType;
  cells_ = cells;
  keys_.clear();
  for (const CellScript* c : cells_)
    keys_.push_back({c->x, c->y, c->radius, c->angle, c->thetaUnit, c->radiusUnit});
  index_.clear();
  ringIndex_.clear();
  centre_.clear();
  left_.clear();
  right_.clear();
  for (size_t i = 0; i < cells_.size(); ++i) index_.emplace(cells_[i], static_cast<int>(i));
  if (maze_.mazeType != MazeType::Circular) return;
  centre_.reserve(cells_.size());
  left_.reserve(cells_.size());
  right_.reserve(cells_.size());
  for (size_t i = 0; i < cells_.size(); ++i) {
    const CellScript& c = *cells_[i];
    centre_.push_back(Lift(Maze::GetCellCenter(c)));
    left_.push_back(Lift(Maze::GetCellLeftCenter(c)));
    right_.push_back(Lift(Maze::GetCellRightCenter(c)));
    if (c.thetaUnit > 0.0f) {
      // Rounding absorbs float error in the stored angle: 59.999 / 30 still gives sector 2, where
      // truncation would give 1.
      const long sector = std::lround(c.angle / c.thetaUnit);
      ringIndex_.emplace(RingKey(c.radius, sector), static_cast<int>(i));  // first one wins
    }
  }
}

// Init comes first because Refresh reads the list it refills. The taken marks are cleared even
// when Refresh keeps its cache.
void MazeHintView::ResetLookup() {
  maze_.Init();
  Refresh();
  taken_.assign(cells_.size(), false);
}

int MazeHintView::IndexOf(const CellScript* cell) const {
  auto it = index_.find(cell);
  return it == index_.end() ? -1 : it->second;
}

// Needs the three point tables, so it may be called for circular boards only.
bool MazeHintView::IsNear(size_t i, const HintPoint& p) const {
  const float ref = MazeGeometry::GetReferenceDist(cells_[i]->radius);
  return PlaneDistance(centre_[i], p) < ref || PlaneDistance(left_[i], p) < ref ||
         PlaneDistance(right_[i], p) < ref;
}

bool MazeHintView::MatchesRing(size_t i, const HintPoint& p) const {
  const CellScript& c = *cells_[i];
  return IsNear(i, p) &&
         Maze::ContainsPoint(Maze::FillOutline(c), {p.x, p.y}, Maze::FillPlacement(c));
}

int MazeHintView::TakeRingCell(const HintPoint& p) {
  // The sector the point lies in, and how far inside it.
  const float unit = cells_.empty() || cells_[0]->radiusUnit <= 0.0f ? MazeGeometry::kRadiusUnit
                                                                     : cells_[0]->radiusUnit;
  const float dist = std::hypot(p.x, p.y) / unit;
  const int ringIdx = static_cast<int>(std::floor(dist));
  const float depth = dist - static_cast<float>(ringIdx);
  const int radius = ringIdx + 1;
  const float width = MazeGeometry::IntersectionRadiusAngle(radius);
  // Angles run clockwise from the top: a point straight right gives 0 as atan2 and 90 here, one
  // straight left gives 180 and -90, which becomes 270.
  float angle = 90.0f - std::atan2(p.y, p.x) * 57.29578f;
  if (angle < 0.0f) angle += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which would name a sector past
  // the last one.
  if (angle >= 360.0f) angle -= 360.0f;
  const float along = angle / width;
  const long sector = static_cast<long>(std::floor(along));
  const float across = along - static_cast<float>(sector);
  // Ring 1 and points near a sector's edge skip the shortcut, since there the straight chords of a
  // neighbour's outline may also contain the point. At 2.5 units from the centre, ringIdx is 2,
  // depth 0.5 and radius 3, so the depth test passes.
  if (radius >= 2 && depth > 0.1f && depth < 0.9f && across > 0.05f && across < 0.95f) {
    auto it = ringIndex_.find(RingKey(radius, sector));
    if (it != ringIndex_.end()) {
      // Well inside this sector the point lies inside this cell's outline
      // and no other's (the outline's chords stray from the arcs by less
      // than a tenth of the ring), so only the nearness test is left.
      const size_t i = static_cast<size_t>(it->second);
      // Scanning on would find nothing, as no other outline holds this point; a taken cell
      // therefore ends the search.
      if (taken_[i] || !IsNear(i, p)) return -1;
      taken_[i] = true;
      return it->second;
    }
  }
  // Board order decides between overlapping outlines. Taken cells are passed over, so a point on a
  // shared border can yield the neighbour next time.
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!taken_[i] && MatchesRing(i, p)) {
      taken_[i] = true;
      return static_cast<int>(i);
    }
  }
  return -1;
}

int MazeHintView::TakeCellAt(const HintPoint& p) {
  // Only an empty cache triggers the reset here; after a board change the caller has to call
  // ResetLookup itself.
  if (cells_.empty()) ResetLookup();
  if (maze_.mazeType == MazeType::Circular) return TakeRingCell(p);
  return IndexOf(maze_.GetCellByPos({p.x, p.y}));
}

HintPoint MazeHintView::CellPosition(int cell) const {
  const CellScript* c = CellOf(cell);
  return c ? Lift(c->position) : HintPoint{};
}

int MazeHintView::CellByXY(int radius, float angle) const {
  if (maze_.mazeType == MazeType::Circular && !ringIndex_.empty()) {
    // Sector starts are whole multiples of the ring's width; anything else
    // goes to the registry's own scan.
    const float width = MazeGeometry::IntersectionRadiusAngle(radius);
    auto it = ringIndex_.find(RingKey(radius, std::lround(angle / width)));
    if (it != ringIndex_.end()) {
      const CellScript& c = *cells_[static_cast<size_t>(it->second)];
      // Rounding finds a nearby sector for angles between two starts as well: with a width of 30,
      // angle 50 lands on the sector at 60. The comparison rejects it and leaves the answer to the
      // registry.
      if (c.radius == radius && std::fabs(c.angle - angle) < 0.0001f) return it->second;
    }
  }
  return IndexOf(maze_.GetCellByXY(radius, angle));
}

// The index must be valid, because the cell is dereferenced without a null test.
RingCellInfo MazeHintView::Ring(int cell) const {
  const CellScript& c = *CellOf(cell);
  return {c.radius,
          c.angle,
          c.thetaUnit,
          c.radiusUnit,
          c.IsWallOpen(Wall::L),
          c.IsWallOpen(Wall::R),
          c.IsWallOpen(Wall::T),
          c.IsWallOpen(Wall::B)};
}

// The table is empty on boards that are not circular, where the point is computed on request. That
// path also needs a valid index.
HintPoint MazeHintView::Center(int cell) const {
  if (static_cast<size_t>(cell) < centre_.size()) return centre_[static_cast<size_t>(cell)];
  return Lift(Maze::GetCellCenter(*CellOf(cell)));
}
HintPoint MazeHintView::LeftCenter(int cell) const {
  if (static_cast<size_t>(cell) < left_.size()) return left_[static_cast<size_t>(cell)];
  return Lift(Maze::GetCellLeftCenter(*CellOf(cell)));
}
HintPoint MazeHintView::RightCenter(int cell) const {
  if (static_cast<size_t>(cell) < right_.size()) return right_[static_cast<size_t>(cell)];
  return Lift(Maze::GetCellRightCenter(*CellOf(cell)));
}
