#include "menus/select/SelectLook.h"

#include <map>

#include "engine/services/Resources.h"
#include "engine/ui/Image.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/DeviceLanguage.h"
#include "menus/MenuLook.h"

namespace SelectLook {

std::string PicturePath(const std::string& name) { return engine::Resources::pathOf("select/" + name, "svg"); }

engine::ui::Image* Picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture(PicturePath(name));
  img->preserveAspect = true;
  img->color = tint;
  img->raycastTarget = false;
  return img;
}

engine::RectTransform* Ribbon(engine::GameObject& root, const std::string& text) {
  using namespace MenuLook;
  engine::RectTransform* ribon = node("ribon", &root, {0.5f, 1}, {0.5f, 0.5f}, {0, -450}, {1250, 272});
  SelectLook::Picture(ribon->gameObject(), "ribbon");
  auto* l = label(node("ribonText", ribon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 9}, {860, 170})->gameObject(),
                  text, 104, kLavender);
  l->raycastTarget = false;
  return ribon;
}

const std::string& Text(const std::string& key) {
  static const std::map<std::string, std::map<std::string, std::string>> table = {
      {"TROPHIES", {{"ko_KR", "트로피"}, {"en_US", "TROPHIES"}, {"ja_JP", "トロフィー"}}},
      {"MAZE TYPES", {{"ko_KR", "미로 종류"}, {"en_US", "MAZE TYPES"}, {"ja_JP", "迷路の種類"}}},
  };
  static const std::string empty;
  auto e = table.find(key);
  if (e == table.end()) return empty;
  auto t = e->second.find(DeviceLanguage::Code());
  if (t == e->second.end()) t = e->second.find("en_US");
  return t->second;
}

}  // namespace SelectLook
