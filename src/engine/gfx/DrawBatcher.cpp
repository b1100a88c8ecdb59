#include "engine/gfx/DrawBatcher.h"

#include <algorithm>

namespace engine {

void DrawBatcher::switchTo(TextureId texture) {
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
}

Vertex* DrawBatcher::reserve(TextureId texture, int vertexCount, int indexCount, int*& indicesOut, int& base) {
  switchTo(texture);
  base = static_cast<int>(vertexCount_);
  vertexCount_ += vertexCount;
  if (vertices_.size() < vertexCount_) vertices_.resize(std::max(vertexCount_, vertices_.size() * 2));
  size_t i0 = indexCount_;
  indexCount_ += indexCount;
  if (indices_.size() < indexCount_) indices_.resize(std::max(indexCount_, indices_.size() * 2));
  indicesOut = indices_.data() + i0;
  return vertices_.data() + base;
}

void DrawBatcher::add(TextureId texture, const Mesh& mesh, const Mat3& mat, RGBA8 tint) {
  if (mesh.empty()) return;
  int* idx;
  int base;
  const int nv = mesh.vertexCount(), ni = mesh.indexCount();
  Vertex* out = reserve(texture, nv, ni, idx, base);
  const Vertex* in = mesh.vertices.data();
  const bool plain = tint == RGBA8{};
  const float a = mat.m[0], c = mat.m[1], tx = mat.m[2], b = mat.m[3], d = mat.m[4], ty = mat.m[5];
  for (int i = 0; i < nv; ++i) {
    const Vertex& v = in[i];
    Vertex& o = out[i];
    o.x = a * v.x + c * v.y + tx;
    o.y = b * v.x + d * v.y + ty;
    o.color = plain ? v.color : modulate(v.color, tint);
    o.u = v.u;
    o.v = v.v;
  }
  const int* src = mesh.indices.data();
  for (int i = 0; i < ni; ++i) idx[i] = src[i] + base;
}

void DrawBatcher::setClip(const PixelRect* rect) {
  flush();
  renderer_.setClip(rect);
}

void DrawBatcher::flush() {
  if (indexCount_ > 0)
    renderer_.drawGeometry(texture_, vertices_.data(), static_cast<int>(vertexCount_), indices_.data(),
                           static_cast<int>(indexCount_));
  vertexCount_ = indexCount_ = 0;
}

}  // namespace engine
