/*
 * Text bound to a RectTransform, whose anchor is split into the renderer's horizontal and vertical
 * alignment and whose colour is multiplied by tint for the length of each draw.
 */
#include "engine/ui/Label.h"

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

void Label::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
}

void Label::setAlignment(TextAnchor a) {
  alignment_ = a;
  const float x = alignX(a), y = alignY(a);
  hAlign = x < 0.25f ? HAlign::Left : (x > 0.75f ? HAlign::Right : HAlign::Center);
  vAlign = y < 0.25f ? VAlign::Top : (y > 0.75f ? VAlign::Bottom : VAlign::Middle);
}

void Label::draw(DrawContext& ctx, const Mat3& toPixels) {
  // The tinted colour must not outlast this call, or a tint below 1 would multiply in again on
  // each draw.
  const Color keep = color;
  color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  TextRenderer::draw(ctx, toPixels);
  color = keep;
}

bool Label::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
