/*
 * Caches a line's triangles, bounds and outline together: changing points or style only sets
 * dirty_, and the next mesh() call, also made by draw and localBounds, rebuilds all three.
 */
#include "engine/gfx/LineRenderer.h"

namespace engine {

void LineRenderer::simplify(float tolerance) {
  points_ = simplifyPolyline(points_, tolerance);
  dirty_ = true;
}

const Mesh& LineRenderer::mesh() {
  if (dirty_) {
    mesh_.clear();
    addPolyline(mesh_, points_, style_);
    bounds_ = mesh_.bounds();
    outline_ = computeOutline(mesh_);
    dirty_ = false;
  }
  return mesh_;
}

void LineRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  const Mesh& m = mesh();
  if (m.empty()) return;
  RGBA8 k = tint({1, 1, 1, 1}, opacity, ctx);
  if (k.a == 0) return;
  const Mat3& to = useWorldSpace ? ctx.worldToPixels : toPixels;
  if (antialias)
    ctx.batcher.addSmoothed(kNoTexture, m, outline_, to, k);
  else
    ctx.batcher.add(kNoTexture, m, to, k);
}

Bounds2 LineRenderer::localBounds() {
  // Called for its side effect: bounds_ is refreshed only by a rebuild there.
  mesh();
  return bounds_;
}

}  // namespace engine
