/*
 * Makes the shared parts of the overlay layers and switches a finished layer on and off. The
 * makers let Look create the objects and add the layers' own colours, corner and picture folder.
 * layerRoot puts a CanvasGroup beside the canvas, and show, hide and isShown work on that pair:
 * the canvas flag decides whether a layer counts as shown, while the group's alpha carries the
 * fade.
 */
#include "play/layers/LayerLook.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace LayerLook {

std::string picturePath(const std::string& name) {
  return Look::picturePath("layers", name);
}

engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  return Look::image(go, picturePath(name), tint);
}

engine::GameObject* layerRoot(const std::string& name, engine::GameObject* parent, int order) {
  engine::GameObject* go = Look::canvasRoot(name, order, parent)->gameObject();
  go->addComponent<engine::CanvasGroup>();
  auto* dim = fill("Dim", go);
  panel(dim->gameObject(), kDim, 0);
  return go;
}

engine::RectTransform* card(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
  auto* rt = node(name, parent, anchor, {0.5f, 0.5f}, pos, size);
  // The edge is a slightly larger lighter panel behind the card's face.
  auto* edge = fill("Edge", rt->gameObject(), -8, -8, -8, -8);
  // The corner grows by the same 8 units as the overhang, 72 around 64, so the rim keeps an even
  // width round the bends.
  panel(edge->gameObject(), kCardEdge, kCorner + 8)->raycastTarget = false;
  auto* face = fill("Face", rt->gameObject());
  panel(face->gameObject(), kCard, kCorner)->raycastTarget = false;
  return rt;
}

engine::ui::Button* button(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color face,
                           const std::string& icon, const std::string& caption, float captionSize) {
  auto* rt = node(name, parent, anchor, {0.5f, 0.5f}, pos, size);
  auto* b = Look::button(rt->gameObject(), face, size.y * 0.5f);
  // Tells a gold face from a dark one by its channels: kGold has r 0.99 and g 0.83 and gets dark
  // ink, kButton has r 0.34 and gets lavender.
  const bool onGold = face.r > 0.9f && face.g > 0.7f;
  const engine::Color ink = onGold ? kNight : kLavender;
  const float iconSize = size.y * 0.52f;
  if (!icon.empty()) {
    // For a button of 820 x 230 with both parts, the icon's centre lies at -410 + 126.5 = -283.5.
    const float x = caption.empty() ? 0 : -size.x * 0.5f + size.y * 0.55f;
    auto* i =
        node("Icon", rt->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {iconSize, iconSize});
    picture(i->gameObject(), icon, ink);
  }
  if (!caption.empty()) {
    // The same button's text starts at 126.5 + 59.8 + 10 = 196.3 from the left edge, just past the
    // icon.
    const float left = icon.empty() ? 40 : size.y * 0.55f + iconSize * 0.5f + 10;
    auto* t = fill("Text", rt->gameObject(), left, 0, 30, 0);
    label(t->gameObject(), caption, captionSize, ink);
  }
  return b;
}

engine::ui::Button* closeCross(engine::GameObject* cardGo) {
  return button("closeButton", cardGo, {1, 1}, {-100, -100}, {140, 140}, kButton, "close", "");
}

void show(engine::GameObject* root, engine::GameObject* pop) {
  if (auto* c = root->getComponent<engine::Canvas>()) c->setEnabled(true);
  if (auto* g = root->getComponent<engine::CanvasGroup>()) {
    // An earlier fade must end first, or it would go on writing alpha after the reset.
    engine::Tween::killAll(g);
    g->alpha = 0;
    engine::Tween::to(g, g->alpha, 1.0f, 0.18f).ease(engine::Ease::OutQuad);
  }
  if (pop) {
    pop->transform().setLocalScale(0.92f);
    engine::Tween::scaleTo(pop, {1, 1, 1}, 0.28f).ease(engine::Ease::OutBack);
  }
}

void hide(engine::GameObject* root) {
  if (auto* g = root->getComponent<engine::CanvasGroup>()) {
    engine::Tween::killAll(g);
    g->alpha = 0;
  }
  if (auto* c = root->getComponent<engine::Canvas>()) c->setEnabled(false);
}

bool isShown(const engine::GameObject* root) {
  if (!root->activeInHierarchy()) return false;
  auto* c = root->getComponent<engine::Canvas>();
  // Alpha plays no part, so a layer counts as shown from the start of its fade.
  return c && c->enabled();
}

}  // namespace LayerLook
