#include "engine/gfx/Polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

Color lerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

inline Vec2 normalized(Vec2 v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y);
  return l > 0 ? Vec2{v.x / l, v.y / l} : Vec2{0, 0};
}

// Fan around `centre` from direction `from` to direction `to` (unit vectors,
// radius r), turning the short way unless `sweep` is given; `steps` inner
// points. fromIdx/toIdx are the existing vertices at the two ends.
void fan(Mesh& m, int centreIdx, Vec2 centre, float r, float fromAngle, float sweep, int steps,
         int fromIdx, int toIdx, RGBA8 k) {
  int prev = fromIdx;
  for (int s = 1; s <= steps; ++s) {
    float a = fromAngle + sweep * s / (steps + 1);
    int idx = m.addVertex(centre.x + r * std::cos(a), centre.y + r * std::sin(a), k);
    m.addTriangle(centreIdx, prev, idx);
    prev = idx;
  }
  m.addTriangle(centreIdx, prev, toIdx);
}
}  // namespace

void addPolyline(Mesh& m, const std::vector<Vec2>& input, const PolylineStyle& st) {
  std::vector<Vec2> p;
  p.reserve(input.size() + 1);
  for (const auto& q : input)
    if (p.empty() || std::fabs(q.x - p.back().x) > 1e-7f || std::fabs(q.y - p.back().y) > 1e-7f)
      p.push_back(q);
  bool loop = st.loop && p.size() > 2;
  if (loop && p.front() == p.back()) p.pop_back();
  if (p.size() < 2 || st.width <= 0) return;
  if (loop) p.push_back(p.front());

  const size_t n = p.size();
  const float hw = st.width * 0.5f;
  std::vector<float> t(n, 0.f);
  float total = 0;
  for (size_t i = 1; i < n; ++i) {
    Vec2 d = p[i] - p[i - 1];
    total += std::sqrt(d.x * d.x + d.y * d.y);
    t[i] = total;
  }
  for (auto& v : t) v = total > 0 ? v / total : 0;
  auto colorAt = [&](size_t i) { return toRGBA8(lerpColor(st.startColor, st.endColor, t[i])); };

  // Per segment: left and right vertices at both ends (-1 until a joint or
  // the plain offset at the end gives them).
  struct Seg {
    int l0 = -1, r0 = -1, l1 = -1, r1 = -1;
    Vec2 dir;
    float len = 0;
  };
  std::vector<Seg> segs(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 d = p[i + 1] - p[i];
    segs[i].len = std::sqrt(d.x * d.x + d.y * d.y);
    segs[i].dir = normalized(d);
  }
  auto offset = [&](size_t pi, Vec2 dir, float side) {
    // side +1: left of `dir`, -1: right.
    return m.addVertex(p[pi].x - dir.y * hw * side, p[pi].y + dir.x * hw * side, colorAt(pi));
  };
  const float stepRad = st.cornerStepDeg > 0 ? st.cornerStepDeg * kPi / 180.f : 0.f;

  // Joints. Where the turn allows, both segments share the vertex on the
  // inner side (where the offset edges cross) and the outer side is mitred or
  // rounded by a fan from that vertex, so nothing overlaps; sharp turns back
  // or segments too short for that overlap and fill the outer wedge from the
  // point itself.
  auto joint = [&](Seg& a, Seg& b, size_t pi) {
    float cr = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
    float dt = a.dir.x * b.dir.x + a.dir.y * b.dir.y;
    RGBA8 k = colorAt(pi);
    Vec2 c = p[pi];
    if (std::fabs(cr) < 1e-6f && dt > 0) {  // straight on
      a.l1 = b.l0 = offset(pi, a.dir, 1);
      a.r1 = b.r0 = offset(pi, a.dir, -1);
      return;
    }
    bool leftTurn = cr > 0;
    // Outer normals of both segments.
    Vec2 na = leftTurn ? Vec2{a.dir.y, -a.dir.x} : Vec2{-a.dir.y, a.dir.x};
    Vec2 nb = leftTurn ? Vec2{b.dir.y, -b.dir.x} : Vec2{-b.dir.y, b.dir.x};
    const float turn = std::atan2(std::fabs(cr), dt), half = turn * 0.5f;
    const float cosHalf = std::cos(half);
    const bool shareInner =
        turn < 0.9f * kPi && hw * std::tan(half) <= 0.5f * std::min(a.len, b.len);
    if (shareInner) {
      Vec2 bis = normalized(na + nb);  // outwards
      float reach = hw / cosHalf;
      int inner = m.addVertex(c.x - bis.x * reach, c.y - bis.y * reach, k);
      int steps = st.cornerVertices;
      if (steps > 0 && stepRad > 0)
        steps = std::min(steps, static_cast<int>(std::ceil(turn / stepRad - 1e-3f)) - 1);
      int outA, outB;
      if (steps <= 0 && (st.cornerVertices > 0 || cosHalf > 0.25f)) {
        outA = outB = m.addVertex(c.x + bis.x * reach, c.y + bis.y * reach, k);  // mitre
      } else {
        outA = m.addVertex(c.x + na.x * hw, c.y + na.y * hw, k);
        outB = m.addVertex(c.x + nb.x * hw, c.y + nb.y * hw, k);
        float fromAngle = std::atan2(na.y, na.x);
        float sweep = leftTurn ? turn : -turn;
        int prev = outA;
        for (int s = 1; s <= std::max(0, steps); ++s) {
          float ang = fromAngle + sweep * s / (steps + 1);
          int idx = m.addVertex(c.x + hw * std::cos(ang), c.y + hw * std::sin(ang), k);
          m.addTriangle(inner, prev, idx);
          prev = idx;
        }
        m.addTriangle(inner, prev, outB);  // the last piece, or the bevel
      }
      if (leftTurn) {
        a.l1 = b.l0 = inner;
        a.r1 = outA;
        b.r0 = outB;
      } else {
        a.r1 = b.r0 = inner;
        a.l1 = outA;
        b.l0 = outB;
      }
      return;
    }
    a.l1 = offset(pi, a.dir, 1);
    a.r1 = offset(pi, a.dir, -1);
    b.l0 = offset(pi, b.dir, 1);
    b.r0 = offset(pi, b.dir, -1);
    int ci = m.addVertex(c.x, c.y, k);
    int fromIdx = leftTurn ? a.r1 : a.l1;
    int toIdx = leftTurn ? b.r0 : b.l0;
    float fromAngle = std::atan2(na.y, na.x);
    float sweep = std::atan2(nb.y, nb.x) - fromAngle;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep < -kPi) sweep += 2 * kPi;
    if (std::fabs(cr) < 1e-6f) sweep = leftTurn ? kPi : -kPi;  // full turn back: round the front
    if (st.cornerVertices > 0) {
      fan(m, ci, c, hw, fromAngle, sweep, st.cornerVertices, fromIdx, toIdx, k);
      return;
    }
    // Mitre, limited to twice the width; beyond that a bevel.
    Vec2 bis = normalized(na + nb);
    if (cosHalf > 0.25f) {
      float len = hw / cosHalf;
      int mi = m.addVertex(c.x + bis.x * len, c.y + bis.y * len, k);
      m.addTriangle(ci, fromIdx, mi);
      m.addTriangle(ci, mi, toIdx);
    } else {
      m.addTriangle(ci, fromIdx, toIdx);
    }
  };
  for (size_t i = 1; i + 1 < n; ++i) joint(segs[i - 1], segs[i], i);
  if (loop) joint(segs.back(), segs.front(), 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    Seg& s = segs[i];
    if (s.l0 < 0) s.l0 = offset(i, s.dir, 1);
    if (s.r0 < 0) s.r0 = offset(i, s.dir, -1);
    if (s.l1 < 0) s.l1 = offset(i + 1, s.dir, 1);
    if (s.r1 < 0) s.r1 = offset(i + 1, s.dir, -1);
    m.addTriangle(s.l0, s.r0, s.r1);
    m.addTriangle(s.l0, s.r1, s.l1);
  }
  if (loop || st.capVertices <= 0) return;

  // Round caps: half circles behind the first point and beyond the last,
  // fanned from one of their own corners.
  auto cap = [&](size_t pi, int from, int to, float fromAngle) {
    RGBA8 k = colorAt(pi);
    int prev = -1;
    for (int s = 1; s <= st.capVertices; ++s) {
      float ang = fromAngle + kPi * s / (st.capVertices + 1);
      int idx = m.addVertex(p[pi].x + hw * std::cos(ang), p[pi].y + hw * std::sin(ang), k);
      if (prev >= 0) m.addTriangle(from, prev, idx);
      prev = idx;
    }
    m.addTriangle(from, prev, to);
  };
  const Seg& f = segs.front();
  if (st.capStart) cap(0, f.l0, f.r0, std::atan2(f.dir.x, -f.dir.y));  // from the left normal
  const Seg& l = segs.back();
  if (st.capEnd) cap(n - 1, l.r1, l.l1, std::atan2(-l.dir.x, l.dir.y));  // from the right normal
}

std::vector<Vec2> simplifyPolyline(const std::vector<Vec2>& pts, float tolerance) {
  if (tolerance <= 0 || pts.size() < 3) return pts;
  std::vector<char> keep(pts.size(), 0);
  keep.front() = keep.back() = 1;
  std::vector<std::pair<size_t, size_t>> stack{{0, pts.size() - 1}};
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    if (b <= a + 1) continue;
    Vec2 pa = pts[a], pb = pts[b];
    float dx = pb.x - pa.x, dy = pb.y - pa.y;
    float len2 = dx * dx + dy * dy;
    float best = -1;
    size_t bi = a;
    for (size_t i = a + 1; i < b; ++i) {
      float ex = pts[i].x - pa.x, ey = pts[i].y - pa.y;
      float d;
      if (len2 <= 0) {
        d = std::sqrt(ex * ex + ey * ey);
      } else {
        // Distance to the segment (not the infinite line), so a path that
        // doubles back is not lost.
        float u = std::clamp((ex * dx + ey * dy) / len2, 0.f, 1.f);
        float fx = ex - u * dx, fy = ey - u * dy;
        d = std::sqrt(fx * fx + fy * fy);
      }
      if (d > best) {
        best = d;
        bi = i;
      }
    }
    if (best > tolerance) {
      keep[bi] = 1;
      stack.push_back({a, bi});
      stack.push_back({bi, b});
    }
  }
  std::vector<Vec2> out;
  for (size_t i = 0; i < pts.size(); ++i)
    if (keep[i]) out.push_back(pts[i]);
  return out;
}

}  // namespace engine
