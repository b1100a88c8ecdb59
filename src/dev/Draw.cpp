/*
 * Draws simple shapes and text in pixel coordinates. Most helpers build a small mesh and add it to
 * the batcher with an identity transform, so the coordinates passed in are used as they are. The
 * background and the body of a panel go straight to the renderer's clear instead, ahead of
 * whatever is still waiting in the batch, which is why callers must draw them before the things
 * that lie on top.
 */
#include "dev/Draw.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shapes.h"

namespace dev::draw {

using engine::Color;
using engine::Mat3;
using engine::Mesh;

// The colour channels run from 0 to 255 and are scaled to 0 to 1, while alpha is already given
// from 0 to 1. Nothing is clamped.
Color rgb(int r, int g, int b, float a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

void rect(engine::DrawBatcher& b, float x, float y, float w, float h, Color c) {
  Mesh m;
  engine::shapes::addRect(m, x, y, w, h, c);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

void roundRect(engine::DrawBatcher& b, float x, float y, float w, float h, float radius, Color c) {
  Mesh m;
  engine::shapes::addRoundedRect(m, x, y, w, h, radius, c);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

void verticalGradient(engine::DrawBatcher& b, float x, float y, float w, float h, Color top,
                      Color bottom) {
  Mesh m;
  const auto t = engine::toRGBA8(top), u = engine::toRGBA8(bottom);
  // The upper two corners carry the top colour and the lower two the bottom one; the blend between
  // them comes from interpolation across the two triangles.
  const int a = m.addVertex(x, y, t), c = m.addVertex(x + w, y, t);
  const int d = m.addVertex(x + w, y + h, u), e = m.addVertex(x, y + h, u);
  m.addTriangle(a, c, d);
  m.addTriangle(a, d, e);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

void backgroundGradient(engine::Renderer& r, int width, int height, Color top, Color bottom) {
  // Bands of 8 pixels: each step is below one level of 8-bit colour.
  const int bands = std::max(1, height / 8);
  for (int i = 0; i < bands; ++i) {
    // Each band ends where the next begins, so rounding leaves no gap or overlap. A height of 100
    // gives 12 bands: the first covers rows 0 to 8, the last 91 to 100.
    const int y0 = height * i / bands, y1 = height * (i + 1) / bands;
    const float t = (i + 0.5f) / bands;
    const engine::PixelRect band{0, y0, width, y1 - y0};
    r.clear({top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
             top.b + (bottom.b - top.b) * t, 1.0f},
            &band);
  }
}

void opaquePanel(engine::DrawBatcher& b, int x, int y, int w, int h, int radius, Color c) {
  // Without this limit a large radius would make the widths below negative. A 40 x 20 panel asked
  // for radius 15 gets 10.
  radius = std::clamp(radius, 0, std::min(w, h) / 2);
  // The two fills form a cross that leaves only the four corner squares empty, and the discs below
  // round those off.
  const engine::PixelRect body{x + radius, y, w - 2 * radius, h};
  const engine::PixelRect sides{x, y + radius, w, h - 2 * radius};
  b.renderer().clear(c, &body);
  b.renderer().clear(c, &sides);
  const float r = static_cast<float>(radius);
  for (const auto& [cx, cy] : {std::pair{x + r, y + r}, std::pair{x + w - r, y + r},
                               std::pair{x + r, y + h - r}, std::pair{x + w - r, y + h - r}}) {
    circle(b, cx, cy, r, c);
  }
}

void hexagon(engine::DrawBatcher& b, float cx, float cy, float r, Color c) {
  Mesh m;
  engine::shapes::addHexagon(m, {cx, cy}, r, true, c);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

void circle(engine::DrawBatcher& b, float cx, float cy, float r, Color c) {
  Mesh m;
  engine::shapes::addCircle(m, {cx, cy}, r, c);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

void ring(engine::DrawBatcher& b, float cx, float cy, float r0, float r1, Color c) {
  Mesh m;
  engine::shapes::addRing(m, {cx, cy}, r0, r1, c);
  b.add(engine::kNoTexture, m, Mat3::identity());
}

int textCentred(engine::DrawBatcher& b, const std::string& utf8, int pixelSize, float cx, float cy,
                Color c) {
  engine::TextSize size;
  const engine::TextureId tex = b.renderer().textTexture(utf8, pixelSize, &size);
  // Without a texture there is nothing to draw, and the caller gets a width of 0.
  if (tex == engine::kNoTexture) return 0;
  Mesh m;
  engine::shapes::addTexturedRect(m, cx - size.width / 2.0f, cy - size.height / 2.0f,
                                  static_cast<float>(size.width), static_cast<float>(size.height),
                                  c, 0, 1, 1, 0);
  b.add(tex, m, Mat3::identity());
  return size.width;
}

}  // namespace dev::draw
