#pragma once
// Draws a mesh of coloured triangles in its object's local space, tinted by
// `color` and `opacity`. Fill it with the builders of Shapes.h / Polyline.h:
//   auto* s = go->addComponent<engine::ShapeRenderer>();
//   engine::shapes::addAnnularSector(s->editMesh(), {0, 0}, 0.3f, 0.6f, 0, 45, wallColor);
#include <cstdint>

#include "engine/gfx/MeshOutline.h"
#include "engine/gfx/Renderable.h"

namespace engine {

class ShapeRenderer : public Renderable {
 public:
  Color color{1, 1, 1, 1};
  float opacity = 1;
  // Fade the outline over a pixel where the back end does not smooth edges
  // itself. Meant for opaque shapes: inner edges of overlapping pieces fade
  // too, which shows through translucent ones.
  bool antialias = true;

  const Mesh& mesh() const { return mesh_; }
  // The mesh to change; bounds are worked out again before the next draw.
  Mesh& editMesh() {
    boundsValid_ = outlineValid_ = pixelsValid_ = false;
    return mesh_;
  }
  void setMesh(Mesh m) {
    mesh_ = std::move(m);
    boundsValid_ = outlineValid_ = pixelsValid_ = false;
  }

  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  Bounds2 localBounds() override;

 private:
  // What a drawing of an unchanged shape reads comes first, within the
  // object's first few cache lines (the drawing walk loads them ahead).
  bool boundsValid_ = false;
  bool outlineValid_ = false;
  bool pixelsValid_ = false;
  RGBA8 pixelsTint_;
  // Names pixels_ with the mesh's indices and band as they are now.
  std::uint64_t pixelsId_ = 0;
  Mat3 pixelsMatrix_;
  Bounds2 bounds_;
  // The smoothed mesh in pixels as last drawn: a board that stays where it
  // is sends the same vertices again without working them out.
  std::vector<Vertex> pixels_;
  Mesh mesh_;
  MeshOutline outline_;
};

// Same thing under the name meshes usually go by.
using MeshRenderer = ShapeRenderer;

}  // namespace engine
