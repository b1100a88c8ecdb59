#include "hints/HintPointBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "foundation/NumberUtils.h"
#include "hints/ArcLineSmoother.h"

namespace {

bool Same(float a, float b) {
  return NearlyEqualAngle(a, b);
}
// 0 counts as 360 where the adjustment compares angles across the top.
float Primed(float a) {
  return Same(a, 0.0f) ? 360.0f : a;
}
long SectorIndex(float angle, float width) {
  return static_cast<long>(std::floor(angle / width));
}
bool IsOdd(long v) {
  return v % 2 != 0;
}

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
        // N on C's own ring, or outwards but not back on P's: the left centre.
        if (N.radius < C.radius) {
          if (P.thetaUnit < std::fabs(C.angle - P.angle)) {
            set(k, board_.RightCenter(cC));
            return InsertCell(k, CellAt(C.radius, C.angle + C.thetaUnit), Spot::Left);
          }
          set(k, board_.LeftCenter(cC));
        } else if (N.radius == P.radius) {  // never C's ring: P is outwards of C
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

namespace {

float SignedStep(const HintPoint& from, const HintPoint& to) {
  float step = ArcLineSmoother::DirectionOf(to) - ArcLineSmoother::DirectionOf(from);
  while (step > 180.0f) step -= 360.0f;
  while (step <= -180.0f) step += 360.0f;
  return step;
}

}  // namespace

float HintPointBuilder::RunTurn(size_t from, size_t to) const {
  // Neighbouring points of a run are less than half a turn apart, so each
  // step taken the shorter way adds up to the way the run really turns.
  float travel = 0.0f;
  for (size_t k = from; k < to; ++k) travel += SignedStep(candidateHints[k], candidateHints[k + 1]);
  return travel;
}

std::vector<HintPoint> HintPointBuilder::ArcAlongRun(size_t from, size_t to, float radius,
                                                     int segments) const {
  const HintPoint start = candidateHints[from], end = candidateHints[to];
  const float travel = RunTurn(from, to);
  // The smoother goes the shorter way unless told otherwise; ask for the
  // long way when the run turns the other way round.
  const float shortTurn = SignedStep(start, end);
  const bool isLong = (shortTurn > 0.0f) != (travel > 0.0f) || std::fabs(travel) > 180.0f;
  auto arc = ArcLineSmoother::SmoothLine({start, end}, radius, 0.0f, 0.0f, segments, isLong);
  if (arc.size() >= 2 && (SignedStep(arc[0], arc[1]) > 0.0f) == (travel > 0.0f)) return arc;
  // Half a turn exactly: both ways are equally long and the smoother keeps
  // its own; sweep the run's way instead.
  const float b = ArcLineSmoother::DirectionOf(start);
  std::vector<HintPoint> out;
  out.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float h =
        (b + travel * static_cast<float>(i) / static_cast<float>(segments)) / 180.0f * 3.1415927f;
    out.push_back({std::sin(h) * radius, std::cos(h) * radius, 0.0f});
  }
  return out;
}

void HintPointBuilder::BuildArcLine() {
  bool open = false;
  int startCell = -1;
  size_t s = 0;
  float rho = 0.0f;
  size_t pos = 0;
  const size_t count = candidateCells.size();
  for (size_t i = 0; i < count; ++i, ++pos) {
    const RingCellInfo cell = board_.Ring(candidateCells[i]);
    if (open) {
      const RingCellInfo S = board_.Ring(startCell);
      int endCell = candidateCells[i - 1];
      // Points s .. last belong to the run; normally it ends with the cell
      // before this one, but a route that ends on the run's ring ends the
      // run with its own last cell.
      size_t last = pos - 1;
      if (cell.radius == S.radius) {
        if (i + 1 < count) continue;  // the run goes on along the ring
        endCell = candidateCells[i];
        last = pos;
      }
      const RingCellInfo E = board_.Ring(endCell);
      const float span = std::fabs(S.angle - E.angle);
      const bool noTurn = std::fabs(span) < 0.0001f ||
                          (S.thetaUnit < 22.4999f && std::fabs(span - S.thetaUnit) < 0.0001f) ||
                          S.radius == 1;
      if (!noTurn) {
        const int segments = std::max(1, ArcSegments(std::fabs(E.angle - S.angle), S.thetaUnit));
        auto arc = ArcAlongRun(s, last, rho, segments);
        candidateHints.erase(candidateHints.begin() + static_cast<std::ptrdiff_t>(s),
                             candidateHints.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        candidateHints.insert(candidateHints.begin() + static_cast<std::ptrdiff_t>(s), arc.begin(),
                              arc.end());
        pos = s + arc.size() - (last == pos ? 1 : 0);
      }
      open = false;
    }
    if (cell.thetaUnit >= 11.249f) {
      open = true;
      startCell = candidateCells[i];
      s = pos;
      rho = cell.radiusUnit * (static_cast<float>(cell.radius) - 0.5f);
    }
  }
}
