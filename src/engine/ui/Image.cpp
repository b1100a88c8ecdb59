/*
 * Draws a picture, a given texture or a plain panel into the object's rectangle. setPicture() only
 * records the path and size; draw() loads the texture when it is missing or its wanted size
 * changes. It then fits the rectangle through shownRect(), cuts it down for a partial fill and
 * sends one mesh to the batcher. The colour goes along separately, so the mesh itself stays white.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/Shapes.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

void Image::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
}

void Image::setPicture(std::string path, int rasterWidth, int rasterHeight) {
  picture_ = std::move(path);
  rasterW_ = rasterWidth;
  rasterH_ = rasterHeight;
  texture_ = kNoTexture;
  loadedW_ = loadedH_ = -1;
  failed_ = false;
}

void Image::setTexture(TextureId t) {
  texture_ = t;
  // An empty path keeps draw() from loading over or replacing a texture supplied by the caller.
  picture_.clear();
  failed_ = false;
}

void Image::clearPicture() {
  setTexture(kNoTexture);
}

Rect Image::shownRect(Renderer& r) const {
  auto* rt = gameObject()->getComponent<RectTransform>();
  Rect box = rt ? rt->rect() : Rect{-50, -50, 100, 100};
  if (preserveAspect && texture_ != kNoTexture) {
    const TextureInfo info = r.textureInfo(texture_);
    if (info.width > 0 && info.height > 0 && box.width > 0 && box.height > 0) {
      const float want = static_cast<float>(info.width) / info.height;
      // The box is wider than the picture, so its width shrinks: a 2:1 picture in a 300 by 100 box
      // becomes 200 wide and moves right by 50.
      if (box.width / box.height > want) {
        const float w = box.height * want;
        box.x += (box.width - w) / 2;
        box.width = w;
      } else {
        const float h = box.width / want;
        box.y += (box.height - h) / 2;
        box.height = h;
      }
    }
  }
  return box;
}

void Image::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (!picture_.empty() && !failed_) {
    int w = rasterW_, h = rasterH_;
    if (w == 0 && h == 0) {
      // An SVG is made at the size its rectangle has on the screen, leaving
      // out the object's own scale (a star popping in from 0 must not be
      // rasterised tiny), in steps of 16 pixels; the renderer caches each.
      auto* rt = gameObject()->getComponent<RectTransform>();
      float ppu = 0;
      if (ctx.canvas)
        ppu = ctx.canvas->scaleFor(ctx.renderer.outputWidth(), ctx.renderer.outputHeight());
      if (ppu <= 0) ppu = std::sqrt(std::fabs(toPixels.determinant()));
      if (rt && ppu > 0) {
        auto step = [](float v) {
          // Rounds up to a multiple of 16, at least 16: 130 pixels become 144. Small size changes
          // therefore keep the same texture instead of loading another.
          return std::max(16, static_cast<int>(std::ceil(v / 16.0f)) * 16);
        };
        const float scale = rasterScale > 0 ? std::min(rasterScale, 4.0f) : 1.0f;
        w = step(rt->size().x * ppu * scale);
        h = step(rt->size().y * ppu * scale);
      }
    }
    // The renderer drops pictures left undrawn for a while: load it again.
    if (texture_ != kNoTexture && ctx.renderer.textureInfo(texture_).width == 0)
      texture_ = kNoTexture;
    if (texture_ == kNoTexture || w != loadedW_ || h != loadedH_) {
      const TextureId t = ctx.renderer.loadPicture(picture_, w, h);
      // A failure is remembered so that a bad path is not tried every frame; setPicture() and
      // setTexture() clear it. If only a new size failed, the texture already held goes on being
      // drawn.
      failed_ = t == kNoTexture;
      if (!failed_) {
        texture_ = t;
        loadedW_ = w;
        loadedH_ = h;
      }
    }
  }
  if (!picture_.empty() && texture_ == kNoTexture) return;  // a missing picture draws nothing
  const Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  const RGBA8 k = Renderable::tint(c, 1.0f, ctx);
  if (k.a == 0) return;
  Rect r = shownRect(ctx.renderer);
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Rectangle and texture coordinates are cut by the same fraction, so the picture is cropped, not
  // squeezed. At 0.25 from the right, a 200 wide rectangle moves by 150, becomes 50 wide and
  // starts at u0 = 0.75.
  if (type == Type::Filled) {
    const float f = clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      const float w = r.width * f;
      if (fillOrigin == Right) {
        r.x += r.width - w;
        u0 = 1 - f;
      } else {
        u1 = f;
      }
      r.width = w;
    } else {
      const float h = r.height * f;
      if (fillOrigin == Top) {
        r.y += r.height - h;
        // v runs from the top of the picture downwards, so a fill from the top keeps 0 to f and
        // one from the bottom keeps 1 - f to 1.
        v1 = f;
      } else {
        v0 = 1 - f;
      }
      r.height = h;
    }
  }
  mesh_.clear();
  if (texture_ != kNoTexture) {
    shapes::addTexturedRect(mesh_, r.x, r.y, r.width, r.height, Color::white(), u0, v0, u1, v1);
  } else if (cornerRadius > 0) {
    shapes::addRoundedRect(mesh_, r.x, r.y, r.width, r.height, cornerRadius, Color::white());
  } else {
    shapes::addRect(mesh_, r.x, r.y, r.width, r.height, Color::white());
  }
  ctx.batcher.add(texture_, mesh_, toPixels, k);
}

Bounds2 Image::localBounds() {
  Bounds2 b;
  if (auto* rt = gameObject()->getComponent<RectTransform>()) {
    // Bounds cover the whole rectangle, even when a partial fill or preserveAspect draws less of
    // it.
    const Rect r = rt->rect();
    b.add(r.x, r.y);
    b.add(r.x + r.width, r.y + r.height);
  }
  return b;
}

bool Image::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
