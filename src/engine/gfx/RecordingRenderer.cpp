/*
 * Stands in for a drawing renderer by handing out numbered texture ids with remembered sizes and
 * appending clear and geometry requests to a list. Text and picture textures are cached by key, so
 * a repeated request gets the earlier id. The clip in force is copied into each recorded call, so
 * a later clip change leaves earlier records as they were.
 */
#include "engine/gfx/RecordingRenderer.h"

#include <algorithm>

namespace engine {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts once.
int codepoints(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TextureId RecordingRenderer::createTexture(int width, int height, const std::uint8_t*) {
  TextureId id = next_++;
  textures_[id] = {width, height};
  return id;
}

TextureId RecordingRenderer::meshPicture(int width, int height, RGBA8 background, const Vertex*,
                                         int, const int*, int indexCount) {
  if (failMeshPictures || width <= 0 || height <= 0) return kNoTexture;
  meshPicturesMade.push_back({width, height, indexCount, background});
  return createTexture(width, height, nullptr);
}

TextureId RecordingRenderer::loadPicture(const std::string& path, int width, int height) {
  // Checked before the cache, so a path listed here fails even if it was loaded earlier.
  if (std::find(missingPictures.begin(), missingPictures.end(), path) != missingPictures.end()) {
    setError("cannot read picture " + path);
    return kNoTexture;
  }
  // The requested size is part of the key: one file at two sizes makes two textures and two
  // entries in picturesLoaded, while a cache hit adds none.
  std::string key = path + "@" + std::to_string(width) + "x" + std::to_string(height);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  picturesLoaded.push_back(path);
  TextureId id = createTexture(width > 0 ? width : 64, height > 0 ? height : 64, nullptr);
  pictures_[key] = id;
  return id;
}

void RecordingRenderer::destroyTexture(TextureId id) {
  textures_.erase(id);
  // Forget the cached id too, or the next loadPicture would return a texture that no longer
  // exists.
  for (auto p = pictures_.begin(); p != pictures_.end();)
    p = p->second == id ? pictures_.erase(p) : std::next(p);
}

TextureInfo RecordingRenderer::textureInfo(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? TextureInfo{} : it->second;
}

TextSize RecordingRenderer::measureText(const std::string& utf8, int pixelSize) {
  // Three characters at pixelSize 20 measure 30 wide and 24 high; the divisions round down.
  return {codepoints(utf8) * pixelSize / 2, utf8.empty() ? 0 : pixelSize + pixelSize / 5};
}

FontMetrics RecordingRenderer::fontMetrics(int pixelSize) {
  return {pixelSize, pixelSize / 5, pixelSize + pixelSize / 5};
}

TextureId RecordingRenderer::textTexture(const std::string& utf8, int pixelSize, TextSize* size) {
  TextSize s = measureText(utf8, pixelSize);
  // The size is reported even when no texture results.
  if (size) *size = s;
  if (s.width <= 0) return kNoTexture;
  auto key = std::make_pair(utf8, pixelSize);
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  TextureId id = createTexture(s.width, s.height, nullptr);
  texts_[key] = id;
  return id;
}

int RecordingRenderer::geometryCalls() const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [](const Call& c) { return c.kind == Call::Geometry; }));
}

void RecordingRenderer::doClear(Color color, const PixelRect* area) {
  Call c;
  c.kind = Call::Clear;
  c.color = color;
  if (area) c.area = *area;
  c.clip = clip_;
  calls.push_back(std::move(c));
}

void RecordingRenderer::doDrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                       const int* indices, int indexCount) {
  Call c;
  c.kind = Call::Geometry;
  c.texture = texture;
  c.clip = clip_;
  c.vertexCount = vertexCount;
  c.indexCount = indexCount;
  // The counts above are kept either way; copying the arrays lets a record outlive the caller's
  // buffers.
  if (keepGeometry) {
    c.vertices.assign(vertices, vertices + vertexCount);
    c.indices.assign(indices, indices + indexCount);
  }
  calls.push_back(std::move(c));
}

}  // namespace engine
