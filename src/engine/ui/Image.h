#pragma once

#include <string>

#include "engine/gfx/Renderable.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// A picture (or a plain coloured panel, with round corners if asked) filling
// its object's rectangle on a canvas. A filled image shows only `fillAmount`
// of itself, from one side: progress bars and time bars.
//
//   auto* bar = go->addComponent<ui::Image>();
//   bar->setPicture("pictures/bar.png");
//   bar->type = ui::Image::Type::Filled;
//   bar->fillAmount = 0.25f;
class Image : public Renderable, public RaycastTarget {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Where the fill starts: Left/Bottom = 0, Right/Top = 1.
  enum FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1 };

  Color color{1, 1, 1, 1};
  // Multiplied in by buttons (their pressed and disabled looks).
  Color tint{1, 1, 1, 1};
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = Left;
  float fillAmount = 1;
  // Round corners of a plain panel (canvas units); pictures are drawn square.
  float cornerRadius = 0;
  // Keep the picture's own shape inside the rectangle (centred).
  bool preserveAspect = false;
  // A picture sized to the screen is made at this many times its rectangle's
  // size on the screen (at most 4) and stretched. A smooth picture (a glow,
  // a sky gradient) looks the same at a quarter of the size and costs a
  // sixteenth of the time to make and of the memory; a picture its object
  // grows (a logo shown 2.5 times larger) asks for that much more so that it
  // stays sharp. The object's own scale is left out otherwise.
  float rasterScale = 1;

  void setPicture(std::string path, int rasterWidth = 0, int rasterHeight = 0);
  void setTexture(TextureId t);
  void clearPicture();
  bool hasPicture() const { return texture_ != kNoTexture || !picture_.empty(); }
  const std::string& picture() const { return picture_; }
  TextureId texture() const { return texture_; }

  void awake() override;
  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  Bounds2 localBounds() override;
  bool hitTest(Vec2 pixel) const override;

 private:
  Rect shownRect(Renderer& r) const;

  TextureId texture_ = kNoTexture;
  std::string picture_;
  int rasterW_ = 0, rasterH_ = 0;
  int loadedW_ = -1, loadedH_ = -1;
  bool failed_ = false;
  Mesh mesh_;
};

}  // namespace engine::ui
