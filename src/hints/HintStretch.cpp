/*
 * Cuts the part of a route that the hint line draws and thins it to fewer points. The token's
 * position picks the first route point in reach, and that index with the route length decides
 * where the shown stretch ends. The stretch, or the whole route on request, then passes through
 * the thinning. Nothing is kept between calls.
 */
#include "hints/HintStretch.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberUtils.h"

std::optional<size_t> FindHintIndexNear(const std::vector<HintPoint>& hints,
                                        const HintPoint& playerPos) {
  for (size_t i = 0; i < hints.size(); ++i) {
    if (PlaneDistance(hints[i], playerPos) <= kHintProximity) return i;
  }
  return std::nullopt;
}

size_t VisibleStretchEnd(size_t i, size_t length) {
  if (length == 0) return 0;
  const size_t last = length - 1;
  // One point has no range to map over; it is simply shown.
  if (last == 0 || i >= last) return last;
  // The divisor falls from 2.25 at the start to 1 at the last index. With length 10 and i = 0, j
  // is 10 / 2.25 = 4.44, so points 0 to 4 are shown.
  const float r =
      NumberUtils::LerpRange(static_cast<float>(i), 0.0f, static_cast<float>(last), 2.25f, 1.0f);
  const float j = static_cast<float>(length - i) / r + static_cast<float>(i);
  const size_t end = static_cast<size_t>(std::trunc(j));
  // The cap matters because the caller slices up to this index plus one; float rounding must not
  // reach length.
  return std::min(end, last);
}

namespace {

float DistanceToSegment(const HintPoint& p, const HintPoint& a, const HintPoint& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // Coinciding ends, as on a closed loop, have no direction and would divide by zero.
  if (len2 <= 0.0f) return PlaneDistance(p, a);
  float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
  t = std::clamp(t, 0.0f, 1.0f);
  const HintPoint q{a.x + t * dx, a.y + t * dy, 0.0f};
  return PlaneDistance(p, q);
}

void Thin(const std::vector<HintPoint>& pts, size_t first, size_t last, float tolerance,
          std::vector<bool>& keep) {
  // Iterative to keep deep stacks away on long arcs.
  std::vector<std::pair<size_t, size_t>> work{{first, last}};
  while (!work.empty()) {
    auto [lo, hi] = work.back();
    work.pop_back();
    if (hi <= lo + 1) continue;
    float worst = -1.0f;
    size_t at = lo;
    for (size_t k = lo + 1; k < hi; ++k) {
      const float d = DistanceToSegment(pts[k], pts[lo], pts[hi]);
      if (d > worst) {
        worst = d;
        at = k;
      }
    }
    // Only the farthest point is kept, and it splits the range in two. If even that one is within
    // tolerance, everything between lo and hi is dropped.
    if (worst > tolerance) {
      keep[at] = true;
      work.push_back({lo, at});
      work.push_back({at, hi});
    }
  }
}

}  // namespace

std::vector<HintPoint> SimplifyPolyline(const std::vector<HintPoint>& points, float tolerance) {
  if (points.size() < 3) return points;
  std::vector<bool> keep(points.size(), false);
  keep.front() = keep.back() = true;
  Thin(points, 0, points.size() - 1, tolerance, keep);
  std::vector<HintPoint> out;
  for (size_t k = 0; k < points.size(); ++k) {
    if (keep[k]) out.push_back(points[k]);
  }
  return out;
}

std::optional<std::vector<HintPoint>> VisibleHintPoints(const std::vector<HintPoint>& hints,
                                                        const HintPoint& playerPos, bool showAll) {
  const auto i = FindHintIndexNear(hints, playerPos);
  if (!i) return std::nullopt;
  std::vector<HintPoint> shown;
  if (showAll) {
    shown = hints;
  } else {
    const size_t j = VisibleStretchEnd(*i, hints.size());
    shown.assign(hints.begin() + static_cast<std::ptrdiff_t>(*i),
                 hints.begin() + static_cast<std::ptrdiff_t>(j) + 1);
  }
  return SimplifyPolyline(shown, kHintLineTolerance);
}
