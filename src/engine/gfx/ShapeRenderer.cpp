#include "engine/gfx/ShapeRenderer.h"

namespace engine {

void ShapeRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (mesh_.empty()) return;
  RGBA8 k = tint(color, opacity, ctx);
  if (k.a == 0) return;
  if (!antialias) {
    ctx.batcher.add(kNoTexture, mesh_, toPixels, k);
    return;
  }
  if (!outlineValid_) {
    outline_ = computeOutline(mesh_);
    outlineValid_ = true;
  }
  ctx.batcher.addSmoothed(kNoTexture, mesh_, outline_, toPixels, k);
}

Bounds2 ShapeRenderer::localBounds() {
  if (!boundsValid_) {
    bounds_ = mesh_.bounds();
    boundsValid_ = true;
  }
  return bounds_;
}

}  // namespace engine
