#pragma once
// A renderer that draws nothing and remembers what it was asked to do.
#include <map>
#include <optional>

#include "engine/gfx/Renderer.h"

namespace engine {

class RecordingRenderer : public Renderer {
 public:
  struct Call {
    enum Kind { Clear, Geometry } kind = Geometry;
    TextureId texture = kNoTexture;
    std::optional<PixelRect> clip;
    Color color;                    // clears
    std::optional<PixelRect> area;  // clears
    std::vector<Vertex> vertices;   // geometry, kept when keepGeometry
    std::vector<int> indices;
    int vertexCount = 0, indexCount = 0;
  };

  explicit RecordingRenderer(int width = 1080, int height = 2340)
      : width_(width), height_(height) {}

  void resize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  // When false only the counts of each call are kept (benchmarks).
  bool keepGeometry = true;

  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }
  void beginFrame() override {
    Renderer::beginFrame();
    calls.clear();
  }
  void setClip(const PixelRect* rect) override {
    clip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
  }

  TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
  TextureId loadPicture(const std::string& path, int width = 0, int height = 0) override;
  void destroyTexture(TextureId id) override;
  TextureInfo textureInfo(TextureId id) const override;

  // Text is measured as if every character were half as wide as it is high.
  TextSize measureText(const std::string& utf8, int pixelSize) override;
  FontMetrics fontMetrics(int pixelSize) override;
  TextureId textTexture(const std::string& utf8, int pixelSize, TextSize* size = nullptr) override;

  bool readPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
  bool saveScreenshot(const std::string&) override { return false; }

  std::vector<Call> calls;  // this frame's calls, in order
  std::vector<std::string> picturesLoaded;
  // Files loadPicture fails on.
  std::vector<std::string> missingPictures;

  int geometryCalls() const;

  // Pictures of meshes: asked for when meshPictures is on; each made is
  // counted and remembered by its size, and a failing one (failMeshPictures)
  // makes none.
  bool meshPictures = false;
  bool failMeshPictures = false;
  struct MeshPictureMade {
    int width, height, indexCount;
    RGBA8 background;
  };
  std::vector<MeshPictureMade> meshPicturesMade;
  bool prefersMeshPictures() const override { return meshPictures; }
  TextureId meshPicture(int width, int height, RGBA8 background, const Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) override;

 protected:
  void doClear(Color color, const PixelRect* area) override;
  void doDrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;

 private:
  int width_, height_;
  std::optional<PixelRect> clip_;
  TextureId next_ = 1;
  std::map<TextureId, TextureInfo> textures_;
  std::map<std::pair<std::string, int>, TextureId> texts_;
  std::map<std::string, TextureId> pictures_;
};

}  // namespace engine
