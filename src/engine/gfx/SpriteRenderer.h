#pragma once
// Draws a picture as a rectangle of `size` world (or canvas) units around the
// object's origin, placed by `pivot` (0.5, 0.5 = centred), tinted by `color`
// and `opacity`. The picture is a texture already made, or a file loaded on
// first draw; an SVG file is rasterised once at rasterWidth x rasterHeight
// pixels (0 = its own size).
#include <string>

#include "engine/gfx/Renderable.h"

namespace engine {

class SpriteRenderer : public Renderable {
 public:
  Color color{1, 1, 1, 1};
  float opacity = 1;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false, flipY = false;

  // For a picture no other drawable shows (a level's board picture): the
  // texture it loaded is given back to the renderer when the sprite takes
  // another picture or none, so pictures shown one after another do not
  // pile up in the renderer's cache.
  bool releasesPicture = false;

  // For a big SVG (a level's board picture): the raster size given to
  // setPicture is the largest it is made at; drawn smaller on the screen it is
  // rasterised at the drawn size (whole pixels, never under 64 on the shorter
  // side). Zoomed in past its raster it is made again half as large again as
  // drawn, so a pinch does not rasterise it every frame; zoomed out to under
  // half its raster for a while, again at the drawn size. The largest size any
  // camera drew it at over the last second decides a smaller raster, so a
  // small overview camera does not take the picture away from the main one.
  // Needs releasesPicture.
  bool rasterAtDrawnSize = false;

  void setTexture(TextureId t) {
    release();
    texture_ = t;
    picture_.clear();
  }
  void setPicture(std::string path, int rasterWidth = 0, int rasterHeight = 0) {
    if (path == picture_ && rasterWidth == rasterW_ && rasterHeight == rasterH_ && !failed_) return;
    release();
    picture_ = std::move(path);
    rasterW_ = rasterWidth;
    rasterH_ = rasterHeight;
    texture_ = kNoTexture;
    failed_ = false;
  }
  void clearPicture() { setTexture(kNoTexture); }
  bool hasPicture() const { return texture_ != kNoTexture || !picture_.empty(); }
  TextureId texture() const { return texture_; }
  // The raster size asked of the renderer for the texture in use.
  int rasterWidth() const { return loadedW_; }
  int rasterHeight() const { return loadedH_; }
  const std::string& picture() const { return picture_; }

  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  Bounds2 localBounds() override;

 private:
  void release();
  // The raster size for a picture drawn `drawnW` x `drawnH` pixels, made
  // `headroom` times larger.
  void chooseRaster(float drawnW, float drawnH, float headroom, int& w, int& h) const;

  TextureId texture_ = kNoTexture;
  Renderer* loadedBy_ = nullptr;  // the renderer that made texture_ from picture_
  std::string picture_;
  int rasterW_ = 0, rasterH_ = 0;
  int loadedW_ = 0, loadedH_ = 0;
  float peakDrawn_ = 0;  // largest drawn width over the draws since the last check
  int drawsSinceCheck_ = 0;
  bool failed_ = false;
  Mesh quad_;
};

}  // namespace engine
