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

  // Per segment: left and right vertices at both ends.
  struct Seg {
    int l0, r0, l1, r1;
    Vec2 dir;
  };
  std::vector<Seg> segs(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 d = normalized(p[i + 1] - p[i]);
    Vec2 nrm{-d.y * hw, d.x * hw};
    RGBA8 c0 = colorAt(i), c1 = colorAt(i + 1);
    Seg s;
    s.dir = d;
    s.l0 = m.addVertex(p[i].x + nrm.x, p[i].y + nrm.y, c0);
    s.r0 = m.addVertex(p[i].x - nrm.x, p[i].y - nrm.y, c0);
    s.l1 = m.addVertex(p[i + 1].x + nrm.x, p[i + 1].y + nrm.y, c1);
    s.r1 = m.addVertex(p[i + 1].x - nrm.x, p[i + 1].y - nrm.y, c1);
    m.addTriangle(s.l0, s.r0, s.r1);
    m.addTriangle(s.l0, s.r1, s.l1);
    segs[i] = s;
  }

  // Joints: fill the wedge on the outer side of each turn.
  auto joint = [&](const Seg& a, const Seg& b, size_t pi) {
    float cr = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
    float dt = a.dir.x * b.dir.x + a.dir.y * b.dir.y;
    if (std::fabs(cr) < 1e-6f && dt > 0) return;  // straight on
    RGBA8 k = colorAt(pi);
    Vec2 c = p[pi];
    int ci = m.addVertex(c.x, c.y, k);
    bool leftTurn = cr > 0;
    int fromIdx = leftTurn ? a.r1 : a.l1;
    int toIdx = leftTurn ? b.r0 : b.l0;
    // Outer normals of both segments.
    Vec2 na = leftTurn ? Vec2{a.dir.y, -a.dir.x} : Vec2{-a.dir.y, a.dir.x};
    Vec2 nb = leftTurn ? Vec2{b.dir.y, -b.dir.x} : Vec2{-b.dir.y, b.dir.x};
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
    float cosHalf = bis.x * na.x + bis.y * na.y;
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
  if (loop) {
    joint(segs.back(), segs.front(), 0);
    return;
  }

  if (st.capVertices > 0) {
    // Start cap: half circle behind the first point, from its left to its right.
    const Seg& f = segs.front();
    int c0 = m.addVertex(p[0].x, p[0].y, colorAt(0));
    float a0 = std::atan2(f.dir.x, -f.dir.y);  // angle of the left normal
    fan(m, c0, p[0], hw, a0, kPi, st.capVertices, f.l0, f.r0, colorAt(0));
    const Seg& l = segs.back();
    int c1 = m.addVertex(p[n - 1].x, p[n - 1].y, colorAt(n - 1));
    float a1 = std::atan2(-l.dir.x, l.dir.y);  // angle of the right normal
    fan(m, c1, p[n - 1], hw, a1, kPi, st.capVertices, l.r1, l.l1, colorAt(n - 1));
  }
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
