#include "foundation/Localized.h"

#include "foundation/DeviceLanguage.h"

const Localized::Table& Localized::text() {
  static const Table table = {
      {"Congratulation, You've got new trophy!",
       {{"ko_KR", "축하합니다. 새로운 트로피가 열렸습니다."},
        {"en_US", "Congratulation, You've got new trophy!"},
        {"ja_JP", "おめでとうございます。新しいトロフィーが開かれました。"}}},
      {"Please try again in a moment.",
       {{"ko_KR", "잠시 후 다시 시도해주세요."},
        {"en_US", "Please try again in a moment."},
        {"ja_JP", "しばらくしてまた試してください。"}}},
      {"GRID MAZE", {{"ko_KR", "GRID MAZE"}, {"en_US", "GRID MAZE"}, {"ja_JP", "長方形迷路"}}},
      {"HEXAGON MAZE", {{"ko_KR", "HEXAGON MAZE"}, {"en_US", "HEXAGON MAZE"}, {"ja_JP", "六角形迷路"}}},
      {"CIRCULAR MAZE", {{"ko_KR", "CIRCULAR MAZE"}, {"en_US", "CIRCULAR MAZE"}, {"ja_JP", "円形迷路"}}},
      {"LEVEL", {{"ko_KR", "LEVEL"}, {"en_US", "LEVEL"}, {"ja_JP", "レベル"}}},
  };
  return table;
}

const std::string& Localized::GetString(const std::string& key, const std::string& languageCode) {
  static const std::string empty;
  const Table& table = text();
  auto entry = table.find(key);
  if (entry == table.end()) return empty;
  auto lang = entry->second.find(languageCode);
  if (lang == entry->second.end()) return empty;
  return lang->second;
}

const std::string& Localized::GetString(const std::string& key) {
  return GetString(key, DeviceLanguage::Code());
}
