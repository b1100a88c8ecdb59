#pragma once
// Base of every component that draws. The render pass visits active, enabled
// renderables per camera (object layer against the camera's culling mask) or
// per canvas, in ascending sortingLayer, then sortingOrder, ties in tree
// order, and asks each to add its triangles to the frame's batches.
#include "engine/Component.h"
#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class Camera;
class Canvas;

struct DrawContext {
  Renderer& renderer;
  DrawBatcher& batcher;
  // World (or canvas) space to output pixels of the camera (or canvas) drawing.
  Mat3 worldToPixels;
  // Opacity of the enclosing groups (CanvasGroup), multiplied into every colour.
  float alpha = 1;
  const Camera* camera = nullptr;  // set when a camera draws
  const Canvas* canvas = nullptr;  // set when a canvas draws
};

class Renderable : public Component {
 public:
  bool isDrawable() const override { return true; }

  // Drawn in ascending layer, then Component::sortingOrder.
  int sortingLayer = 0;

  // Adds this component's triangles; `toPixels` maps its object's local space
  // to output pixels.
  virtual void draw(DrawContext& ctx, const Mat3& toPixels) = 0;
  // Bounds in the object's local space, used to skip what a camera cannot
  // see. Empty bounds are never skipped.
  virtual Bounds2 localBounds() { return {}; }
  // Whether localBounds are in world space (a line drawn in world points).
  virtual bool boundsInWorld() const { return false; }

 protected:
  static RGBA8 tint(const Color& c, float opacity, const DrawContext& ctx) {
    return toRGBA8({c.r, c.g, c.b, c.a * opacity * ctx.alpha});
  }
};

}  // namespace engine
