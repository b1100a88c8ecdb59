#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Shapes.h"

namespace engine {

namespace {
constexpr int kMinRaster = 64;
constexpr int kDrawsPerCheck = 60;  // about a second of frames
}  // namespace

void SpriteRenderer::chooseRaster(float drawnW, float drawnH, int& w, int& h) const {
  w = rasterW_;
  h = rasterH_;
  // Halve (whole pixels) while the half still covers the drawn size.
  for (int halfW = w / 2, halfH = h / 2;
       halfW >= std::max<float>(drawnW, kMinRaster) && halfH >= std::max<float>(drawnH, kMinRaster);
       halfW = w / 2, halfH = h / 2) {
    w = halfW;
    h = halfH;
  }
}

void SpriteRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (!picture_.empty() && !failed_) {
    // The renderer drops pictures left undrawn for a while: load it again.
    if (texture_ != kNoTexture && ctx.renderer.textureInfo(texture_).width == 0) {
      texture_ = kNoTexture;
      loadedBy_ = nullptr;
    }
    int w = rasterW_, h = rasterH_;
    const bool fit = rasterAtDrawnSize && releasesPicture && rasterW_ > 0 && rasterH_ > 0;
    if (fit) {
      const float scale = std::sqrt(std::fabs(toPixels.determinant()));
      const float drawnW = std::fabs(size.x) * scale, drawnH = std::fabs(size.y) * scale;
      peakDrawn_ = std::max(peakDrawn_, drawnW);
      if (texture_ == kNoTexture || drawnW > loadedW_ || drawnH > loadedH_) {
        // No raster yet, or zoomed in past it: one for the drawn size now.
        chooseRaster(drawnW, drawnH, w, h);
      } else if (++drawsSinceCheck_ >= kDrawsPerCheck) {
        // Zoomed out for a while: a smaller one will do.
        const float peakH = peakDrawn_ * (size.x != 0 ? std::fabs(size.y / size.x) : 1.f);
        chooseRaster(peakDrawn_, peakH, w, h);
        if (w >= loadedW_) w = loadedW_, h = loadedH_;
        drawsSinceCheck_ = 0;
        peakDrawn_ = 0;
      } else {
        w = loadedW_, h = loadedH_;
      }
      if (texture_ != kNoTexture && (w != loadedW_ || h != loadedH_)) {
        release();
        texture_ = kNoTexture;
      }
    }
    if (texture_ == kNoTexture) {
      texture_ = ctx.renderer.loadPicture(picture_, w, h);
      loadedBy_ = &ctx.renderer;
      loadedW_ = w;
      loadedH_ = h;
      failed_ = texture_ == kNoTexture;  // reported once through lastError, not every frame
    }
  }
  if (texture_ == kNoTexture) return;
  RGBA8 k = tint(color, opacity, ctx);
  if (k.a == 0) return;
  quad_.clear();
  float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
  shapes::addTexturedRect(quad_, -pivot.x * size.x, -pivot.y * size.y, size.x, size.y, {1, 1, 1, 1},
                          u0, v0, u1, v1);
  ctx.batcher.add(texture_, quad_, toPixels, k);
}

void SpriteRenderer::release() {
  if (releasesPicture && loadedBy_ && texture_ != kNoTexture && !picture_.empty())
    loadedBy_->destroyTexture(texture_);
  loadedBy_ = nullptr;
}

Bounds2 SpriteRenderer::localBounds() {
  Bounds2 b;
  b.add(-pivot.x * size.x, -pivot.y * size.y);
  b.add((1 - pivot.x) * size.x, (1 - pivot.y) * size.y);
  return b;
}

}  // namespace engine
