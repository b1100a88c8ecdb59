/*
 * Supplies the menu screens with translated texts, pictures from the menus' folder, and one way to
 * read and set opacity on either images or labels.
 */
#include "menus/MenuLook.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DeviceLanguage.h"

namespace MenuLook {

// The returned reference points into static storage and stays valid. An unknown key gives an empty
// string rather than an error.
const std::string& Text(const std::string& key) {
  static const std::map<std::string, std::map<std::string, std::string>> table = {
      {"PLAY", {{"ko_KR", "시작"}, {"en_US", "PLAY"}, {"ja_JP", "スタート"}}},
      {"TROPHIES", {{"ko_KR", "트로피"}, {"en_US", "TROPHIES"}, {"ja_JP", "トロフィー"}}},
      {"MAZE TYPES", {{"ko_KR", "미로 종류"}, {"en_US", "MAZE TYPES"}, {"ja_JP", "迷路の種類"}}},
      {"SETTINGS", {{"ko_KR", "설정"}, {"en_US", "SETTINGS"}, {"ja_JP", "設定"}}},
      {"Do you want to quit?",
       {{"ko_KR", "게임을 종료할까요?"},
        {"en_US", "Do you want to quit?"},
        {"ja_JP", "ゲームを終了しますか？"}}},
      {"QUIT", {{"ko_KR", "종료"}, {"en_US", "QUIT"}, {"ja_JP", "終了"}}},
      {"RATE", {{"ko_KR", "평가하기"}, {"en_US", "RATE"}, {"ja_JP", "評価する"}}},
      {"CLOSE", {{"ko_KR", "닫기"}, {"en_US", "CLOSE"}, {"ja_JP", "閉じる"}}},
  };
  static const std::string empty;
  auto e = table.find(key);
  if (e == table.end()) return empty;
  auto t = e->second.find(DeviceLanguage::Code());
  // A language without its own column falls back to English. The result is used unchecked, so
  // every row in the table needs an "en_US" entry.
  if (t == e->second.end()) t = e->second.find("en_US");
  return t->second;
}

std::string picturePath(const std::string& name) {
  return Look::picturePath("menus", name);
}

engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  return Look::image(go, picturePath(name), tint);
}

// An image takes precedence over a label, and an object with neither counts as fully opaque.
float opacityOf(engine::GameObject* go) {
  if (auto* img = go->getComponent<engine::ui::Image>()) return img->color.a;
  if (auto* l = go->getComponent<engine::ui::Label>()) return l->opacity;
  return 1.0f;
}

// Unlike the getter, this changes both graphics if the object has both, and does nothing if it has
// neither.
void setOpacity(engine::GameObject* go, float alpha) {
  if (auto* img = go->getComponent<engine::ui::Image>()) img->color.a = alpha;
  if (auto* l = go->getComponent<engine::ui::Label>()) l->opacity = alpha;
}

}  // namespace MenuLook
