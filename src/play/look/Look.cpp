/*
 * Builds interface objects in code, in two kinds of step. One kind creates a new object with a
 * RectTransform and places it; the other adds an image, label or button to an object that exists
 * already. A caller usually makes the rectangle first and then passes its object to the second
 * kind. No state is kept here, and each call adds new objects or components, so repeating a call
 * does not update the earlier result.
 */
#include "play/look/Look.h"

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Look {

engine::Canvas* canvasRoot(const std::string& name, int order, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* c = go->addComponent<engine::Canvas>();
  c->sortingOrder = order;
  go->addComponent<engine::RectTransform>();
  return c;
}

engine::RectTransform* node(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 pos,
                            engine::Vec2 size) {
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* rt = go->addComponent<engine::RectTransform>();
  // Both anchors share one point, so the rectangle does not stretch with its parent and sizeDelta
  // is its actual size.
  rt->setAnchors(anchor);
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

engine::RectTransform* centred(const std::string& name, engine::GameObject* parent,
                               engine::Vec2 pos, engine::Vec2 size) {
  return node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

engine::RectTransform* fill(const std::string& name, engine::GameObject* parent, float left,
                            float bottom, float right, float top) {
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* rt = go->addComponent<engine::RectTransform>();
  // The margins are insets from the parent's edges, so the child follows the parent's size; all
  // zero covers it completely.
  rt->stretch(left, bottom, right, top);
  return rt;
}

engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->color = c;
  img->cornerRadius = corner;
  return img;
}

engine::ui::Label* label(engine::GameObject* go, const std::string& text, float size,
                         engine::Color c) {
  auto* l = go->addComponent<engine::ui::Label>();
  l->setText(text);
  l->fontSize = size;
  l->color = c;
  return l;
}

std::string picturePath(const std::string& folder, const std::string& name) {
  // Folder "icons" and name "star" ask for "icons/star" with the extension passed separately, so
  // names are given without ".svg".
  return engine::Resources::pathOf(folder + "/" + name, "svg");
}

engine::ui::Image* image(engine::GameObject* go, const std::string& path, engine::Color tint) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture(path);
  img->preserveAspect = true;
  img->color = tint;
  // Taps pass through the picture, so one laid over a button does not block it.
  img->raycastTarget = false;
  return img;
}

engine::ui::Button* button(engine::GameObject* go, engine::Color face, float corner) {
  // The panel supplies the visible face, so the object should not be given another one. At 0.94 a
  // face 200 units wide shrinks to 188 while pressed.
  panel(go, face, corner);
  auto* b = go->addComponent<engine::ui::Button>();
  b->pressedScale = 0.94f;
  return b;
}

}  // namespace Look
