#include "hints/HintPointBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "foundation/NumberUtils.h"

#include "hints/ArcLineSmoother.h"

namespace {

bool Same(float a, float b) { return NearlyEqualAngle(a, b); }
// 0 counts as 360 where the adjustment compares angles across the top.
float Primed(float a) { return Same(a, 0.0f) ? 360.0f : a; }
long SectorIndex(float angle, float width) {
  return static_cast<long>(std::floor(angle / width));
}
bool IsOdd(long v) { return v % 2 != 0; }

}  // namespace

std::vector<HintPoint> HintPointBuilder::Build(HintBoardKind kind,
                                               const std::vector<HintPoint>& raw) {
  if (kind == HintBoardKind::Circular) {
    CollectCells(raw, true);
    AdjustCircular();
    BuildArcLine();
  } else {
    CollectCells(raw, false);
  }
  return candidateHints;
}

namespace {

// Exact point equality as a hash key (-0 and +0 are one point).
struct PointKey {
  std::size_t operator()(const HintPoint& p) const {
    auto bits = [](float v) {
      v += 0.0f;
      std::uint32_t u;
      std::memcpy(&u, &v, sizeof u);
      return static_cast<std::size_t>(u);
    };
    return bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^ bits(p.z) * 83492791u;
  }
};

}  // namespace

void HintPointBuilder::CollectCells(const std::vector<HintPoint>& raw, bool useRingCentres) {
  candidateHints.clear();
  candidateCells.clear();
  std::unordered_set<HintPoint, PointKey> seen;
  seen.reserve(raw.size() * 2);
  for (const HintPoint& p : raw) {
    const int cell = board_.TakeCellAt(p);
    if (cell < 0) continue;  // a point on no cell is skipped
    const HintPoint at = useRingCentres ? board_.Center(cell) : board_.CellPosition(cell);
    if (!seen.insert(at).second) continue;  // a point already in the list
    candidateHints.push_back(at);
    candidateCells.push_back(cell);
  }
}

HintPoint HintPointBuilder::PointOf(int cell, Spot spot) const {
  switch (spot) {
    case Spot::Left:
      return board_.LeftCenter(cell);
    case Spot::Right:
      return board_.RightCenter(cell);
    case Spot::Centre:
    default:
      return board_.Center(cell);
  }
}

int HintPointBuilder::CellAt(int radius, float angle) const {
  if (angle < 0.0f) angle += 360.0f;
  if (angle >= 360.0f - 0.0001f) angle -= 360.0f;
  if (std::fabs(angle) < 0.0001f) angle = 0.0f;
  return board_.CellByXY(radius, angle);
}

bool HintPointBuilder::InsertCell(size_t at, int cell, Spot spot) {
  if (cell < 0) return false;
  candidateCells.insert(candidateCells.begin() + static_cast<std::ptrdiff_t>(at), cell);
  candidateHints.insert(candidateHints.begin() + static_cast<std::ptrdiff_t>(at),
                        PointOf(cell, spot));
  return true;
}

void HintPointBuilder::CopyBack(size_t k) {
  candidateCells[k] = candidateCells[k - 1];
  candidateHints[k] = candidateHints[k - 1];
}

void HintPointBuilder::AdjustCircular() {
  // The count is taken once: points inserted on the way do not extend the
  // walk, and every insert moves it on by one extra place.
  const size_t n = candidateCells.size();
  size_t k = 2;
  while (k + 1 < n) {
    k += AdjustAt(k) ? 2 : 1;
  }
}

bool HintPointBuilder::AdjustAt(size_t k) {
  const int cC = candidateCells[k];
  const RingCellInfo C = board_.Ring(cC);
  const RingCellInfo P = board_.Ring(candidateCells[k - 1]);
  const RingCellInfo Q = board_.Ring(candidateCells[k - 2]);
  const RingCellInfo N = board_.Ring(candidateCells[k + 1]);
  auto set = [&](size_t at, HintPoint p) { candidateHints[at] = p; };

  if (C.radius < P.radius) {  // inwards
    if (board_.IsBranchRing(C.radius)) {
      if (!IsOdd(SectorIndex(P.angle, P.thetaUnit))) {
        if (N.radius == C.radius) {
          set(k, board_.LeftCenter(cC));
        } else if (N.radius < C.radius) {
          if (P.thetaUnit < std::fabs(C.angle - P.angle)) {
            set(k, board_.RightCenter(cC));
            return InsertCell(k, CellAt(C.radius, C.angle + C.thetaUnit), Spot::Left);
          }
          set(k, board_.LeftCenter(cC));
        } else if (N.radius == P.radius) {
          set(k, board_.RightCenter(cC));
          return InsertCell(k, cC, Spot::Left);
        } else {
          set(k, board_.LeftCenter(cC));
        }
        return false;
      }
      // P sits on the odd half of C's outer edge.
      if (N.radius <= C.radius) {
        if (P.openB) {
          set(k, board_.RightCenter(cC));
          return false;
        }
        set(k, board_.LeftCenter(cC));
        return InsertCell(k, CellAt(P.radius, P.angle - P.thetaUnit), Spot::Left);
      }
      size_t at = k;
      bool inserted = false;
      if (P.angle < C.angle) {
        inserted = InsertCell(k, CellAt(C.radius, C.angle - C.thetaUnit), Spot::Right);
        if (inserted) at = k + 1;
        set(at, board_.LeftCenter(cC));
      }
      if (N.radius != P.radius || N.radius != Q.radius) set(at, board_.RightCenter(cC));
      return inserted;
    }
    if (C.openT) {
      if (Primed(C.angle) < Primed(P.angle)) {
        if (C.openR && (!Same(P.angle, N.angle) || P.openB)) {
          return InsertCell(k, CellAt(C.radius, C.angle + C.thetaUnit), Spot::Centre);
        }
        return InsertCell(k, CellAt(P.radius, P.angle - P.thetaUnit), Spot::Centre);
      }
      if (!P.openB) return InsertCell(k, CellAt(P.radius, P.angle + P.thetaUnit), Spot::Centre);
      if (P.angle < C.angle) {
        if (!C.openL) return InsertCell(k, CellAt(P.radius, C.angle), Spot::Centre);
        return false;
      }
      const bool rowAbove = Q.radius == P.radius && P.radius == N.radius;
      if (rowAbove) {
        if (P.openR) {
          CopyBack(k);
          return true;
        }
        return false;
      }
      if (Q.radius == C.radius && P.angle > C.angle) {
        return InsertCell(k, CellAt(P.radius, C.angle), Spot::Centre);
      }
      return false;
    }
    // C's outer arc stands.
    if (Same(P.angle, C.angle)) return false;
    if (P.angle < C.angle) {
      if (C.openL) return InsertCell(k, CellAt(C.radius, C.angle - C.thetaUnit), Spot::Centre);
      return false;
    }
    if (C.openR) return InsertCell(k, CellAt(C.radius, C.angle + C.thetaUnit), Spot::Centre);
    return false;
  }

  if (P.radius < C.radius) {  // outwards
    const int cP = candidateCells[k - 1];
    if (board_.IsBranchRing(P.radius)) {
      if (IsOdd(SectorIndex(C.angle, C.thetaUnit))) {
        const bool side = Q.radius == P.radius || Same(Q.angle, P.angle);
        set(k - 1, side ? board_.RightCenter(cP) : board_.Center(cP));
      } else {
        set(k - 1, Q.radius == P.radius ? board_.LeftCenter(cP) : board_.Center(cP));
      }
      return false;
    }
    if (P.angle < C.angle && !C.openL) {
      return InsertCell(k, CellAt(P.radius, P.angle + P.thetaUnit), Spot::Centre);
    }
    if (P.angle > C.angle) return InsertCell(k, CellAt(C.radius, P.angle), Spot::Centre);
    return false;
  }

  // Along a ring.
  if (C.radius < N.radius && !Same(N.angle, C.angle) && C.openR && !C.openT) {
    if (Same(P.angle, N.angle)) {
      CopyBack(k);
      return true;
    }
    const float a = N.angle < C.angle ? C.angle - C.thetaUnit : C.angle + C.thetaUnit;
    return InsertCell(k + 1, CellAt(C.radius, a), Spot::Centre);
  }
  return false;
}

int HintPointBuilder::ArcSegments(float spanDegrees, float thetaUnit) {
  float m = NumberUtils::LerpRange(spanDegrees / thetaUnit, 1.0f, 10.0f, 10.0f, 100.0f);
  m = std::clamp(m, 16.0f, 32.0f);
  const float w = NumberUtils::LerpRange(thetaUnit, 90.0f, 2.25f, 3.0f, 1.0f);
  return static_cast<int>(std::trunc(std::trunc(m) * std::trunc(w)));
}

bool HintPointBuilder::IsLongWay(size_t i, int startCell, int afterStart, int endCell) const {
  const RingCellInfo S = board_.Ring(startCell);
  if (S.radius > 4 || i < 2) return false;
  const int beforeEnd = candidateCells[i - 2];
  if (beforeEnd == startCell) return false;
  const RingCellInfo E = board_.Ring(endCell);
  const RingCellInfo D = board_.Ring(beforeEnd);
  const RingCellInfo F = afterStart >= 0 ? board_.Ring(afterStart) : S;
  const float se = std::fabs(S.angle - E.angle);
  const float sd = std::fabs(S.angle - D.angle);
  bool isLong = false;
  if (S.radius > 2) {
    if (se < sd && std::fabs(F.angle - E.angle) != sd) isLong = true;
  } else if (se < sd) {
    isLong = true;
  }
  if (std::fabs(Primed(E.angle) - Primed(S.angle)) < 180.0f && S.angle < 360.0f &&
      E.angle == 0.0f && S.angle > F.angle && F.angle > D.angle) {
    isLong = true;
  }
  if (S.angle < E.angle && std::fabs(E.angle - S.angle - 180.0f) < 0.0001f) {
    if (!S.openR && !E.openL) {
      isLong = true;
    } else if (!S.openL && !E.openR) {
      isLong = false;
    }
  }
  return isLong;
}

void HintPointBuilder::BuildArcLine() {
  bool open = false;
  int startCell = -1, afterStart = -1;
  size_t s = 0;
  HintPoint startPoint;
  float rho = 0.0f;
  size_t pos = 0;
  const size_t count = candidateCells.size();
  for (size_t i = 0; i < count; ++i, ++pos) {
    const RingCellInfo cell = board_.Ring(candidateCells[i]);
    if (open) {
      const RingCellInfo S = board_.Ring(startCell);
      int endCell = candidateCells[i - 1];
      if (cell.radius == S.radius) {
        if (i + 1 < count) continue;  // the run goes on along the ring
        endCell = candidateCells[i];
      }
      const RingCellInfo E = board_.Ring(endCell);
      const HintPoint endPoint = candidateHints[pos - 1];
      const float span = std::fabs(S.angle - E.angle);
      const bool noTurn = std::fabs(span) < 0.0001f ||
                          (S.thetaUnit < 22.4999f && std::fabs(span - S.thetaUnit) < 0.0001f) ||
                          S.radius == 1;
      if (!noTurn) {
        const bool isLong = IsLongWay(i, startCell, afterStart, endCell);
        const int segments = ArcSegments(std::fabs(E.angle - S.angle), S.thetaUnit);
        auto arc = ArcLineSmoother::SmoothLine({startPoint, endPoint}, rho, 0.0f, 0.0f, segments,
                                               isLong);
        candidateHints.erase(candidateHints.begin() + static_cast<std::ptrdiff_t>(s),
                             candidateHints.begin() + static_cast<std::ptrdiff_t>(pos));
        candidateHints.insert(candidateHints.begin() + static_cast<std::ptrdiff_t>(s), arc.begin(),
                              arc.end());
        pos = s + arc.size();
      }
      open = false;
    }
    if (cell.thetaUnit >= 11.249f) {
      open = true;
      startCell = candidateCells[i];
      afterStart = i + 1 < count ? candidateCells[i + 1] : -1;
      s = pos;
      startPoint = candidateHints[pos];
      rho = cell.radiusUnit * (static_cast<float>(cell.radius) - 0.5f);
    }
  }
}

