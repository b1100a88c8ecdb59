#pragma once
// Draws a mesh of coloured triangles in its object's local space, tinted by
// `color` and `opacity`. Fill it with the builders of Shapes.h / Polyline.h:
//   auto* s = go->addComponent<engine::ShapeRenderer>();
//   engine::shapes::addAnnularSector(s->editMesh(), {0, 0}, 0.3f, 0.6f, 0, 45, wallColor);
#include <array>
#include <cstdint>
#include <memory>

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
  // Drawn through a picture of itself where the back end prefers that
  // (Renderer::prefersMeshPictures): for big shapes of one colour that
  // rarely change, like a board's walls. Each camera keeps its own picture;
  // it is made again when the mesh or the colour changes, at once when the
  // shape is scaled by more than a quarter or moved so that the picture no
  // longer covers what shows, and otherwise once the shape has stood still
  // for a moment after moving (in the meantime the old picture is moved).
  bool asPicture = false;

  const Mesh& mesh() const { return mesh_; }
  // The mesh to change; bounds are worked out again before the next draw.
  Mesh& editMesh() {
    boundsValid_ = outlineValid_ = pixelsValid_ = false;
    ++meshVersion_;
    return mesh_;
  }
  void setMesh(Mesh m) {
    mesh_ = std::move(m);
    boundsValid_ = outlineValid_ = pixelsValid_ = false;
    ++meshVersion_;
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

  // Pictures (asPicture), one for each camera or canvas that draws it.
  struct Picture {
    const void* viewer = nullptr;
    TextureId texture = kNoTexture;
    std::uint64_t meshVersion = 0;
    RGBA8 colour;         // the tint it was made with, opaque
    Mat3 matrix;          // local space to pixels when it was made
    PixelRect rect;       // what it holds, in those pixels
    Mat3 lastMatrix;      // as drawn last
    int stillFrames = 0;  // drawn with lastMatrix in a row
    long lastDrawn = 0;
  };
  struct Pictures {
    std::array<Picture, 2> slots;
    long clock = 0;
    bool failed = false;  // the back end made none: the mesh is drawn
  };
  // Draws the picture, made or made again as needed; false to draw the mesh.
  bool drawPicture(DrawContext& ctx, const Mat3& toPixels, RGBA8 tint);
  bool makePicture(DrawContext& ctx, Picture& p, const Mat3& toPixels, const Bounds2& visible,
                   const Bounds2& meshPixels, RGBA8 tint);
  std::uint64_t meshVersion_ = 1;
  std::unique_ptr<Pictures> pictures_;  // made when first drawn as a picture
};

// Same thing under the name meshes usually go by.
using MeshRenderer = ShapeRenderer;

}  // namespace engine
