#include "engine/gfx/ShapeRenderer.h"

#include <algorithm>
#include <iterator>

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
    pixelsValid_ = false;
  }
  if (outline_.empty()) {
    ctx.batcher.add(kNoTexture, mesh_, toPixels, k);
    return;
  }
  if (!pixelsValid_ || k != pixelsTint_ ||
      !std::equal(std::begin(toPixels.m), std::end(toPixels.m), std::begin(pixelsMatrix_.m))) {
    pixels_.resize(mesh_.vertices.size() + outline_.rim.size());
    DrawBatcher::smoothedVertices(mesh_, outline_, toPixels, k, 1.f, pixels_.data());
    pixelsMatrix_ = toPixels;
    pixelsTint_ = k;
    pixelsValid_ = true;
    pixelsId_ = DrawBatcher::newContentId();
  }
  ctx.batcher.addPrepared(kNoTexture, pixels_, mesh_.indices, outline_.band, pixelsId_);
}

Bounds2 ShapeRenderer::localBounds() {
  if (!boundsValid_) {
    bounds_ = mesh_.bounds();
    boundsValid_ = true;
  }
  return bounds_;
}

}  // namespace engine
