#pragma once
// The drawing back end as the engine sees it: batches of coloured (and
// optionally textured) triangles in output pixels (x right, y down, origin at
// the top left), textures, text and read-back. The SDL back end draws for
// real; RecordingRenderer records the calls for tests and benchmarks.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/gfx/Vertex.h"

namespace engine {

using TextureId = std::uint32_t;  // 0 = no texture
constexpr TextureId kNoTexture = 0;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
  bool operator==(const PixelRect&) const = default;
};

struct TextureInfo {
  int width = 0, height = 0;
};

struct TextSize {
  int width = 0, height = 0;
};

struct FontMetrics {
  int ascent = 0, descent = 0, lineSkip = 0;
};

struct RenderStats {
  int drawCalls = 0;  // geometry submits
  int clears = 0;
  long vertices = 0;
  long indices = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Size of the drawing surface in pixels (the drawable, not the window's points).
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;

  // Starts a frame: statistics restart, caches may drop what went unused.
  virtual void beginFrame() {
    lastStats_ = stats_;
    stats_ = {};
    digest_ = kDigestStart;
  }
  virtual void present() {}

  // Limits drawing to `rect`; nullptr draws everywhere.
  virtual void setClip(const PixelRect* rect) = 0;
  // Fills `area` (the whole surface when nullptr) with `color`, no blending.
  void clear(Color color, const PixelRect* area = nullptr) {
    ++stats_.clears;
    const float c[4] = {color.r, color.g, color.b, color.a};
    foldDigest(c, sizeof c);
    foldArea(area);
    doClear(color, area);
  }
  // One draw call: triangles given by `indices` into `vertices`, blended.
  void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) {
    if (indexCount <= 0 || vertexCount <= 0) return;
    ++stats_.drawCalls;
    stats_.vertices += vertexCount;
    stats_.indices += indexCount;
    foldDigest(&texture, sizeof texture);
    foldDigest(vertices, sizeof(Vertex) * static_cast<std::size_t>(vertexCount));
    foldDigest(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
    doDrawGeometry(texture, vertices, vertexCount, indices, indexCount);
  }
  // The same draw call from a caller that already knows the digest of its
  // vertices and indices (one that no other content gives: a batcher that
  // names the meshes it placed before by their ids), so they are not folded
  // in again byte by byte.
  void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount, std::uint64_t contentDigest) {
    if (indexCount <= 0 || vertexCount <= 0) return;
    ++stats_.drawCalls;
    stats_.vertices += vertexCount;
    stats_.indices += indexCount;
    const std::uint64_t named[4] = {texture, contentDigest, static_cast<std::uint64_t>(vertexCount),
                                    static_cast<std::uint64_t>(indexCount)};
    foldDigest(named, sizeof named);
    doDrawGeometry(texture, vertices, vertexCount, indices, indexCount);
  }
  // The digest folding: `bytes` at `data` folded into `digest`.
  static std::uint64_t foldedDigest(std::uint64_t digest, const void* data, std::size_t bytes);
  static constexpr std::uint64_t kDigestStart = 0xCBF29CE484222325ull;

  // What this frame has drawn so far, as one number: its clears and its
  // triangles with their textures (and the clips where the back end reports
  // them), in order. A frame with the digest of the one on the screen would
  // put the very same pixels there. Texture ids are never reused.
  std::uint64_t frameDigest() const { return digest_; }

  // Textures. Pixels are RGBA, 8 bits each, rows from the top.
  virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
  // A picture file (PNG, SVG, ...), loaded once and cached by path and size.
  // An SVG is rasterised at width x height when given (0 = its own size).
  // Returns kNoTexture and sets lastError() when the file cannot be read.
  virtual TextureId loadPicture(const std::string& path, int width = 0, int height = 0) = 0;
  virtual void destroyTexture(TextureId id) = 0;
  virtual TextureInfo textureInfo(TextureId id) const = 0;

  // Pictures of meshes. Where every triangle handed over costs memory until
  // the frame is drawn (a rasteriser on the CPU behind a queue), a big mesh
  // that rarely changes is cheaper drawn once into a picture and the picture
  // drawn every frame. meshPicture makes a width x height texture with the
  // triangles (vertices in its pixels, from its top left) blended onto
  // `background` everywhere (usually the mesh's own colour, transparent, so
  // that smoothed edges keep their colour). It is dropped when it goes
  // undrawn for a while, like a picture; kNoTexture when the back end makes
  // none.
  virtual bool prefersMeshPictures() const { return false; }
  virtual TextureId meshPicture(int /*width*/, int /*height*/, RGBA8 /*background*/,
                                const Vertex* /*vertices*/, int /*vertexCount*/,
                                const int* /*indices*/, int /*indexCount*/) {
    return kNoTexture;
  }

  // Text in the game's font at `pixelSize` pixels. textTexture gives a white
  // picture of one line (tint it with the vertex colour); it is cached and
  // stays valid at least until the next beginFrame after its last use.
  virtual TextSize measureText(const std::string& utf8, int pixelSize) = 0;
  virtual FontMetrics fontMetrics(int pixelSize) = 0;
  virtual TextureId textTexture(const std::string& utf8, int pixelSize,
                                TextSize* size = nullptr) = 0;

  // The pixels drawn so far this frame, RGBA rows from the top.
  virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
  // Writes the pixels drawn so far to a PNG file.
  virtual bool saveScreenshot(const std::string& path) = 0;

  const RenderStats& stats() const { return stats_; }  // this frame so far
  const RenderStats& lastFrameStats() const { return lastStats_; }
  const std::string& lastError() const { return error_; }

 protected:
  virtual void doClear(Color color, const PixelRect* area) = 0;
  virtual void doDrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
  void setError(std::string e) { error_ = std::move(e); }
  // Back ends fold in what else decides the pixels (a clip set).
  void foldArea(const PixelRect* area) {
    const int a[5] = {area != nullptr, area ? area->x : 0, area ? area->y : 0, area ? area->w : 0,
                      area ? area->h : 0};
    foldDigest(a, sizeof a);
  }
  void foldDigest(const void* data, std::size_t bytes) {
    digest_ = foldedDigest(digest_, data, bytes);
  }

 private:
  std::uint64_t digest_ = kDigestStart;
  RenderStats stats_, lastStats_;
  std::string error_;
};

inline std::uint64_t Renderer::foldedDigest(std::uint64_t digest, const void* data,
                                            std::size_t bytes) {
  // Eight bytes at a time, multiplied in; the tail byte by byte. A big mesh
  // goes through four lanes of eight bytes side by side, so that their
  // multiplies overlap instead of waiting on each other, and the lanes are
  // folded into one after it. Every step changes its number for any change
  // of the bytes it takes in, so one changed word always shows.
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  auto mix = [](std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * kMul;
    return h ^ (h >> 29);
  };
  auto word = [](const unsigned char* at) {
    std::uint64_t w = 0;
    std::memcpy(&w, at, 8);
    return w;
  };
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = digest ^ bytes;
  if (bytes >= 64) {
    std::uint64_t a = h, b = h + 1, c = h + 2, d = h + 3;
    for (; bytes >= 32; bytes -= 32, p += 32) {
      a = mix(a, word(p));
      b = mix(b, word(p + 8));
      c = mix(c, word(p + 16));
      d = mix(d, word(p + 24));
    }
    h = mix(mix(mix(a, b), c), d);
  }
  for (; bytes >= 8; bytes -= 8, p += 8) h = mix(h, word(p));
  for (; bytes > 0; --bytes, ++p) h = (h ^ *p) * kMul;
  return h;
}

}  // namespace engine
