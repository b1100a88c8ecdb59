#include "engine/gfx/DrawBatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawBatcher::switchTo(TextureId texture) {
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
}

Vertex* DrawBatcher::reserve(TextureId texture, int vertexCount, int indexCount, int*& indicesOut,
                             int& base) {
  switchTo(texture);
  base = static_cast<int>(vertexCount_ - batchVertex_);
  size_t v0 = vertexCount_;
  vertexCount_ += vertexCount;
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
  const Vertex* in = mesh.vertices.data();
  const float a = mat.m[0], c = mat.m[1], tx = mat.m[2], b = mat.m[3], d = mat.m[4], ty = mat.m[5];
  if (tint == RGBA8{}) {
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
  const int* src = mesh.indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
}

void DrawBatcher::addSmoothed(TextureId texture, const Mesh& mesh, const MeshOutline& outline,
                              const Mat3& mat, RGBA8 tint, float fringe) {
  if (outline.empty() || outline.rimOf.size() != mesh.vertices.size()) {
    add(texture, mesh, mat, tint);
    return;
  }
  const int nv = mesh.vertexCount(), ni = mesh.indexCount();
  const int nr = static_cast<int>(outline.rim.size()), ne = static_cast<int>(outline.edges.size());
  int* idx;
  int base;
  // The mesh, then a faded copy of every rim vertex pushed outwards.
  Vertex* out = reserve(texture, nv + nr, ni + 6 * ne, idx, base);
  const float a = mat.m[0], c = mat.m[1], tx = mat.m[2], b = mat.m[3], d = mat.m[4], ty = mat.m[5];
  const bool plain = tint == RGBA8{};
  for (int i = 0; i < nv; ++i) {
    const Vertex& v = mesh.vertices[i];
    out[i] = {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty,
              plain ? v.color : modulate(v.color, tint), v.u, v.v};
  }
  for (int r = 0; r < nr; ++r) {
    const Vertex& inner = out[outline.rim[r]];
    const Vec2 n = outline.normals[r];
    float nx = a * n.x + c * n.y, ny = b * n.x + d * n.y;
    float len = std::sqrt(nx * nx + ny * ny);
    float s = len > 0 ? fringe / len : 0.f;
    Vertex o = inner;
    o.x += nx * s;
    o.y += ny * s;
    o.color.a = 0;
    out[nv + r] = o;
  }
  const int* src = mesh.indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
  int* q = idx + ni;
  for (const auto& [e0, e1] : outline.edges) {
    const int i0 = base + e0, i1 = base + e1;
    const int o0 = base + nv + outline.rimOf[e0], o1 = base + nv + outline.rimOf[e1];
    q[0] = i0;
    q[1] = i1;
    q[2] = o1;
    q[3] = i0;
    q[4] = o1;
    q[5] = o0;
    q += 6;
  }
}

void DrawBatcher::setClip(const PixelRect* rect) {
  flush();
  if (deferred_) {
    pendingClip_ = true;
    clip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
  } else {
    renderer_.setClip(rect);
  }
}

void DrawBatcher::flush() {
  const size_t nv = vertexCount_ - batchVertex_, ni = indexCount_ - batchIndex_;
  if (deferred_) {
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

void DrawBatcher::submit() {
  flush();
  for (const Batch& b : batches_) {
    if (b.setsClip) renderer_.setClip(b.clip ? &*b.clip : nullptr);
    if (b.indexCount > 0)
      renderer_.drawGeometry(b.texture, vertices_.data() + b.vertexStart,
                             static_cast<int>(b.vertexCount), indices_.data() + b.indexStart,
                             static_cast<int>(b.indexCount));
  }
  discard();
}

void DrawBatcher::discard() {
  batches_.clear();
  vertexCount_ = indexCount_ = batchVertex_ = batchIndex_ = 0;
  pendingClip_ = false;
  texture_ = kNoTexture;
}

}  // namespace engine
