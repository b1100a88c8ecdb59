/*
 * Turns a swipe into a RunPlan. The board model works out which cells the run passes; this code
 * then goes through those steps in order, updating the recorded path, the cells' headings and pass
 * counts, and starting the fills. Each step is judged against the last entry of playerPaths: a
 * step back pops that entry, a step on appends one. The order of the steps therefore matters,
 * since every decision depends on what the step before left in the list.
 */
#include "player/TokenRules.h"

#include <cmath>
#include <string>

#include "player/ReduceSwipe.h"

using CPT = PlayerPath::CellPathType;

// ---------------------------------------------------------------- bookkeeping

CellDirection TokenRules::GetGridPlayerCellDirection(Swipe swipe, const CellScript* cell) const {
  // StraightRun treats Stopped like Forward: both append an entry, and only Backward can remove
  // one.
  if (cell && cell->isFirstCell) return CellDirection::Stopped;
  if (playerPaths.empty()) return CellDirection::Forward;
  const PlayerPath& last = playerPaths.back();
  if (last.cellPathType == CPT::FirstCell) return CellDirection::Stopped;
  // At a branch stop the heading of entry decides, whatever outDirection says.
  if (last.cellPathType == CPT::StoppedOpenedWall)
    return OppositeSwipe(last.direction) == swipe && swipe != Swipe::None ? CellDirection::Backward
                                                                          : CellDirection::Stopped;
  // The heading of leaving wins over that of entry. For a cell entered Right and left Up, Down is
  // the way back; while outDirection is still None, Left is.
  Swipe ref = last.outDirection != Swipe::None ? last.outDirection : last.direction;
  return OppositeSwipe(ref) == swipe && swipe != Swipe::None ? CellDirection::Backward
                                                             : CellDirection::Forward;
}

// The old last entry must get its outDirection before the new one is appended, because back() then
// means the new entry.
void TokenRules::AddGridPlayerPath(Swipe swipe, CellScript* cell, CPT type) {
  if (!playerPaths.empty()) playerPaths.back().outDirection = swipe;
  playerPaths.emplace_back(swipe, cell, type);
}

namespace {
bool Upward(Swipe s) {
  return s == Swipe::Up || s == Swipe::UpLeft || s == Swipe::UpRight;
}
// The ring must match exactly, the angle within 0.0001. Angles are not wrapped, so 0 and 360 count
// as different.
bool At(const CellScript* c, int radius, float angle) {
  return c && c->radius == radius && std::fabs(c->angle - angle) < 0.0001f;
}
}  // namespace

// The radius and angle are those of the cell being moved to, while the cell parameter serves only
// the first-cell test. CircularRun passes the next cell when it judges the start cell, and the
// step's own cell in its loop.
CellDirection TokenRules::GetCircularPlayerCellDirection(int radius, float angle, Swipe swipe,
                                                         const CellScript* cell) const {
  if (cell && cell->isFirstCell && playerPaths.size() == 1) return CellDirection::Stopped;
  if (playerPaths.empty()) return CellDirection::Forward;
  const PlayerPath& last = playerPaths.back();
  const PlayerPath* prev = playerPaths.size() >= 2 ? &playerPaths[playerPaths.size() - 2] : nullptr;
  if (last.cellPathType == CPT::FirstCell) return CellDirection::Stopped;
  if (last.cellPathType == CPT::StoppedOpenedWall) {
    bool back = false;
    // Every upward swipe counts as the same heading here, so the heading alone cannot prove a
    // return; the cell before must also be the destination. Having come Down from ring 3 at 45
    // degrees, UpLeft to 45 is Backward, but to 30 it is Forward.
    if (Upward(swipe)) {
      back = last.direction == Swipe::Down && prev && At(prev->cell, radius, angle);
    } else if (swipe == Swipe::Down) {
      // On ring 1, Down after a sideways entry is a way back whatever the previous cell was.
      back = ((last.direction == Swipe::Left || last.direction == Swipe::Right) && last.cell &&
              last.cell->radius == 1) ||
             (last.direction == Swipe::Up && prev && At(prev->cell, radius, angle));
    } else if (swipe == Swipe::Left) {
      back = last.direction == Swipe::Right;
    } else if (swipe == Swipe::Right) {
      back = last.direction == Swipe::Left;
    }
    return back ? CellDirection::Backward : CellDirection::Forward;
  }
  Swipe ref = last.outDirection != Swipe::None ? last.outDirection : last.direction;
  bool back = (swipe == Swipe::Right && ref == Swipe::Left) ||
              (swipe == Swipe::Left && ref == Swipe::Right) ||
              (swipe == Swipe::Down && ref == Swipe::Up) || (Upward(swipe) && ref == Swipe::Down);
  return back ? CellDirection::Backward : CellDirection::Forward;
}

// Diagonal ups are stored as plain Up because the direction test compares stored headings with Up
// and Down only.
void TokenRules::AddCircularPlayerPath(Swipe swipe, CellScript* cell, CPT type) {
  Swipe stored = (swipe == Swipe::UpLeft || swipe == Swipe::UpRight) ? Swipe::Up : swipe;
  if (!playerPaths.empty()) {
    PlayerPath& last = playerPaths.back();
    last.outDirection = stored;
    if (last.cellPathType == CPT::StoppedOpenedWall && last.cell && last.cell->Equals(cell)) {
      // Stopping twice on the same branch cell keeps one entry.
      last.outDirection = Swipe::None;
      // Undoes the count CircularRun added just before the call: a cell at 1 goes to 2 and back to
      // 1, matching its single entry.
      cell->passThroughCount -= 1;
      return;
    }
  }
  playerPaths.emplace_back(stored, cell, type);
}

// Unlike playerPaths, this list also grows when the token walks back, and it keeps UpLeft and
// UpRight as they are. The first entry's outDirection is not updated here.
void TokenRules::AddCircularPlayerAllPath(Swipe swipe, CellScript* cell, CPT type) {
  if (playerCircularPaths.size() >= 2) playerCircularPaths.back().outDirection = swipe;
  playerCircularPaths.emplace_back(swipe, cell, type);
}

// Makes the next direction test use the branch-stop rules, which look at the entry heading and the
// previous cell.
void TokenRules::ModifyCircularPlayerPathToOpenedWall() {
  if (!playerPaths.empty()) playerPaths.back().cellPathType = CPT::StoppedOpenedWall;
}

// ---------------------------------------------------------------- the model

const MazeModel& TokenRules::Model() {
  const int rows =
      maze && !maze->allCellScripts.empty() && maze->allCellScripts.front()->kind() == CellKind::Hex
          ? mazeSize
          : (maze ? maze->rows : 0);
  // The model is reused while the board, its cell storage, cell count, rows and wall counter are
  // all unchanged. A change to a cell that touches none of these does not rebuild it. Callers get
  // a reference to the one model_, whose contents a rebuild replaces.
  if (maze == modelMaze_ && maze && modelCells_ == maze->allCellScripts.data() &&
      modelSize_ == maze->allCellScripts.size() && modelRows_ == rows &&
      modelWalls_ == CellScript::wallChanges)
    return model_;
  modelMaze_ = maze;
  modelRows_ = rows;
  modelWalls_ = CellScript::wallChanges;
  if (!maze) {
    model_ = MazeModel();
    modelCells_ = nullptr;
    modelSize_ = 0;
    return model_;
  }
  modelCells_ = maze->allCellScripts.data();
  modelSize_ = maze->allCellScripts.size();
  model_ = Maze::ModelOf(maze->allCellScripts, rows);
  return model_;
}

int TokenRules::IndexOf(const CellScript* cell) {
  if (!cell || !maze) return -1;
  const MazeModel& m = Model();
  const int found = cell->kind() == CellKind::Circular
                        ? m.Find(cell->radius, cell->angle)
                        : m.Find(cell->x, static_cast<float>(cell->y));
  // The lookup goes by coordinates, so the hit is checked to be this very object; otherwise a scan
  // by pointer decides. A cell that is not on the current board gives -1.
  if (found >= 0 && CellAt(found) == cell) return found;
  const auto& cells = maze->allCellScripts;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == cell) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- rectangular and hexagonal

RunPlan TokenRules::GridRun(CellScript* current, Swipe direction) {
  return StraightRun(current, direction, false);
}

RunPlan TokenRules::HexRun(CellScript* current, Swipe direction) {
  return StraightRun(current, direction, true);
}

RunPlan TokenRules::StraightRun(CellScript* current, Swipe direction, bool hex) {
  RunPlan plan;
  const int from = IndexOf(current);
  // Both early returns come before any bookkeeping, so a shut way leaves the path and the cells as
  // they were.
  if (from < 0) return plan;
  const MazeRun run = Model().Run(from, direction, target);
  if (!run.moved) return plan;
  plan.moved = true;
  plan.move = direction;

  // The start cell.
  if (playerPaths.empty()) {
    isBackwardMove = false;
    AddGridPlayerPath(direction, current, CPT::FirstCell);
  } else {
    CellDirection d = GetGridPlayerCellDirection(direction, current);
    // A way back over an unfilled cell neither removes nor adds an entry. The start cell otherwise
    // gets a second entry here, carrying the new heading.
    isBackwardMove = d == CellDirection::Backward && current->IsFill();
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (d != CellDirection::Backward)
      AddGridPlayerPath(direction, current, CPT::DoNotStoppedOpenedWall);
  }
  current->PassThrough(direction, moveDuration, 0, moveEasing, !isBackwardMove, 1);
  // Each step sets this flag again, so the reset lasts only if the run has no steps.
  if (hex) isBackwardMove = false;

  // The cells passed: a trail painted going on, taken back walking back; the
  // branch point that ends a run is only touched.
  CellScript* last = current;
  for (size_t k = 0; k < run.steps.size(); ++k) {
    const RunStep& s = run.steps[k];
    CellScript* cell = CellAt(s.cell);
    last = cell;
    cell->direction = s.heading;
    // The first step starts at once, together with the start cell's fill. At 0.075 seconds a move,
    // three steps start at 0, 0.075 and 0.15, and the plan lasts 0.225.
    const float delay = moveDuration * static_cast<float>(k);
    plan.steps.push_back({cell, s.heading, s.point, delay, moveDuration, Easing::InSine});
    CellDirection c = GetGridPlayerCellDirection(s.heading, cell);
    isBackwardMove = c == CellDirection::Backward && cell->IsFill();
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (c != CellDirection::Backward)
      AddGridPlayerPath(s.heading, cell,
                        s.branchPoint ? CPT::StoppedOpenedWall : CPT::DoNotStoppedOpenedWall);
    if (s.branchPoint)
      cell->PassThrough(s.heading, moveDuration, delay, moveEasing, true, 0.0001f);
    else
      cell->PassThrough(s.heading, moveDuration, delay, moveEasing, !isBackwardMove, 1);
  }
  plan.atTarget = run.atTarget;
  plan.endCell = last;
  return plan;
}

// ---------------------------------------------------------------- circular

RunPlan TokenRules::CircularRun(CellScript* current, Swipe received) {
  RunPlan plan;
  if (!current || !maze) return plan;
  const int r = current->radius;
  Swipe m = ReduceSwipe(received, r, current->angle);
  // The diagonals keep their meaning on a branch ring only; elsewhere they become Up.
  if ((m == Swipe::UpLeft || m == Swipe::UpRight) && !IsBranchPoint(r)) m = Swipe::Up;
  if (log) {
    Log("CURRENT: " + current->ToString());
    Log("DEGREE => " + std::string(SwipeName(received)) + " REDUCE => " +
        std::string(SwipeName(m)));
    Log(std::string(74, '='));
  }
  // Set before the run is known to move, so a shut way still changes the cell's heading and fills
  // plan.move.
  current->direction = m;
  plan.move = m;
  const int from = IndexOf(current);
  if (from < 0) return plan;
  const MazeRun run = Model().Run(from, m, target);
  if (!run.moved) return plan;
  plan.moved = true;

  // The start cell.
  CellScript* next = CellAt(run.steps.empty() ? -1 : run.steps.front().cell);
  if (playerPaths.empty()) {
    current->passThroughCount += 1;
    AddCircularPlayerPath(m, current, CPT::FirstCell);
    AddCircularPlayerAllPath(m, current, CPT::FirstCell);
    current->PassThrough(m, moveDuration, 0, moveEasing, true, 1);
  } else {
    // A run without steps has no next cell and counts as going on.
    CellDirection d = next ? GetCircularPlayerCellDirection(next->radius, next->angle, m, current)
                           : CellDirection::Forward;
    isBackwardMove = d == CellDirection::Backward && current->IsFill();
    if (isBackwardMove) {
      current->passThroughCount -= 1;
      RemoveCircularPlayerPath(current);
      // The entry goes in any case, but the paint stays while the count is 1 or more: from 2 to 1
      // the cell stays painted, from 1 to 0 it is cleared.
      isBackwardMove = current->passThroughCount < 1;
      current->PassThrough(m, moveDuration, 0, Easing::InQuart, !isBackwardMove, 1);
    } else {
      // No count or entry is added, since the cell received both when the token arrived.
      current->PassThrough(m, moveDuration, 0, moveEasing, true, 1);
    }
  }

  // The cells passed. A cell is counted once for each time the trail goes
  // through it, so walking back only takes the paint off where the count
  // runs out.
  CellScript* end = current;
  for (size_t k = 0; k < run.steps.size(); ++k) {
    const RunStep& s = run.steps[k];
    CellScript* X = CellAt(s.cell);
    end = X;
    const Swipe h = s.heading;
    X->direction = h;
    // Steps start one move later than on straight boards, after the start cell's own fill: three
    // steps start at 0.075, 0.15 and 0.225.
    const float delay = moveDuration * static_cast<float>(k + 1);
    plan.steps.push_back({X, h, s.point, delay, moveDuration, Easing::InQuad});
    CellDirection c = GetCircularPlayerCellDirection(X->radius, X->angle, h, X);
    const bool back = c == CellDirection::Backward && X->IsFill();
    if (!back) {
      X->passThroughCount += 1;
      AddCircularPlayerPath(h, X,
                            s.branchPoint ? CPT::StoppedOpenedWall : CPT::DoNotStoppedOpenedWall);
    } else if (!s.branchPoint) {
      // Walking back onto a branch point skips this, so its entry and count stay and it is touched
      // as if going on.
      X->passThroughCount -= 1;
      RemoveCircularPlayerPath(X);
    }
    AddCircularPlayerAllPath(h, X, CPT::DoNotStoppedOpenedWall);
    isBackwardMove = back && !s.branchPoint && X->passThroughCount < 1;
    X->PassThrough(h, moveDuration, delay, moveEasing, !isBackwardMove,
                   s.branchPoint ? 0.0001f : 1);
  }
  // Two ways on besides the way in: the token stops as on a branch point.
  if (run.end == RunEnd::TwoWaysOn) ModifyCircularPlayerPathToOpenedWall();
  plan.endCell = maze->GetCellByXY(end->radius, end->angle);
  // The lookup by ring and angle may find nothing; atTarget is then false, so a true atTarget
  // guarantees an endCell.
  plan.atTarget = run.atTarget && plan.endCell;
  return plan;
}
