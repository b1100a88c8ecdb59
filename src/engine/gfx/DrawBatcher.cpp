/*
 * Gathers meshes into one vertex array and one index array and cuts them into batches wherever the
 * texture or the clip changes. In immediate mode flush() draws the batch and starts the arrays
 * again; in deferred mode it only records the batch, and submit() later draws them all in order,
 * each with a digest of its content. Resetting the counts leaves the arrays' contents in place,
 * and addPrepared() relies on that to skip copying meshes that have not moved since the frame
 * before.
 */
#include "engine/gfx/DrawBatcher.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// No tint, or white: the mesh's own colours.
bool keepsColours(RGBA8 tint) {
  return tint == RGBA8{} || tint == RGBA8{255, 255, 255, 255};
}

// The mesh's vertices placed by `mat` and tinted, into `out`.
void placeVertices(const Vertex* in, int nv, const Mat3& mat, RGBA8 tint, Vertex* out) {
  // The matrix is stored by rows: m[0..2] gives x and m[3..5] gives y, with the translation last
  // in each.
  const float a = mat.m[0], c = mat.m[1], tx = mat.m[2], b = mat.m[3], d = mat.m[4], ty = mat.m[5];
  if (keepsColours(tint)) {
    for (int i = 0; i < nv; ++i) {
      const Vertex& v = in[i];
      out[i] = {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty, v.color, v.u, v.v};
    }
  } else {
    for (int i = 0; i < nv; ++i) {
      const Vertex& v = in[i];
      out[i] = {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty, modulate(v.color, tint), v.u, v.v};
    }
  }
}
}  // namespace

void DrawBatcher::switchTo(TextureId texture) {
  if (texture != texture_) {
    // flush() stamps the batch with texture_, so it has to run before the new texture is stored.
    flush();
    texture_ = texture;
  }
}

Vertex* DrawBatcher::reserve(TextureId texture, int vertexCount, int indexCount, int*& indicesOut,
                             int& base) {
  switchTo(texture);
  // Indices count from the batch's first vertex, not the array's: with a batch starting at 100 and
  // 140 vertices in use, base is 40. It is read after switchTo(), which may have begun a new
  // batch.
  base = static_cast<int>(vertexCount_ - batchVertex_);
  size_t v0 = vertexCount_;
  vertexCount_ += vertexCount;
  // Growing may move the storage, so pointers from an earlier reserve() must not be used after
  // this call. The old contents are carried over.
  if (vertices_.size() < vertexCount_)
    vertices_.resize(std::max(vertexCount_, vertices_.size() * 2));
  size_t i0 = indexCount_;
  indexCount_ += indexCount;
  if (indices_.size() < indexCount_) indices_.resize(std::max(indexCount_, indices_.size() * 2));
  indicesOut = indices_.data() + i0;
  return vertices_.data() + v0;
}

void DrawBatcher::add(TextureId texture, const Mesh& mesh, const Mat3& mat, RGBA8 tint) {
  if (mesh.empty()) return;
  int* idx;
  int base;
  const int nv = mesh.vertexCount(), ni = mesh.indexCount();
  Vertex* out = reserve(texture, nv, ni, idx, base);
  placeVertices(mesh.vertices.data(), nv, mat, tint, out);
  const int* src = mesh.indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
}

void DrawBatcher::smoothedVertices(const Mesh& mesh, const MeshOutline& outline, const Mat3& mat,
                                   RGBA8 tint, float fringe, Vertex* out) {
  const int nv = mesh.vertexCount(), nr = static_cast<int>(outline.rim.size());
  const float a = mat.m[0], c = mat.m[1], b = mat.m[3], d = mat.m[4];
  placeVertices(mesh.vertices.data(), nv, mat, tint, out);
  // A turn, flip and even scale (the usual case) stretches every direction
  // alike: one length for all normals.
  const float colA = a * a + b * b, colC = c * c + d * d;
  // The scale is even when both matrix columns have the same length and stand at right angles,
  // within a tolerance relative to that length.
  const bool even =
      std::fabs(colA - colC) <= 1e-5f * colA && std::fabs(a * c + b * d) <= 1e-5f * colA;
  const float evenLen = std::sqrt(colA);
  // Relies on normals of length 1. At scale 2 and fringe 1, evenLen is 2 and evenScale 0.5, so a
  // normal stretched to length 2 comes out 1 long again. A matrix that flattens everything gives 0
  // instead of a division by zero.
  const float evenScale = evenLen > 0 ? fringe / evenLen : 0.f;
  const int* rim = outline.rim.data();
  const Vec2* normals = outline.normals.data();
  Vertex* faded = out + nv;
  for (int r = 0; r < nr; ++r) {
    const Vertex& inner = out[rim[r]];
    const Vec2 n = normals[r];
    const float nx = a * n.x + c * n.y, ny = b * n.x + d * n.y;
    float s = evenScale;
    if (!even) {
      const float len = std::sqrt(nx * nx + ny * ny);
      s = len > 0 ? fringe / len : 0.f;
    }
    Vertex o = inner;
    o.x += nx * s;
    o.y += ny * s;
    // Only the alpha drops, so the band fades out in the rim's own colour.
    o.color.a = 0;
    faded[r] = o;
  }
}

void DrawBatcher::addSmoothed(TextureId texture, const Mesh& mesh, const MeshOutline& outline,
                              const Mat3& mat, RGBA8 tint, float fringe) {
  // An outline that does not match the mesh would index past its vertices, so the mesh is then
  // drawn without a fringe. The band needs six indices, two triangles, for each edge.
  if (outline.empty() || outline.rimOf.size() != mesh.vertices.size() ||
      outline.band.size() != 6 * outline.edges.size()) {
    add(texture, mesh, mat, tint);
    return;
  }
  const int nv = mesh.vertexCount(), ni = mesh.indexCount();
  const int nr = static_cast<int>(outline.rim.size()), nb = static_cast<int>(outline.band.size());
  int* idx;
  int base;
  // The mesh, then a faded copy of every rim vertex pushed outwards.
  Vertex* out = reserve(texture, nv + nr, ni + nb, idx, base);
  smoothedVertices(mesh, outline, mat, tint, fringe, out);
  const int* src = mesh.indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
  const int* band = outline.band.data();
  int* q = idx + ni;
  // The same base serves the band, because the faded copies follow directly after the mesh's own
  // vertices.
  for (int i = 0; i < nb; ++i) q[i] = band[i] + base;
}

std::uint64_t DrawBatcher::newContentId() {
  // The first id is 1, which leaves 0 to mean content without an id.
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

void DrawBatcher::addPrepared(TextureId texture, const std::vector<Vertex>& pixels,
                              const std::vector<int>& indices, const std::vector<int>& band,
                              std::uint64_t contentId) {
  if (indices.empty()) return;
  const int nv = static_cast<int>(pixels.size()), ni = static_cast<int>(indices.size()),
            nb = static_cast<int>(band.size());
  int* idx;
  int base;
  // Read before reserve(), yet still right in deferred mode, where a flush does not reset the
  // counts. Immediate mode does not use them.
  const size_t v0 = vertexCount_, i0 = indexCount_;
  Vertex* out = reserve(texture, nv, ni + nb, idx, base);
  if (deferred_ && contentId != 0) {
    named_.push_back({v0, static_cast<size_t>(nv), i0, static_cast<size_t>(ni + nb), contentId});
    const Prepared now{contentId, v0, i0, base};
    // Records are compared by order: the third prepared mesh of this frame with the third of the
    // last. A differing id, position or base means the copy is made and the record replaced.
    if (preparedCount_ < prepared_.size()) {
      Prepared& last = prepared_[preparedCount_++];
      if (last.id == contentId && last.vertexStart == v0 && last.indexStart == i0 &&
          last.base == base)
        return;  // the same vertices and indices are still there
      last = now;
    } else {
      prepared_.push_back(now);
      ++preparedCount_;
    }
  }
  std::copy(pixels.begin(), pixels.end(), out);
  const int* src = indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
  src = band.data();
  int* q = idx + ni;
  for (int i = 0; i < nb; ++i) q[i] = src[i] + base;
}

void DrawBatcher::setClip(const PixelRect* rect) {
  flush();
  if (deferred_) {
    pendingClip_ = true;
    // The rectangle is copied because it is not used until submit(). The flush above keeps
    // geometry already added under the old clip.
    clip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
  } else {
    renderer_.setClip(rect);
  }
}

void DrawBatcher::flush() {
  const size_t nv = vertexCount_ - batchVertex_, ni = indexCount_ - batchIndex_;
  if (deferred_) {
    // A clip change is recorded even without geometry, so that it is not lost; submit() then sets
    // the clip and draws nothing.
    if (ni > 0 || pendingClip_) {
      batches_.push_back({texture_, batchVertex_, nv, batchIndex_, ni, pendingClip_, clip_});
      pendingClip_ = false;
    }
    batchVertex_ = vertexCount_;
    batchIndex_ = indexCount_;
    return;
  }
  if (ni > 0)
    renderer_.drawGeometry(texture_, vertices_.data(), static_cast<int>(nv), indices_.data(),
                           static_cast<int>(ni));
  vertexCount_ = indexCount_ = batchVertex_ = batchIndex_ = 0;
}

// `next` is a cursor into named_ that moves on from batch to batch, so batches must be digested in
// the order they were recorded.
std::uint64_t DrawBatcher::batchDigest(const Batch& b, size_t& next) const {
  // The vertices and indices between named meshes byte by byte, a named
  // mesh by its id and size: its content id names those exact vertices and
  // indices but for the base added to its indices, and that base is the
  // count of the batch's vertices before it, already folded in.
  std::uint64_t d = Renderer::kDigestStart;
  size_t v = b.vertexStart, i = b.indexStart;
  const size_t vEnd = b.vertexStart + b.vertexCount, iEnd = b.indexStart + b.indexCount;
  auto bytesUpTo = [&](size_t vTo, size_t iTo) {
    d = Renderer::foldedDigest(d, vertices_.data() + v, sizeof(Vertex) * (vTo - v));
    d = Renderer::foldedDigest(d, indices_.data() + i, sizeof(int) * (iTo - i));
  };
  for (; next < named_.size() && named_[next].vertexStart < vEnd; ++next) {
    const Named& n = named_[next];
    bytesUpTo(n.vertexStart, n.indexStart);
    const std::uint64_t id[3] = {n.id, n.vertexCount, n.indexCount};
    d = Renderer::foldedDigest(d, id, sizeof id);
    v = n.vertexStart + n.vertexCount;
    i = n.indexStart + n.indexCount;
  }
  bytesUpTo(vEnd, iEnd);
  return d;
}

void DrawBatcher::submit() {
  flush();
  size_t named = 0;
  for (const Batch& b : batches_) {
    if (b.setsClip) renderer_.setClip(b.clip ? &*b.clip : nullptr);
    if (b.indexCount > 0)
      renderer_.drawGeometry(b.texture, vertices_.data() + b.vertexStart,
                             static_cast<int>(b.vertexCount), indices_.data() + b.indexStart,
                             static_cast<int>(b.indexCount), batchDigest(b, named));
  }
  discard();
}

// Cuts the records down to those used in this frame, since the storage behind the rest may have
// been overwritten. After five prepared meshes and then a frame with three, the last two records
// go.
void DrawBatcher::endFrame() {
  // A frame that wrote nothing (a discard right after a submit) leaves every
  // record true.
  if (vertexCount_ > 0 || indexCount_ > 0) prepared_.resize(preparedCount_);
  preparedCount_ = 0;
}

void DrawBatcher::discard() {
  endFrame();
  batches_.clear();
  named_.clear();
  // Only the counts are reset; the arrays keep their size and contents for the next frame's
  // addPrepared().
  vertexCount_ = indexCount_ = batchVertex_ = batchIndex_ = 0;
  pendingClip_ = false;
  texture_ = kNoTexture;
}

}  // namespace engine
