#pragma once
// Gathers triangles for the renderer and sends consecutive ones that share a
// texture (and clip) as a single draw call.
#include <optional>
#include <vector>


#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class DrawBatcher {
 public:
  explicit DrawBatcher(Renderer& r) : renderer_(r) {}

  // Appends `mesh` mapped by `toPixels`, its colours multiplied by `tint`.
  void add(TextureId texture, const Mesh& mesh, const Mat3& toPixels, RGBA8 tint = {});
  // Room for `vertexCount` vertices and `indexCount` indices of `texture`;
  // indices written there are relative to the returned base.
  Vertex* reserve(TextureId texture, int vertexCount, int indexCount, int*& indicesOut, int& base);

  void setClip(const PixelRect* rect);
  void flush();
  Renderer& renderer() { return renderer_; }

 private:
  void switchTo(TextureId texture);

  Renderer& renderer_;
  TextureId texture_ = kNoTexture;
  // Buffers only grow; the counts say how much of them this batch uses.
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  size_t vertexCount_ = 0, indexCount_ = 0;
};

}  // namespace engine
