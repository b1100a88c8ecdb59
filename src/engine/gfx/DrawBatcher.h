#pragma once
// Gathers triangles for the renderer and sends consecutive ones that share a
// texture (and clip) as a single draw call. A deferred batcher keeps its
// finished batches until submit() (or drops them with discard()), so a frame
// can be prepared before the order of the draws is known.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshOutline.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class DrawBatcher {
 public:
  explicit DrawBatcher(Renderer& r, bool deferred = false) : renderer_(r), deferred_(deferred) {}

  // Appends `mesh` mapped by `toPixels`, its colours multiplied by `tint`.
  void add(TextureId texture, const Mesh& mesh, const Mat3& toPixels, RGBA8 tint = {});
  // The same with a band `fringe` pixels wide along the outline fading to
  // transparent, for smooth edges.
  void addSmoothed(TextureId texture, const Mesh& mesh, const MeshOutline& outline,
                   const Mat3& toPixels, RGBA8 tint = {}, float fringe = 1.f);
  // The vertices addSmoothed sends for `mesh` (the mesh's, then the faded
  // copies of its rim: mesh.vertexCount() + outline.rim.size() of them).
  static void smoothedVertices(const Mesh& mesh, const MeshOutline& outline, const Mat3& toPixels,
                               RGBA8 tint, float fringe, Vertex* out);
  // Appends vertices already in pixels with the triangles of two index lists
  // (a mesh's and its band's), as addSmoothed would. `contentId` (from
  // newContentId(), 0 for none) names these exact vertices and indices: a
  // deferred batcher that finds them already in place from its last frame,
  // written by the same call at the same place, leaves them there.
  void addPrepared(TextureId texture, const std::vector<Vertex>& pixels,
                   const std::vector<int>& indices, const std::vector<int>& band,
                   std::uint64_t contentId = 0);
  // A number never handed out before, to name prepared vertices.
  static std::uint64_t newContentId();
  // Room for `vertexCount` vertices and `indexCount` indices of `texture`;
  // indices written there are relative to the returned base.
  Vertex* reserve(TextureId texture, int vertexCount, int indexCount, int*& indicesOut, int& base);

  void setClip(const PixelRect* rect);
  // Ends the current batch: drawn at once, or kept when deferred.
  void flush();
  // Deferred batchers: draw every kept batch in order, or drop them.
  void submit();
  void discard();
  bool deferred() const { return deferred_; }
  Renderer& renderer() { return renderer_; }

 private:
  struct Batch {
    TextureId texture;
    size_t vertexStart, vertexCount, indexStart, indexCount;
    bool setsClip;
    std::optional<PixelRect> clip;
  };
  void switchTo(TextureId texture);
  // Forgets the prepared vertices written beyond the current frame's.
  void endFrame();

  Renderer& renderer_;
  bool deferred_;
  TextureId texture_ = kNoTexture;
  // Buffers only grow; the counts say how much of them is in use. The open
  // batch starts at batchVertex_/batchIndex_.
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  size_t vertexCount_ = 0, indexCount_ = 0;
  size_t batchVertex_ = 0, batchIndex_ = 0;
  std::vector<Batch> batches_;
  // Deferred batchers: what the n-th addPrepared call of the frame wrote and
  // where. Writes only move forwards between discards, so what lies at or
  // after the current end is still what the last frame's call left there.
  struct Prepared {
    std::uint64_t id;
    size_t vertexStart, indexStart;
    int base;
  };
  std::vector<Prepared> prepared_;
  size_t preparedCount_ = 0;
  // Deferred batchers: the meshes of this frame placed with a content id, in
  // the order they were written, for the digest of the batches they are in.
  struct Named {
    size_t vertexStart, vertexCount, indexStart, indexCount;
    std::uint64_t id;
  };
  std::vector<Named> named_;
  std::uint64_t batchDigest(const Batch& b, size_t& next) const;
  bool pendingClip_ = false;
  std::optional<PixelRect> clip_;
};

}  // namespace engine
