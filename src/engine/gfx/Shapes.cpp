/*
 * Turns shape descriptions into coloured vertices and index triangles appended to the caller's
 * mesh, so several shapes can share one mesh. Convex shapes become fans around a centre vertex,
 * rings become strips of quads, and free-form outlines go through ear clipping. Hexagons and
 * circles are regular polygons with preset arguments, and a whole ring is a sector swept through
 * 360 degrees. Indices come from the mesh's own vertex numbering, so each builder adds its
 * vertices before the triangles that use them.
 */
#include "engine/gfx/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

namespace {
constexpr float kDegToRad = kDeg2Rad;

// Point at `radius` from `center` in the direction `deg` clockwise from up.
inline Vec2 polar(Vec2 center, float radius, float deg) {
  // Sine drives x and cosine drives y, which puts 0 degrees at the top and 90 degrees to the
  // right.
  float r = deg * kDegToRad;
  return {center.x + radius * std::sin(r), center.y + radius * std::cos(r)};
}

// Shoelace sum, with j trailing i by one corner and starting at the last. The result is positive
// for counter-clockwise points with y up. An empty list gives 0 because the loop body never runs.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a * 0.5f;
}

inline float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. Points exactly on an edge count as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

int arcSegments(float sweepDeg) {
  // The small subtraction keeps rounding noise from adding a piece: 90 degrees gives 18, not 19,
  // while 91 gives 19. A sweep of 0 still yields one piece.
  return std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDeg) / 5.f - 1e-4f)));
}

void addRect(Mesh& m, float x, float y, float w, float h, Color c) {
  addTexturedRect(m, x, y, w, h, c);
}

void addTexturedRect(Mesh& m, float x, float y, float w, float h, Color c, float u0, float v0,
                     float u1, float v1) {
  RGBA8 k = toRGBA8(c);
  // The lower corners take v1 and the upper ones v0, because y grows upwards while picture rows
  // run downwards.
  int i0 = m.addVertex(x, y, k, u0, v1);
  int i1 = m.addVertex(x + w, y, k, u1, v1);
  int i2 = m.addVertex(x + w, y + h, k, u1, v0);
  int i3 = m.addVertex(x, y + h, k, u0, v0);
  m.addTriangle(i0, i1, i2);
  m.addTriangle(i0, i2, i3);
}

void addRoundedRect(Mesh& m, float x, float y, float w, float h, float radius, Color c,
                    int cornerSegments) {
  // Half the shorter side is the limit at which neighbouring arcs meet; a larger radius would make
  // them cross.
  radius = std::clamp(radius, 0.f, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
  if (radius <= 0) {
    addRect(m, x, y, w, h, c);
    return;
  }
  // Automatic corners use half the usual arc density: 18 / 2 = 9 pieces each.
  int seg = cornerSegments > 0 ? cornerSegments : std::max(2, arcSegments(90) / 2);
  RGBA8 k = toRGBA8(c);
  // Corner centres, counter-clockwise from the lower right; each corner's arc
  // starts where the previous one's ended.
  const Vec2 centers[4] = {{x + w - radius, y + radius},
                           {x + w - radius, y + h - radius},
                           {x + radius, y + h - radius},
                           {x + radius, y + radius}};
  const float startDeg[4] = {-90, 0, 90, 180};  // counter-clockwise from +x
  int centre = m.addVertex(x + w * 0.5f, y + h * 0.5f, k);
  int first = -1, prev = -1;
  for (int q = 0; q < 4; ++q) {
    // Both ends of the arc are included, so the step from one corner's last point to the next
    // corner's first forms the straight side. With 9 pieces that makes 40 rim vertices and, with
    // the closing triangle, 40 triangles.
    for (int s = 0; s <= seg; ++s) {
      float a = (startDeg[q] + 90.f * s / seg) * kDegToRad;
      int idx =
          m.addVertex(centers[q].x + radius * std::cos(a), centers[q].y + radius * std::sin(a), k);
      if (prev >= 0) m.addTriangle(centre, prev, idx);
      if (first < 0) first = idx;
      prev = idx;
    }
  }
  m.addTriangle(centre, prev, first);
}

void addPolygon(Mesh& m, const std::vector<Vec2>& points, Color c) {
  const size_t n = points.size();
  if (n < 3) return;
  RGBA8 k = toRGBA8(c);
  // Vertices keep the caller's order, so a point's mesh index is base plus its position in the
  // list. Only idx is reversed or shortened below.
  int base = m.vertexCount();
  for (const auto& p : points) m.addVertex(p.x, p.y, k);
  // Work counter-clockwise.
  std::vector<int> idx(n);
  for (size_t i = 0; i < n; ++i) idx[i] = static_cast<int>(i);
  if (signedArea(points) < 0) std::reverse(idx.begin(), idx.end());
  size_t guard = 0;
  // Each pass removes one corner or leaves the loop; the guard is a second bound on the work.
  while (idx.size() > 3 && guard < n * n) {
    ++guard;
    bool clipped = false;
    const size_t cnt = idx.size();
    for (size_t i = 0; i < cnt; ++i) {
      int ia = idx[(i + cnt - 1) % cnt], ib = idx[i], ic = idx[(i + 1) % cnt];
      Vec2 a = points[ia], b = points[ib], cc = points[ic];
      if (cross(a, b, cc) <= 0) continue;  // reflex or flat corner
      bool ear = true;
      // A corner is an ear when no other remaining point lies in or on its triangle. Cutting it
      // off then leaves a smaller polygon with the same remaining outline.
      for (size_t j = 0; j < cnt && ear; ++j) {
        int ij = idx[j];
        if (ij == ia || ij == ib || ij == ic) continue;
        if (insideTriangle(points[ij], a, b, cc)) ear = false;
      }
      if (!ear) continue;
      m.addTriangle(base + ia, base + ib, base + ic);
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Degenerate input (self-touching or collinear): drop a flat corner.
      for (size_t i = 0; i < cnt; ++i) {
        int ia = idx[(i + cnt - 1) % cnt], ib = idx[i], ic = idx[(i + 1) % cnt];
        if (std::fabs(cross(points[ia], points[ib], points[ic])) < 1e-12f) {
          idx.erase(idx.begin() + static_cast<long>(i));
          clipped = true;
          break;
        }
      }
      // Neither an ear nor a flat corner was found, so another pass would change nothing. More
      // than three corners remain, and the closing triangle is skipped.
      if (!clipped) break;
    }
  }
  if (idx.size() == 3) m.addTriangle(base + idx[0], base + idx[1], base + idx[2]);
}

void addRegularPolygon(Mesh& m, Vec2 center, float radius, int sides, float rotationDeg, Color c) {
  if (sides < 3) return;
  RGBA8 k = toRGBA8(c);
  int ctr = m.addVertex(center.x, center.y, k);
  int first = m.vertexCount();
  for (int i = 0; i < sides; ++i) {
    Vec2 p = polar(center, radius, rotationDeg + 360.f * i / sides);
    m.addVertex(p.x, p.y, k);
  }
  // The modulo joins the last corner to the first: with 6 sides, i = 5 pairs corner 5 with corner
  // 0.
  for (int i = 0; i < sides; ++i) m.addTriangle(ctr, first + i, first + (i + 1) % sides);
}

void addHexagon(Mesh& m, Vec2 center, float radius, bool pointyTop, Color c) {
  // Corners are 60 degrees apart, so turning by half of that puts an edge on top.
  addRegularPolygon(m, center, radius, 6, pointyTop ? 0.f : 30.f, c);
}

void addCircle(Mesh& m, Vec2 center, float radius, Color c, int segments) {
  addRegularPolygon(m, center, radius, segments > 2 ? segments : std::max(12, arcSegments(360)), 0,
                    c);
}

void addAnnularSector(Mesh& m, Vec2 center, float innerRadius, float outerRadius, float startDeg,
                      float sweepDeg, Color c, int segments) {
  // A negative sweep is accepted and runs counter-clockwise, since arcSegments takes its absolute
  // value.
  if (outerRadius <= innerRadius || sweepDeg == 0) return;
  int seg = segments > 0 ? segments : arcSegments(sweepDeg);
  RGBA8 k = toRGBA8(c);
  // Without a hole the inner edge would shrink to one point, so a fan replaces the strip.
  if (innerRadius <= 0) {
    int ctr = m.addVertex(center.x, center.y, k);
    int prev = -1;
    for (int s = 0; s <= seg; ++s) {
      Vec2 p = polar(center, outerRadius, startDeg + sweepDeg * s / seg);
      int idx = m.addVertex(p.x, p.y, k);
      if (prev >= 0) m.addTriangle(ctr, prev, idx);
      prev = idx;
    }
    return;
  }
  int prevIn = -1, prevOut = -1;
  for (int s = 0; s <= seg; ++s) {
    float deg = startDeg + sweepDeg * s / seg;
    float r = deg * kDegToRad, sn = std::sin(r), cs = std::cos(r);
    int in = m.addVertex(center.x + innerRadius * sn, center.y + innerRadius * cs, k);
    int out = m.addVertex(center.x + outerRadius * sn, center.y + outerRadius * cs, k);
    // From the second step on, each pair of points closes a quad with the previous pair. A 90
    // degree sweep has 18 quads, 38 vertices and 36 triangles. A full circle ends on a duplicate
    // of its first pair instead of reusing those indices.
    if (prevIn >= 0) {
      m.addTriangle(prevIn, prevOut, out);
      m.addTriangle(prevIn, out, in);
    }
    prevIn = in;
    prevOut = out;
  }
}

void addRing(Mesh& m, Vec2 center, float innerRadius, float outerRadius, Color c, int segments) {
  addAnnularSector(m, center, innerRadius, outerRadius, 0, 360, c,
                   segments > 0 ? segments : std::max(24, arcSegments(360)));
}

}  // namespace engine::shapes
