/*
 * Turns a cell's fill state into polygons and draws them as a mesh. Shape picks the outline by
 * cell kind: a growing rectangle, a hexagon cut by a moving line, or one or two parts of a ring
 * sector, all in the cell's own frame. The direction codes are the ones CellScript::ForwardCode
 * hands out. draw keeps its mesh between calls and asks Shape again only when progress, a
 * direction code or the colour differs from what was last built.
 */
#include "board/CellFillRenderer.h"

#include <algorithm>
#include <cmath>

#include "board/BoardLook.h"
#include "board/BoardMath.h"
#include "engine/gfx/Shapes.h"

namespace {

using engine::Vec2;
using Poly = std::vector<Vec2>;

// Keep the part of `poly` where dot(p, d) <= limit.
Poly ClipHalfPlane(const Poly& poly, Vec2 d, float limit) {
  Poly out;
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    float da = a.dot(d) - limit, db = b.dot(d) - limit;
    // A corner exactly on the line is kept here, and the strict tests below then add no second
    // point for it. With da = -1 and db = 3 the edge crosses at t = -1 / -4 = 0.25, a quarter of
    // the way from a to b.
    if (da <= 0) out.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      float t = da / (da - db);
      out.push_back(a + (b - a) * t);
    }
  }
  return out;
}

Poly Hexagon() {
  Poly h;
  for (int k = 0; k < 6; ++k) h.push_back(bm::PolarPoint(BoardLook::kHexRadius * 1.01f, 60.0f * k));
  return h;
}

Vec2 HexDirection(int code) {
  switch (code) {
    case 0:
      return {1, 0};
    case 1:
      return {-1, 0};
    case 2:
      return {0.5f, 0.8660254f};
    case 3:
      return {-0.5f, 0.8660254f};
    case 4:
      return {0.5f, -0.8660254f};
    default:
      return {-0.5f, -0.8660254f};
  }
}

// The part of a ring sector (in the cell frame) a fill of progress p covers
// when it grows in direction `code` (0 clockwise, 1 anticlockwise, 2
// outwards, 3 inwards).
Poly SectorPart(float inner, float width, float theta, int code, float p) {
  // A hair wider than the sector, so neighbouring fills leave no seam.
  const float pad = 0.003f, padDeg = inner > 0 ? pad / (inner + width * 0.5f) * 57.29578f : 0.0f;
  float a0 = -padDeg, a1 = theta + padDeg, r0 = std::max(0.0f, inner - pad),
        r1 = inner + width + pad;
  switch (code) {
    case 0:
      a1 = -padDeg + (theta + 2 * padDeg) * p;
      break;
    case 1:
      a0 = theta + padDeg - (theta + 2 * padDeg) * p;
      break;
    case 2:
      r1 = r0 + (r1 - r0) * p;
      break;
    default:
      r0 = r1 - (r1 - r0) * p;
      break;
  }
  Poly out;
  if (a1 - a0 <= 0 || r1 - r0 <= 0) return out;
  // At most 4 degrees per segment keeps the arc round: a span of 30 degrees gives ceil(7.5) = 8,
  // and a very narrow one still gets 2.
  int seg = std::max(2, static_cast<int>(std::ceil((a1 - a0) / 4.0f)));
  for (int s = 0; s <= seg; ++s) {
    Vec2 q = bm::PolarPoint(r1, a0 + (a1 - a0) * s / seg);
    out.push_back({q.x, q.y - inner});
  }
  // Without an inner radius the inner arc shrinks to the board's centre, (0, -inner) in this
  // frame, so one point closes the shape.
  if (r0 <= 0.0001f) {
    out.push_back({0, -inner});
  } else {
    for (int s = seg; s >= 0; --s) {
      Vec2 q = bm::PolarPoint(r0, a0 + (a1 - a0) * s / seg);
      out.push_back({q.x, q.y - inner});
    }
  }
  return out;
}

// The frame's origin is where the sector's starting edge meets its inner arc, hence the shift by
// inner. In ring 3 with radiusUnit 0.3, inner is 0.6 and the mark sits at radius 0.75, halfway
// through the angle.
Vec2 MarkCentre(const CellScript& c) {
  if (c.kind() != CellKind::Circular) return {0, 0};
  float inner = c.radiusUnit * static_cast<float>(c.radius - 1);
  if (c.radius == 1) {
    Vec2 q = bm::PolarPoint(c.radiusUnit * 0.5f, 90.0f);
    return q;
  }
  Vec2 q = bm::PolarPoint(inner + 0.5f * c.radiusUnit, 0.5f * c.thetaUnit);
  return {q.x, q.y - inner};
}

Poly Circle(Vec2 c, float r) {
  Poly out;
  for (int k = 0; k < 16; ++k) out.push_back(c + bm::PolarPoint(r, 22.5f * k));
  return out;
}

}  // namespace

std::vector<Poly> CellFillRenderer::Shape(const CellScript& c, const CellFill& f, float cellSize) {
  std::vector<Poly> out;
  float p = std::clamp(f.progress, 0.0f, 1.0f);
  if (p <= 0.00001f) return out;
  // The trace of a branch cell and the very start of a fill.
  if (p < 0.02f) {
    float size = c.kind() == CellKind::Circular ? c.radiusUnit * 0.22f : cellSize * 0.16f;
    out.push_back(Circle(MarkCentre(c), size));
    return out;
  }
  switch (c.kind()) {
    case CellKind::Grid: {
      // A hair wider than the cell, so neighbouring fills leave no seam.
      float h = cellSize * 0.505f, s = cellSize * 1.01f;
      float x0 = -h, x1 = h, y0 = -h, y1 = h;
      switch (f.direction) {
        case 0:
          x1 = -h + s * p;
          break;
        case 1:
          x0 = h - s * p;
          break;
        case 2:
          y1 = -h + s * p;
          break;
        default:
          y0 = h - s * p;
          break;
      }
      out.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
      break;
    }
    case CellKind::Hex: {
      Poly hex = Hexagon();
      Vec2 d = HexDirection(f.direction);
      float ext = 0;
      for (Vec2 v : hex) ext = std::max(ext, v.dot(d));
      // ext is the hexagon's reach along d, so the limit runs from -ext, the far side, to ext,
      // where the whole hexagon shows; at p = 0.5 the cut passes through the centre.
      out.push_back(ClipHalfPlane(hex, d, -ext + 2 * ext * p));
      break;
    }
    case CellKind::Circular: {
      float inner = c.radiusUnit * static_cast<float>(c.radius - 1);
      if (f.prevDirection == f.direction) {
        out.push_back(SectorPart(inner, c.radiusUnit, c.thetaUnit, f.direction, p));
      } else {
        // A turn: the first half along the way in, the rest along the way on.
        out.push_back(
            SectorPart(inner, c.radiusUnit, c.thetaUnit, f.prevDirection, std::min(p, 0.5f)));
        // Coming in with code 0 and going on with code 2 at p = 0.75, the first part stays at half
        // the angle while this one covers (0.75 - 0.5) * 2 = half the ring's depth.
        if (p > 0.5f)
          out.push_back(SectorPart(inner, c.radiusUnit, c.thetaUnit, f.direction, (p - 0.5f) * 2));
      }
      break;
    }
  }
  return out;
}

void CellFillRenderer::draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) {
  if (!cell) return;
  const CellFill& f = cell->fill;
  // cellSize is not compared, so it has to be set before the first draw; a later change shows only
  // once the fill itself changes.
  if (!built_ || f.progress != drawn_.progress || f.direction != drawn_.direction ||
      f.prevDirection != drawn_.prevDirection ||
      !(f.color.r == drawn_.color.r && f.color.g == drawn_.color.g && f.color.b == drawn_.color.b &&
        f.color.a == drawn_.color.a)) {
    engine::Mesh& m = editMesh();
    m.clear();
    engine::Color col{f.color.r, f.color.g, f.color.b, f.color.a};
    for (const Poly& poly : Shape(*cell, f, cellSize))
      if (poly.size() >= 3) engine::shapes::addPolygon(m, poly, col);
    drawn_ = f;
    built_ = true;
  }
  engine::ShapeRenderer::draw(ctx, toPixels);
}

engine::Bounds2 CellFillRenderer::localBounds() {
  return {};
}
