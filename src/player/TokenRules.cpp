#include "player/TokenRules.h"

#include <cmath>
#include <string>

#include "player/ReduceSwipe.h"

using CPT = PlayerPath::CellPathType;

// ---------------------------------------------------------------- bookkeeping

CellDirection TokenRules::GetGridPlayerCellDirection(Swipe swipe, const CellScript* cell) const {
  if (cell && cell->isFirstCell) return CellDirection::Stopped;
  if (playerPaths.empty()) return CellDirection::Forward;
  const PlayerPath& last = playerPaths.back();
  if (last.cellPathType == CPT::FirstCell) return CellDirection::Stopped;
  if (last.cellPathType == CPT::StoppedOpenedWall)
    return OppositeSwipe(last.direction) == swipe && swipe != Swipe::None ? CellDirection::Backward
                                                                          : CellDirection::Stopped;
  Swipe ref = last.outDirection != Swipe::None ? last.outDirection : last.direction;
  return OppositeSwipe(ref) == swipe && swipe != Swipe::None ? CellDirection::Backward
                                                             : CellDirection::Forward;
}

void TokenRules::AddGridPlayerPath(Swipe swipe, CellScript* cell, CPT type) {
  if (!playerPaths.empty()) playerPaths.back().outDirection = swipe;
  playerPaths.emplace_back(swipe, cell, type);
}

namespace {
bool Upward(Swipe s) {
  return s == Swipe::Up || s == Swipe::UpLeft || s == Swipe::UpRight;
}
bool At(const CellScript* c, int radius, float angle) {
  return c && c->radius == radius && std::fabs(c->angle - angle) < 0.0001f;
}
}  // namespace

CellDirection TokenRules::GetCircularPlayerCellDirection(int radius, float angle, Swipe swipe,
                                                         const CellScript* cell) const {
  if (cell && cell->isFirstCell && playerPaths.size() == 1) return CellDirection::Stopped;
  if (playerPaths.empty()) return CellDirection::Forward;
  const PlayerPath& last = playerPaths.back();
  const PlayerPath* prev = playerPaths.size() >= 2 ? &playerPaths[playerPaths.size() - 2] : nullptr;
  if (last.cellPathType == CPT::FirstCell) return CellDirection::Stopped;
  if (last.cellPathType == CPT::StoppedOpenedWall) {
    bool back = false;
    if (Upward(swipe)) {
      back = last.direction == Swipe::Down && prev && At(prev->cell, radius, angle);
    } else if (swipe == Swipe::Down) {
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

void TokenRules::AddCircularPlayerPath(Swipe swipe, CellScript* cell, CPT type) {
  Swipe stored = (swipe == Swipe::UpLeft || swipe == Swipe::UpRight) ? Swipe::Up : swipe;
  if (!playerPaths.empty()) {
    PlayerPath& last = playerPaths.back();
    last.outDirection = stored;
    if (last.cellPathType == CPT::StoppedOpenedWall && last.cell && last.cell->Equals(cell)) {
      // Stopping twice on the same branch cell keeps one entry.
      last.outDirection = Swipe::None;
      cell->passThroughCount -= 1;
      return;
    }
  }
  playerPaths.emplace_back(stored, cell, type);
}

void TokenRules::AddCircularPlayerAllPath(Swipe swipe, CellScript* cell, CPT type) {
  if (playerCircularPaths.size() >= 2) playerCircularPaths.back().outDirection = swipe;
  playerCircularPaths.emplace_back(swipe, cell, type);
}

void TokenRules::ModifyCircularPlayerPathToOpenedWall() {
  if (!playerPaths.empty()) playerPaths.back().cellPathType = CPT::StoppedOpenedWall;
}

// ---------------------------------------------------------------- grid

namespace {

struct GridSide {
  Wall wall;
  int dx, dy;
};

bool GridSideOf(Swipe s, GridSide& out) {
  switch (s) {
    case Swipe::Up:
      out = {Wall::T, 0, 1};
      return true;
    case Swipe::Down:
      out = {Wall::B, 0, -1};
      return true;
    case Swipe::Left:
      out = {Wall::L, -1, 0};
      return true;
    case Swipe::Right:
      out = {Wall::R, 1, 0};
      return true;
    default:
      return false;
  }
}

}  // namespace

RunPlan TokenRules::GridRun(CellScript* current, Swipe direction) {
  RunPlan plan;
  GridSide side;
  if (!current || !maze || !GridSideOf(direction, side) || !current->IsWallOpen(side.wall))
    return plan;
  plan.moved = true;
  plan.move = direction;

  // The start cell.
  if (playerPaths.empty()) {
    isBackwardMove = false;
    AddGridPlayerPath(direction, current, CPT::FirstCell);
  } else {
    CellDirection d = GetGridPlayerCellDirection(direction, current);
    isBackwardMove = d == CellDirection::Backward && current->IsFill();
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (d != CellDirection::Backward)
      AddGridPlayerPath(direction, current, CPT::DoNotStoppedOpenedWall);
  }
  current->PassThrough(direction, moveDuration, 0, moveEasing, !isBackwardMove, 1);

  Swipe h = direction;
  int x = current->x + side.dx, y = current->y + side.dy;
  CellScript* last = current;
  static constexpr Swipe kExits[4] = {Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right};
  for (size_t k = 0; k < RunLimit(); ++k) {
    CellScript* cell = maze->GetCellByXY(x, static_cast<float>(y));
    if (!cell) break;  // not on a consistent level: stay where the run got to
    last = cell;
    cell->direction = h;
    float delay = moveDuration * static_cast<float>(k);
    plan.steps.push_back({cell, h, cell->position, delay, moveDuration, Easing::InSine});

    int open = cell->IsWallOpen(Wall::R) + cell->IsWallOpen(Wall::T) + cell->IsWallOpen(Wall::L) +
               cell->IsWallOpen(Wall::B);
    CellDirection c = GetGridPlayerCellDirection(h, cell);
    isBackwardMove = c == CellDirection::Backward && cell->IsFill();
    if (open >= 3) {
      if (isBackwardMove)
        RemoveGridPlayerPath();
      else if (c != CellDirection::Backward)
        AddGridPlayerPath(h, cell, CPT::StoppedOpenedWall);
      cell->PassThrough(h, moveDuration, delay, moveEasing, true, 0.0001f);
      plan.atTarget = AtTarget(cell->position);
      break;
    }
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (c != CellDirection::Backward)
      AddGridPlayerPath(h, cell, CPT::DoNotStoppedOpenedWall);
    cell->PassThrough(h, moveDuration, delay, moveEasing, !isBackwardMove, 1);
    if (AtTarget(cell->position)) {
      plan.atTarget = true;
      break;
    }
    Swipe entry = OppositeSwipe(h);
    Swipe next = Swipe::None;
    for (Swipe e : kExits) {
      GridSide s;
      GridSideOf(e, s);
      if (e != entry && cell->IsWallOpen(s.wall)) {
        next = e;
        break;
      }
    }
    if (next == Swipe::None) break;  // dead end
    GridSideOf(next, side);
    h = next;
    x = cell->x + side.dx;
    y = cell->y + side.dy;
  }
  plan.endCell = last;
  return plan;
}

// ---------------------------------------------------------------- hex

Wall TokenRules::HexWall(Swipe move, bool& ok) {
  ok = true;
  switch (move) {
    case Swipe::Left:
      return Wall::L;
    case Swipe::Right:
      return Wall::R;
    case Swipe::UpLeft:
      return Wall::TL;
    case Swipe::UpRight:
      return Wall::TR;
    case Swipe::DownLeft:
      return Wall::BL;
    case Swipe::DownRight:
      return Wall::BR;
    default:
      ok = false;
      return Wall::L;
  }
}

bool TokenRules::HexNeighbour(int x, int y, int half, Swipe move, int& nx, int& ny) {
  return MazeModel::HexNeighbour(x, y, half, move, nx, ny);
}

RunPlan TokenRules::HexRun(CellScript* current, Swipe direction) {
  RunPlan plan;
  bool ok = false;
  Wall w = HexWall(direction, ok);
  if (!current || !maze || !ok || !current->IsWallOpen(w)) return plan;
  plan.moved = true;
  plan.move = direction;
  const int half = mazeSize / 2;

  if (playerPaths.empty()) {
    isBackwardMove = false;
    AddGridPlayerPath(direction, current, CPT::FirstCell);
  } else {
    CellDirection d = GetHexPlayerCellDirection(direction, current);
    isBackwardMove = d == CellDirection::Backward && current->IsFill();
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (d != CellDirection::Backward)
      AddGridPlayerPath(direction, current, CPT::DoNotStoppedOpenedWall);
  }
  current->PassThrough(direction, moveDuration, 0, moveEasing, !isBackwardMove, 1);
  isBackwardMove = false;

  static constexpr Swipe kMoves[6] = {Swipe::Left,    Swipe::Right,    Swipe::UpLeft,
                                      Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight};
  Swipe h = direction;
  int x = 0, y = 0;
  HexNeighbour(current->x, current->y, half, h, x, y);
  CellScript* last = current;
  for (size_t k = 0; k < RunLimit(); ++k) {
    CellScript* cell = maze->GetCellByXY(x, static_cast<float>(y));
    if (!cell) break;
    last = cell;
    cell->direction = h;
    float delay = moveDuration * static_cast<float>(k);
    plan.steps.push_back({cell, h, cell->position, delay, moveDuration, Easing::InSine});

    int open = 0;
    for (Swipe m : kMoves) open += cell->IsWallOpen(HexWall(m, ok));
    CellDirection c = GetHexPlayerCellDirection(h, cell);
    isBackwardMove = c == CellDirection::Backward && cell->IsFill();
    if (open >= 3) {
      if (isBackwardMove)
        RemoveGridPlayerPath();
      else if (c != CellDirection::Backward)
        AddGridPlayerPath(h, cell, CPT::StoppedOpenedWall);
      cell->PassThrough(h, moveDuration, delay, moveEasing, true, 0.0001f);
      plan.atTarget = AtTarget(cell->position);
      break;
    }
    if (isBackwardMove)
      RemoveGridPlayerPath();
    else if (c != CellDirection::Backward)
      AddGridPlayerPath(h, cell, CPT::DoNotStoppedOpenedWall);
    cell->PassThrough(h, moveDuration, delay, moveEasing, !isBackwardMove, 1);
    if (AtTarget(cell->position)) {
      plan.atTarget = true;
      break;
    }
    Swipe entry = OppositeSwipe(h);
    Swipe next = Swipe::None;
    for (Swipe m : kMoves)
      if (m != entry && cell->IsWallOpen(HexWall(m, ok))) {
        next = m;
        break;
      }
    if (next == Swipe::None) break;
    h = next;
    HexNeighbour(cell->x, cell->y, half, h, x, y);
  }
  plan.endCell = last;
  return plan;
}

// ---------------------------------------------------------------- circular

CellScript* TokenRules::RingNeighbour(const CellScript& c, bool clockwise) const {
  float a = WrapRingAngle(clockwise ? c.angle + c.thetaUnit : c.angle - c.thetaUnit);
  return maze->GetCellByXY(c.radius, a);
}

CellScript* TokenRules::LeftOuter(const CellScript& c) const {
  return maze->GetCellByXY(c.radius + 1, c.angle);
}

CellScript* TokenRules::RightOuter(const CellScript& c) const {
  return maze->GetCellByXY(c.radius + 1, c.angle + c.thetaUnit / 2.0f);
}

CellScript* TokenRules::Inner(const CellScript& c) const {
  if (!IsBranchPoint(c.radius - 1)) return maze->GetCellByXY(c.radius - 1, c.angle);
  int k = static_cast<int>(std::floor(c.angle / c.thetaUnit));
  return maze->GetCellByXY(c.radius - 1, k % 2 == 0 ? c.angle : c.angle - c.thetaUnit);
}

bool TokenRules::LeftOuterOpen(const CellScript& c) const {
  CellScript* o = LeftOuter(c);
  return o && o->IsWallOpen(Wall::B);
}

bool TokenRules::RightOuterOpen(const CellScript& c) const {
  CellScript* o = RightOuter(c);
  return o && o->IsWallOpen(Wall::B);
}

bool TokenRules::OutwardOpen(const CellScript& c) const {
  if (!c.preCollapseWallT) return c.IsWallOpen(Wall::T);
  return LeftOuterOpen(c) || RightOuterOpen(c);
}

bm::Vec2f TokenRules::CircularPoint(const CellScript& c) const {
  if (!IsBranchPoint(c.radius)) return Maze::GetCellMoveCenter(c);
  bool lo = LeftOuterOpen(c), ro = RightOuterOpen(c);
  if (c.radius <= 2) {
    if (lo && ro) return Maze::GetCellMoveCenter(c);
    if (lo) return Maze::GetCellMoveLeftCenter(c);
    if (ro) return Maze::GetCellMoveRightCenter(c);
    return Maze::GetCellMoveCenter(c);
  }
  float w = std::fmod(c.angle * 100.0f, std::floor(c.thetaUnit * 100.0f));
  if (w == 0.0f) {
    if (lo && ro) return Maze::GetCellMoveCenter(c);
    if (ro) return Maze::GetCellMoveRightCenter(c);
    return Maze::GetCellMoveLeftCenter(c);
  }
  if (lo && ro) return Maze::GetCellMoveCenter(c);
  return Maze::GetCellMoveRightCenter(c);
}

RunPlan TokenRules::CircularRun(CellScript* current, Swipe received) {
  RunPlan plan;
  if (!current || !maze) return plan;
  const int r = current->radius;
  Swipe m = ReduceSwipe(received, r, current->angle);
  if ((m == Swipe::UpLeft || m == Swipe::UpRight) && !IsBranchPoint(r)) m = Swipe::Up;
  if (log) {
    Log("CURRENT: " + current->ToString());
    Log("DEGREE => " + std::string(SwipeName(received)) + " REDUCE => " +
        std::string(SwipeName(m)));
    Log(std::string(74, '='));
  }
  current->direction = m;
  plan.move = m;

  // The first move.
  CellScript* next = nullptr;
  Swipe h = Swipe::None;
  const bool branch = IsBranchPoint(r);
  switch (m) {
    case Swipe::Left:
      if (current->IsWallOpen(Wall::L)) {
        next = RingNeighbour(*current, false);
        h = Swipe::Left;
      }
      break;
    case Swipe::Right:
      if (current->IsWallOpen(Wall::R)) {
        next = RingNeighbour(*current, true);
        h = Swipe::Right;
      }
      break;
    case Swipe::Down:
      if (current->IsWallOpen(Wall::B) && r != 1 && r != 2) {
        next = Inner(*current);
        h = Swipe::Down;
      }
      break;
    case Swipe::Up:
      if (!branch) {
        if (OutwardOpen(*current)) {
          next = LeftOuter(*current);
          h = Swipe::Up;
        }
      } else if (LeftOuterOpen(*current)) {
        next = LeftOuter(*current);
        h = Swipe::Up;
      } else if (RightOuterOpen(*current)) {
        next = RightOuter(*current);
        h = Swipe::Up;
      }
      break;
    case Swipe::UpLeft:
      if (LeftOuterOpen(*current)) {
        next = LeftOuter(*current);
        h = Swipe::UpLeft;
      } else if (RightOuterOpen(*current)) {
        next = RightOuter(*current);
        h = Swipe::UpRight;
      }
      break;
    case Swipe::UpRight:
      if (RightOuterOpen(*current)) {
        next = RightOuter(*current);
        h = Swipe::UpRight;
      } else if (LeftOuterOpen(*current)) {
        next = LeftOuter(*current);
        h = Swipe::UpLeft;
      }
      break;
    default:
      break;
  }
  if (!next) return plan;
  plan.moved = true;

  // The start cell.
  if (playerPaths.empty()) {
    current->passThroughCount += 1;
    AddCircularPlayerPath(m, current, CPT::FirstCell);
    AddCircularPlayerAllPath(m, current, CPT::FirstCell);
    current->PassThrough(m, moveDuration, 0, moveEasing, true, 1);
  } else {
    CellDirection d = GetCircularPlayerCellDirection(next->radius, next->angle, m, current);
    isBackwardMove = d == CellDirection::Backward && current->IsFill();
    if (isBackwardMove) {
      current->passThroughCount -= 1;
      RemoveCircularPlayerPath(current);
      isBackwardMove = current->passThroughCount < 1;
      current->PassThrough(m, moveDuration, 0, Easing::InQuart, !isBackwardMove, 1);
    } else {
      current->PassThrough(m, moveDuration, 0, moveEasing, true, 1);
    }
  }

  CellScript* X = next;
  CellScript* from = current;
  CellScript* end = current;
  for (size_t o = 1; X && o <= RunLimit(); ++o) {
    end = X;
    X->direction = h;
    bm::Vec2f P = CircularPoint(*X);
    float delay = moveDuration * static_cast<float>(o);
    plan.steps.push_back({X, h, P, delay, moveDuration, Easing::InQuad});

    const bool out = OutwardOpen(*X);
    int open =
        X->IsWallOpen(Wall::L) + X->IsWallOpen(Wall::R) + X->IsWallOpen(Wall::B) + (out ? 1 : 0);
    CellDirection c = GetCircularPlayerCellDirection(X->radius, X->angle, h, X);
    bool back = c == CellDirection::Backward && X->IsFill();
    if (!back) {
      X->passThroughCount += 1;
      AddCircularPlayerPath(h, X, open < 3 ? CPT::DoNotStoppedOpenedWall : CPT::StoppedOpenedWall);
    } else if (open < 3) {
      X->passThroughCount -= 1;
      RemoveCircularPlayerPath(X);
    }
    AddCircularPlayerAllPath(h, X, CPT::DoNotStoppedOpenedWall);
    isBackwardMove = back && open < 3 && X->passThroughCount < 1;

    if (open >= 3) {
      X->PassThrough(h, moveDuration, delay, moveEasing, !isBackwardMove, 0.0001f);
      break;
    }
    X->PassThrough(h, moveDuration, delay, moveEasing, !isBackwardMove, 1);
    if (AtTarget(P)) {
      plan.atTarget = true;
      break;
    }

    // The ways out other than the one the token came in by.
    struct Exit {
      CellScript* cell;
      Swipe heading;
      bool inward;
    };
    Exit exits[5];
    int n = 0;
    const bool cameFromInner = h == Swipe::Up || h == Swipe::UpLeft || h == Swipe::UpRight;
    if (X->IsWallOpen(Wall::L) && h != Swipe::Right)
      exits[n++] = {RingNeighbour(*X, false), Swipe::Left, false};
    if (X->IsWallOpen(Wall::R) && h != Swipe::Left)
      exits[n++] = {RingNeighbour(*X, true), Swipe::Right, false};
    if (X->IsWallOpen(Wall::B) && !cameFromInner) exits[n++] = {Inner(*X), Swipe::Down, true};
    if (!X->preCollapseWallT) {
      if (X->IsWallOpen(Wall::T) && h != Swipe::Down)
        exits[n++] = {LeftOuter(*X), Swipe::Up, false};
    } else {
      CellScript* lo = LeftOuter(*X);
      CellScript* ro = RightOuter(*X);
      bool fromOuter = h == Swipe::Down;
      if (LeftOuterOpen(*X) && !(fromOuter && from == lo)) exits[n++] = {lo, Swipe::Up, false};
      if (RightOuterOpen(*X) && !(fromOuter && from == ro)) exits[n++] = {ro, Swipe::Up, false};
    }
    if (n >= 2) {
      ModifyCircularPlayerPathToOpenedWall();
      break;
    }
    if (n == 0) break;                             // dead end
    if (exits[0].inward && X->radius == 2) break;  // never into ring 1
    from = X;
    h = exits[0].heading;
    X = exits[0].cell;
  }
  plan.endCell = maze->GetCellByXY(end->radius, end->angle);
  plan.atTarget = plan.atTarget && plan.endCell;
  return plan;
}
