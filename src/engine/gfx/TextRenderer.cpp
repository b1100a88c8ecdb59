#include "engine/gfx/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/Shapes.h"

namespace engine {

namespace {
// Byte length of the UTF-8 sequence starting with `c`.
size_t seqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

int TextRenderer::quantizePixelSize(float px) {
  // Whole pixels up to 48, then a ladder of sizes 4% apart: a label that
  // grows or shrinks in an animation meets only a few sizes (each is a font
  // to open and a picture to make). The picture is scaled to the exact size.
  int p = std::max(1, static_cast<int>(std::lround(px)));
  if (p <= 48) return p;
  const double steps = std::round(std::log(px / 48.0) / std::log(1.04));
  return static_cast<int>(std::lround(48.0 * std::pow(1.04, steps)));
}

int TextRenderer::pixelSizeFor(float px) const {
  return exactPixelSize ? std::max(1, static_cast<int>(std::lround(px))) : quantizePixelSize(px);
}

Rect TextRenderer::box() const {
  if (auto* rt = gameObject()->getComponent<RectTransform>()) return rt->rect();
  return {-pivot.x * boxSize.x, -pivot.y * boxSize.y, boxSize.x, boxSize.y};
}

void TextRenderer::layoutLines(Renderer& r, int px, float maxWidthPx) {
  if (laidText_ == text_ && laidPx_ == px && laidWrap_ == wrap &&
      (!wrap || laidWidth_ == maxWidthPx))
    return;
  laidText_ = text_;
  laidPx_ = px;
  laidWrap_ = wrap;
  laidWidth_ = maxWidthPx;
  lines_.clear();
  lineWidths_.clear();
  size_t start = 0;
  while (start <= text_.size()) {
    size_t nl = text_.find('\n', start);
    std::string para =
        text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!wrap || maxWidthPx <= 0 || r.measureText(para, px).width <= maxWidthPx) {
      lines_.push_back(para);
    } else {
      // Greedy: add characters while the line fits; break at the last space
      // when there is one.
      std::string line;
      size_t lastSpace = std::string::npos;
      for (size_t i = 0; i < para.size();) {
        size_t n = seqLen(static_cast<unsigned char>(para[i]));
        std::string next = line + para.substr(i, n);
        if (!line.empty() && r.measureText(next, px).width > maxWidthPx) {
          if (lastSpace != std::string::npos && para[i] != ' ') {
            std::string rest = line.substr(lastSpace + 1);
            line.resize(lastSpace);
            lines_.push_back(line);
            line = rest;
          } else {
            lines_.push_back(line);
            line.clear();
          }
          lastSpace = std::string::npos;
          if (para[i] == ' ') {
            i += n;
            continue;
          }
          next = line + para.substr(i, n);
        }
        if (para[i] == ' ') lastSpace = line.size();
        line = next;
        i += n;
      }
      lines_.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  for (const auto& l : lines_) lineWidths_.push_back(r.measureText(l, px).width);
}

Vec2 TextRenderer::preferredSize(Renderer& r, float ppu) {
  if (ppu <= 0) return {};
  int px = pixelSizeFor(fontSize * ppu);
  Rect b = box();
  layoutLines(r, px, wrap ? b.width * px / fontSize : 0);
  float unit = fontSize / px;  // local units per font pixel
  int w = 0;
  for (int lw : lineWidths_) w = std::max(w, lw);
  float lineH = r.fontMetrics(px).lineSkip * lineSpacing;
  return {w * unit, lines_.size() * lineH * unit};
}

void TextRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (text_.empty() || fontSize <= 0) return;
  RGBA8 k = tint(color, opacity, ctx);
  if (k.a == 0) return;
  float ppu = std::sqrt(std::fabs(toPixels.determinant()));
  if (ppu <= 0) return;
  int px = pixelSizeFor(fontSize * ppu);
  Rect b = box();
  // The box measured in the font's pixels, whatever size it was rounded to.
  layoutLines(ctx.renderer, px, wrap ? b.width * px / fontSize : 0);
  const float unit = fontSize / px;
  FontMetrics fm = ctx.renderer.fontMetrics(px);
  const float lineH = (fm.lineSkip > 0 ? fm.lineSkip : px) * lineSpacing * unit;
  const float blockH = lineH * lines_.size();
  float top;
  switch (vAlign) {
    case VAlign::Top:
      top = b.y + b.height;
      break;
    case VAlign::Bottom:
      top = b.y + blockH;
      break;
    default:
      top = b.y + b.height * 0.5f + blockH * 0.5f;
      break;
  }
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;
    TextSize sz;
    TextureId t = ctx.renderer.textTexture(lines_[i], px, &sz);
    if (t == kNoTexture) continue;
    float w = sz.width * unit, h = sz.height * unit;
    float x;
    switch (hAlign) {
      case HAlign::Left:
        x = b.x;
        break;
      case HAlign::Right:
        x = b.x + b.width - w;
        break;
      default:
        x = b.x + b.width * 0.5f - w * 0.5f;
        break;
    }
    // Lines are lineH apart; the picture of a line is centred in its slot.
    float slotTop = top - lineH * i;
    float y = slotTop - lineH * 0.5f - h * 0.5f;
    quad_.clear();
    if (std::fabs(toPixels.m[1]) < 1e-6f && std::fabs(toPixels.m[3]) < 1e-6f && toPixels.m[0] > 0 &&
        toPixels.m[4] < 0) {
      // Upright text: put the picture on whole pixels so it stays sharp.
      Vec2 tl = toPixels.transformPoint({x, y + h});
      float pw = std::round(w * toPixels.m[0]), ph = std::round(-h * toPixels.m[4]);
      float px0 = std::round(tl.x), py0 = std::round(tl.y);
      shapes::addTexturedRect(quad_, px0, py0 + ph, pw, -ph, {1, 1, 1, 1});
      ctx.batcher.add(t, quad_, Mat3::identity(), k);
    } else {
      shapes::addTexturedRect(quad_, x, y, w, h, {1, 1, 1, 1});
      ctx.batcher.add(t, quad_, toPixels, k);
    }
  }
}

Bounds2 TextRenderer::localBounds() {
  // The box, with room for text running over its edges; no box: never skipped.
  Rect b = box();
  Bounds2 out;
  if (b.width <= 0 && b.height <= 0) return out;
  float mx = std::max(b.width, fontSize) * 0.5f, my = std::max(b.height, fontSize) * 0.5f;
  out.add(b.x - mx, b.y - my);
  out.add(b.x + b.width + mx, b.y + b.height + my);
  return out;
}

}  // namespace engine
