#pragma once
// The Renderer on an SDL_Renderer: triangles through SDL_RenderGeometry,
// pictures through SDL2_image (an SVG is rasterised once per asked size),
// text through SdlText, screenshots through SDL_RenderReadPixels + IMG_SavePNG.
#include <memory>
#include <string>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureBook.h"
#include "engine/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// A texture of the renderer as it keeps it.
struct SdlTexture {
  SDL_Texture* texture = nullptr;
  TextureInfo info;
  bool owned = true;  // false for text textures, which SdlText owns
  long lastUsed = 0;  // frame it was last drawn or asked for
};

class SdlRenderer : public Renderer, private TextureBook<SdlTexture, SDL_Texture*> {
 public:
  // Does not take ownership of `r`.
  explicit SdlRenderer(SDL_Renderer* r);
  ~SdlRenderer() override;

  // Opens the font; false with lastError() when it cannot be found.
  bool openFont();
  SdlText& text() { return text_; }
  // Drops every picture made by loadPicture; those still shown are made again
  // when next drawn.
  void dropPictures() { dropUnusedPictures(-1); }
  SDL_Renderer* sdlRenderer() const { return r_; }

  // The size of the frame the game draws in (the whole output unless a
  // frame is set).
  int outputWidth() const override;
  int outputHeight() const override;
  // The game's frame within the output (pixels, top-left origin), from the
  // next beginFrame on; null for the whole output. Drawing, clipping and
  // read-back are relative to it; what lies outside is filled with `bars`.
  void setFrame(const PixelRect* frame, Color bars = {0, 0, 0, 1});
  // The whole output, frame or not.
  void wholeOutputSize(int& width, int& height) const;
  void beginFrame() override;
  void present() override;

  // Headless runs draw most frames for nobody: with this on, frames are
  // walked, batched and counted as usual (textures and text are still made)
  // but no pixel is filled and nothing is presented. Switch it off for a
  // frame whose pixels are read (a screenshot).
  void setPixelsSkipped(bool skip) { skipPixels_ = skip; }
  bool pixelsSkipped() const { return skipPixels_; }
  void setClip(const PixelRect* rect) override;
  // At most this many triangles are queued before they are handed to the
  // driver (0: whole frames); set by the renderer's kind, changed by tests.
  void setTrianglesPerFlush(int triangles) { flushTriangles_ = triangles; }
  // Whether big meshes that rarely change are drawn through pictures of
  // them: on for software OpenGL, changed by tests.
  void setMeshPictures(bool on) { meshPictures_ = on; }
  bool prefersMeshPictures() const override { return meshPictures_; }
  TextureId meshPicture(int width, int height, RGBA8 background, const Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) override;

  TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
  TextureId loadPicture(const std::string& path, int width = 0, int height = 0) override;
  void destroyTexture(TextureId id) override;
  TextureInfo textureInfo(TextureId id) const override;

  TextSize measureText(const std::string& utf8, int pixelSize) override;
  FontMetrics fontMetrics(int pixelSize) override;
  TextureId textTexture(const std::string& utf8, int pixelSize, TextSize* size = nullptr) override;

  bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
  bool saveScreenshot(const std::string& path) override;

 protected:
  void doClear(Color color, const PixelRect* area) override;
  void doDrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;

 private:
  bool skipPixels_ = false;
  void dropUnusedPictures(long unusedFrames);  // -1: every picture
  // Hands the triangles queued so far to the driver (see flushTriangles_).
  void flushQueued();
  // Triangles with their positions rounded to whole pixels, in runs.
  void roundedTriangles(SDL_Renderer* target, SDL_Texture* t, const Vertex* v, int nv,
                        const int* indices, int count);
  TextureId add(SDL_Texture* t, int w, int h, bool owned);

  SDL_Renderer* r_;
  // A frame's triangles go to SDL and the driver in runs of at most this
  // many (0: the whole frame at once, the software renderer). SDL keeps
  // every vertex of a frame until it is presented, and software OpenGL keeps
  // about 300 bytes a triangle until it is flushed: 70,000 triangles cost
  // 20 MB unless they are handed over in runs.
  int flushTriangles_ = 0;
  int queuedTriangles_ = 0;
  void (*glFlush_)() = nullptr;  // set only for software OpenGL
  bool meshPictures_ = false;
  // The software renderer cuts every vertex position to a whole pixel
  // towards zero: shapes to the right of or below the origin move left or up
  // by up to a pixel, and the parts of a picture left of or above it move the
  // other way, so a board picture reaching past the screen's edge sat up to
  // two pixels off its walls. Positions are rounded to the nearest pixel
  // first (a half towards the top left), where OpenGL's pixel-centre rule
  // puts the edges too.
  bool roundPositions_ = false;
  std::vector<float> roundedXy_;  // the positions of the run being drawn
  std::vector<int> roundedIdx_;   // and its indices, from its first vertex
  SdlText text_;
  mutable int w_ = 0, h_ = 0;
  bool framed_ = false;
  PixelRect frame_;
  Color bars_{0, 0, 0, 1};
};

}  // namespace engine::sdl
