#include "engine/gfx/SpriteRenderer.h"

#include "engine/gfx/Shapes.h"

namespace engine {

void SpriteRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (texture_ == kNoTexture && !picture_.empty() && !failed_) {
    texture_ = ctx.renderer.loadPicture(picture_, rasterW_, rasterH_);
    loadedBy_ = &ctx.renderer;
    failed_ = texture_ == kNoTexture;  // reported once through lastError, not every frame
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
