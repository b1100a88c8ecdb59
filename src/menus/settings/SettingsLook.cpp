/*
 * Supplies the settings screen with picture paths and translated captions. Text looks the English
 * key up in a fixed table, then picks the column for the device's language, falling back first to
 * English and then to the key itself.
 */
#include "menus/settings/SettingsLook.h"

#include <map>

#include "foundation/DeviceLanguage.h"
#include "play/look/Look.h"

namespace SettingsLook {

std::string picturePath(const std::string& name) {
  return Look::picturePath("settings", name);
}

namespace {

using Row = std::map<std::string, std::string>;

const std::map<std::string, Row>& table() {
  // Built once, on the first call, and shared afterwards. Each row needs an en_US entry, because
  // Text reads that column with at(), which throws when it is missing.
  static const std::map<std::string, Row> t = {
      {"SETTINGS", {{"ko_KR", "설정"}, {"en_US", "SETTINGS"}, {"ja_JP", "設定"}}},
      {"SOUND", {{"ko_KR", "효과음"}, {"en_US", "SOUND"}, {"ja_JP", "効果音"}}},
      {"MUSIC", {{"ko_KR", "배경음악"}, {"en_US", "MUSIC"}, {"ja_JP", "BGM"}}},
      {"TRAIL COLOR", {{"ko_KR", "길 색상"}, {"en_US", "TRAIL COLOR"}, {"ja_JP", "軌跡の色"}}},
      {"STEP SOUND", {{"ko_KR", "이동 소리"}, {"en_US", "STEP SOUND"}, {"ja_JP", "移動音"}}},
      {"CHARACTER", {{"ko_KR", "캐릭터"}, {"en_US", "CHARACTER"}, {"ja_JP", "キャラクター"}}},
      {"HOW TO PLAY", {{"ko_KR", "게임 방법"}, {"en_US", "HOW TO PLAY"}, {"ja_JP", "遊び方"}}},
      {"WOOD", {{"ko_KR", "나무"}, {"en_US", "WOOD"}, {"ja_JP", "木"}}},
      {"DROP", {{"ko_KR", "물방울"}, {"en_US", "DROP"}, {"ja_JP", "しずく"}}},
      {"BELL", {{"ko_KR", "종"}, {"en_US", "BELL"}, {"ja_JP", "ベル"}}},
      {"Enjoying Trail Maze?",
       {{"ko_KR", "Trail Maze가 즐거우신가요?"},
        {"en_US", "Enjoying Trail Maze?"},
        {"ja_JP", "Trail Mazeは楽しいですか？"}}},
      {"A rating helps other players",
       {{"ko_KR", "평가를 남겨 주시면"},
        {"en_US", "A rating helps other players"},
        {"ja_JP", "評価していただくと、"}}},
      {"find the game.",
       {{"ko_KR", "다른 분들이 게임을 찾는 데 도움이 됩니다."},
        {"en_US", "find the game."},
        {"ja_JP", "ほかの人がゲームを見つけやすくなります。"}}},
      {"RATE NOW", {{"ko_KR", "평가하기"}, {"en_US", "RATE NOW"}, {"ja_JP", "評価する"}}},
      {"NOT NOW", {{"ko_KR", "나중에"}, {"en_US", "NOT NOW"}, {"ja_JP", "あとで"}}},
  };
  return t;
}

}  // namespace

std::string Text(const std::string& key) {
  auto row = table().find(key);
  if (row == table().end()) return key;
  auto t = row->second.find(DeviceLanguage::Code());
  // A language without a column gets the English text: with a code such as fr_FR, the key BELL
  // gives BELL. The code is asked for on each call, so nothing here holds on to an earlier
  // language.
  return t != row->second.end() ? t->second : row->second.at("en_US");
}

}  // namespace SettingsLook
