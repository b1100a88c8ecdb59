#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Shapes.h"

namespace engine {

namespace {
constexpr int kMinRaster = 64;
constexpr int kDrawsPerCheck = 60;  // about a second of frames
// Zooming in past the raster: the new one is this much larger than drawn, so
// a pinch makes a few rasters on its way, not one every frame.
constexpr float kGrowHeadroom = 1.5f;
// Zoomed out for a while: a raster more than this much larger than the
// largest drawn size is made again at that size (above kGrowHeadroom, so a
// raster just grown is not shrunk back at once).
constexpr float kShrinkAbove = 2.f;
}  // namespace

void SpriteRenderer::chooseRaster(float drawnW, float drawnH, float headroom, int& w,
                                  int& h) const {
  // One scale for both sides keeps the picture's shape; whole pixels, at
  // least kMinRaster on the shorter side, never over the largest size.
  const int shorter = std::min(rasterW_, rasterH_);
  float f = std::max(drawnW / rasterW_, drawnH / rasterH_) * headroom;
  f = std::max(f, std::min(1.f, static_cast<float>(kMinRaster) / shorter));
  if (f >= 1) {
    w = rasterW_;
    h = rasterH_;
    return;
  }
  w = std::min(rasterW_, static_cast<int>(std::ceil(rasterW_ * f)));
  h = std::min(rasterH_, static_cast<int>(std::ceil(rasterH_ * f)));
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
      if (texture_ == kNoTexture) {
        // No raster yet: one for the drawn size.
        chooseRaster(drawnW, drawnH, 1, w, h);
      } else if (drawnW > loadedW_ + 0.5f || drawnH > loadedH_ + 0.5f) {
        // Zoomed in past it: a larger one, with room to zoom on.
        chooseRaster(drawnW, drawnH, kGrowHeadroom, w, h);
      } else if (++drawsSinceCheck_ >= kDrawsPerCheck) {
        // Zoomed out for a while: a much larger raster than drawn is made
        // again at the drawn size.
        const float peakH = peakDrawn_ * (size.x != 0 ? std::fabs(size.y / size.x) : 1.f);
        chooseRaster(peakDrawn_, peakH, 1, w, h);
        if (loadedW_ <= kShrinkAbove * w && loadedH_ <= kShrinkAbove * h)
          w = loadedW_, h = loadedH_;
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
