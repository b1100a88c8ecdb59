#pragma once
// The Renderer on WebGL 1 in a page's canvas. A frame's triangles are kept
// as they come and drawn when it is presented, with one upload of all its
// vertices and indices: a frame that uses a picture the browser is still
// decoding is then not drawn at all, and the page goes on showing the last
// frame rather than one with a hole in it. Pictures (SVG at the size they are
// drawn, PNG at their own) are decoded by the browser; text is drawn by its
// 2D canvas in the game's font (WebText).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureBook.h"
#include "engine/web/WebText.h"

namespace engine::web {

// A texture of the page's drawing context as the renderer keeps it.
struct WebTexture {
  enum class State { Ready, Decoding, Failed };
  enum class Kind { Plain, Picture, Text };
  unsigned gl = 0;
  TextureInfo info;
  Kind kind = Kind::Plain;
  State state = State::Ready;
  long lastUsed = 0;
  double decodeStarted = 0;
};

class WebRenderer : public Renderer, private TextureBook<WebTexture, unsigned> {
 public:
  WebRenderer();
  ~WebRenderer() override;
  WebRenderer(const WebRenderer&) = delete;
  WebRenderer& operator=(const WebRenderer&) = delete;

  // Makes the shaders and buffers in the present WebGL context; false with
  // `error` when they cannot be made.
  bool open(std::string& error);
  WebText& text() { return text_; }

  // The drawable's size in pixels (the canvas's width and height).
  void setDrawable(int width, int height);
  void wholeOutputSize(int& width, int& height) const;
  // The game's frame within the drawable (pixels, top-left origin), or null
  // for all of it; the rest is filled with `bars`.
  void setFrame(const PixelRect* frame, Color bars);
  int outputWidth() const override;
  int outputHeight() const override;

  void beginFrame() override;
  void present() override;
  // A frame of a screen at rest that would draw what the canvas shows: it
  // is batched (textures stay in use) but not drawn, and presents nothing.
  void setPixelsSkipped(bool skip) { skipPixels_ = skip; }
  void setClip(const PixelRect* rect) override;

  // Big meshes that rarely change (the walls) are drawn through pictures of
  // them where WebGL runs on the CPU (SwiftShader in a headless browser, a
  // machine without a GPU): each of their tens of thousands of thin
  // triangles costs it more than the picture's pixels. A GPU draws them as
  // they are. The page can decide with Module.trailmazeMeshPictures.
  bool prefersMeshPictures() const override { return meshPictures_; }
  TextureId meshPicture(int width, int height, RGBA8 background, const Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) override;
  long meshPicturesMade() const { return meshPicturesMade_; }
  // WebGL's renderer, as the browser names it.
  const std::string& glRenderer() const { return glRenderer_; }

  TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
  TextureId loadPicture(const std::string& path, int width = 0, int height = 0) override;
  void destroyTexture(TextureId id) override;
  TextureInfo textureInfo(TextureId id) const override;
  // Has the browser read a picture file ahead, so that loadPicture can draw
  // it at once.
  void preloadPicture(const std::string& path);
  // Drops every picture made by loadPicture; those still shown are made again.
  void dropPictures() { dropUnusedPictures(-1); }

  TextSize measureText(const std::string& utf8, int pixelSize) override;
  FontMetrics fontMetrics(int pixelSize) override;
  TextureId textTexture(const std::string& utf8, int pixelSize, TextSize* size = nullptr) override;

  bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
  bool saveScreenshot(const std::string& path) override;

  // The browser took the drawing context away (a phone short of memory, a
  // driver restarting): nothing is drawn until it is back. When it is, the
  // drawing program is made again and every texture is forgotten; pictures
  // and text are made again as they are next drawn (the browser still has
  // the picture files).
  void contextLost() {
    lost_ = true;
    ++shownEpoch_;
  }
  void contextRestored();
  bool contextIsLost() const { return lost_; }

  // The browser has finished decoding picture `id` (ok false: it could not).
  void pictureDecoded(TextureId id, bool ok);
  // Frames not shown because a picture they use was still being decoded.
  long heldFrames() const { return heldFrames_; }
  int picturesDecoding() const;
  // Frames drawn and presented (frames at rest and held frames are not).
  long shownFrames() const { return shownFrames_; }

  // A picture still decoding after this long no longer holds frames back:
  // they are shown without it.
  static constexpr double kLongestHoldSeconds = 2.0;

 protected:
  void doClear(Color color, const PixelRect* area) override;
  void doDrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;

 private:
  using State = WebTexture::State;
  using Kind = WebTexture::Kind;
  using Tex = WebTexture;
  struct Op {
    enum class Type { Clip, Clear, Draw } type = Type::Draw;
    bool whole = true;  // Clip: none; Clear: the whole frame
    PixelRect rect;
    RGBA8 color;
    unsigned gl = 0;  // Draw: the texture, 0 for none
    int firstVertex = 0;
    int firstIndex = 0;
    int indexCount = 0;
    bool wideIndices = false;
  };

  TextureId add(unsigned gl, TextureInfo info, Kind kind);
  void dropUnusedPictures(long unusedFrames);
  void deleteTexture(std::unordered_map<TextureId, Tex>::iterator it);
  // Draws what was kept of this frame so far.
  void drawKept();
  // A rectangle of the frame (top-left origin) as the drawable's GL box (bottom-left).
  void glBox(const PixelRect& r, int& x, int& y, int& w, int& h) const;
  void applyClip();

  struct Program {
    unsigned id = 0;
    int uScreen = -1, uTexture = -1;
  };
  Program textured_, plain_;  // plain_ draws untextured triangles
  unsigned vertexBuffer_ = 0, indexBuffer_ = 0, wideBuffer_ = 0;
  unsigned pictureFrame_ = 0;  // the framebuffer mesh pictures are drawn in
  bool meshPictures_ = false;
  long meshPicturesMade_ = 0;
  std::string glRenderer_;
  bool wideIndicesOk_ = false;
  int maxTextureSize_ = 4096;

  int drawableW_ = 1, drawableH_ = 1;
  bool framed_ = false;
  PixelRect frame_;
  Color bars_{0, 0, 0, 1};

  std::vector<Op> ops_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<std::uint32_t> wideIndices_;
  bool lost_ = false;        // the drawing context is gone for now
  bool skipPixels_ = false;  // this frame is the one shown: nothing is drawn
  // Changes whenever the canvas may not show the last frame drawn.
  unsigned shownEpoch_ = 0;
  bool hold_ = false;          // a picture this frame uses is still decoding
  bool startedFrame_ = false;  // the frame's bars and background were drawn
  bool clipped_ = false;
  PixelRect clip_;

  WebText text_;
  long heldFrames_ = 0, shownFrames_ = 0;
  long heldInARow_ = 0;
};

}  // namespace engine::web
