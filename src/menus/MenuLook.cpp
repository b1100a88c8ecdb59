#include "menus/MenuLook.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DeviceLanguage.h"

namespace MenuLook {

const std::string& Text(const std::string& key) {
  static const std::map<std::string, std::map<std::string, std::string>> table = {
      {"PLAY", {{"ko_KR", "시작"}, {"en_US", "PLAY"}, {"ja_JP", "スタート"}}},
      {"TROPHIES", {{"ko_KR", "트로피"}, {"en_US", "TROPHIES"}, {"ja_JP", "トロフィー"}}},
      {"MAZE TYPES", {{"ko_KR", "미로 종류"}, {"en_US", "MAZE TYPES"}, {"ja_JP", "迷路の種類"}}},
      {"SETTINGS", {{"ko_KR", "설정"}, {"en_US", "SETTINGS"}, {"ja_JP", "設定"}}},
      {"Do you want to quit?", {{"ko_KR", "게임을 종료할까요?"}, {"en_US", "Do you want to quit?"},
                                 {"ja_JP", "ゲームを終了しますか？"}}},
      {"QUIT", {{"ko_KR", "종료"}, {"en_US", "QUIT"}, {"ja_JP", "終了"}}},
      {"RATE", {{"ko_KR", "평가하기"}, {"en_US", "RATE"}, {"ja_JP", "評価する"}}},
      {"CLOSE", {{"ko_KR", "닫기"}, {"en_US", "CLOSE"}, {"ja_JP", "閉じる"}}},
  };
  static const std::string empty;
  auto e = table.find(key);
  if (e == table.end()) return empty;
  auto t = e->second.find(DeviceLanguage::Code());
  if (t == e->second.end()) t = e->second.find("en_US");
  return t->second;
}

engine::Canvas* canvasRoot(const std::string& name, int order) {
  engine::GameObject* go = engine::GameObject::create(name);
  auto* c = go->addComponent<engine::Canvas>();
  c->sortingOrder = order;
  go->addComponent<engine::RectTransform>();
  return c;
}

engine::RectTransform* node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* rt = go->addComponent<engine::RectTransform>();
  rt->setAnchors(anchor);
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

engine::RectTransform* centred(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size) {
  return node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

engine::RectTransform* fill(const std::string& name, engine::GameObject* parent, float left, float bottom,
                            float right, float top) {
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* rt = go->addComponent<engine::RectTransform>();
  rt->stretch(left, bottom, right, top);
  return rt;
}

engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->color = c;
  img->cornerRadius = corner;
  return img;
}

engine::ui::Label* label(engine::GameObject* go, const std::string& text, float size, engine::Color c) {
  auto* l = go->addComponent<engine::ui::Label>();
  l->setText(text);
  l->fontSize = size;
  l->color = c;
  return l;
}

std::string picturePath(const std::string& name) { return engine::Resources::pathOf("menus/" + name, "svg"); }

engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture(picturePath(name));
  img->preserveAspect = true;
  img->color = tint;
  img->raycastTarget = false;
  return img;
}

engine::ui::Button* button(engine::GameObject* go, engine::Color face, float corner) {
  panel(go, face, corner);
  auto* b = go->addComponent<engine::ui::Button>();
  b->pressedScale = 0.94f;
  return b;
}

float opacityOf(engine::GameObject* go) {
  if (auto* img = go->getComponent<engine::ui::Image>()) return img->color.a;
  if (auto* l = go->getComponent<engine::ui::Label>()) return l->opacity;
  return 1.0f;
}

void setOpacity(engine::GameObject* go, float alpha) {
  if (auto* img = go->getComponent<engine::ui::Image>()) img->color.a = alpha;
  if (auto* l = go->getComponent<engine::ui::Label>()) l->opacity = alpha;
}

}  // namespace MenuLook
