#pragma once
// Text in the game's font. `fontSize` is in the units of the space the object
// lives in (canvas units on an interface, world units on the board). The text
// sits in a box: the object's RectTransform rectangle when it has one, else
// `boxSize` placed by `pivot` around the origin (a zero size means "as large
// as the text"). Lines break at '\n' and, with `wrap`, wherever the box is
// too narrow (between words, or anywhere in text without spaces).
#include <string>
#include <vector>

#include "engine/gfx/Renderable.h"

namespace engine {

class TextRenderer : public Renderable {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  Color color{1, 1, 1, 1};
  float opacity = 1;
  float fontSize = 60;
  float lineSpacing = 1;  // times the font's line height
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = false;
  // Made at exactly the size asked for rather than the nearest size of the
  // ladder (quantizePixelSize): for text laid out in output pixels that
  // never grows or shrinks.
  bool exactPixelSize = false;
  Vec2 boxSize{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  void setText(std::string t) { text_ = std::move(t); }
  const std::string& text() const { return text_; }

  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  Bounds2 localBounds() override;

  // Size the text takes (before any box), in the object's units, when drawn
  // at `pixelsPerUnit`.
  Vec2 preferredSize(Renderer& r, float pixelsPerUnit);
  // The lines as last laid out (for tests and layout).
  const std::vector<std::string>& lines() const { return lines_; }

  // Pixel size the font is rendered at for a wanted size: whole pixels up
  // to 48, then sizes 4% apart, so zooms and animations make few textures.
  static int quantizePixelSize(float px);

 private:
  Rect box() const;
  int pixelSizeFor(float px) const;
  void layoutLines(Renderer& r, int px, float maxWidthPx);

  std::string text_;
  std::vector<std::string> lines_;
  std::vector<int> lineWidths_;
  // What lines_ were made from.
  std::string laidText_;
  int laidPx_ = -1;
  float laidWidth_ = -1;
  bool laidWrap_ = false;
  Mesh quad_;
};

}  // namespace engine
