/*
 * Looks a text up in the shared table first and in the small table built here second, so a shared
 * entry with the same key wins.
 */
#include "play/GameTexts.h"

#include <map>

#include "foundation/DeviceLanguage.h"
#include "foundation/Localized.h"

namespace GameTexts {

namespace {

using Row = std::map<std::string, std::string>;
const std::map<std::string, Row>& Own() {
  static const std::map<std::string, Row> table = {
      {"This level could not be opened.",
       {{"ko_KR", "이 레벨을 열 수 없습니다."},
        {"en_US", "This level could not be opened."},
        {"ja_JP", "このレベルを開けませんでした。"}}},
      {"Loading...",
       {{"ko_KR", "불러오는 중..."}, {"en_US", "Loading..."}, {"ja_JP", "読み込み中..."}}},
      // The hint button's word.
      {"HINT", {{"ko_KR", "힌트"}, {"en_US", "HINT"}, {"ja_JP", "ヒント"}}},
  };
  return table;
}

}  // namespace

std::string Get(const std::string& key) {
  const std::string& shared = Localized::GetString(key);
  // An empty string counts as not found and sends the lookup on to the table above.
  if (!shared.empty()) return shared;
  auto row = Own().find(key);
  if (row != Own().end()) {
    auto t = row->second.find(DeviceLanguage::Code());
    if (t != row->second.end()) return t->second;
    // at() throws when the row has no en_US text, so every row added above needs one.
    return row->second.at("en_US");
  }
  return key;
}

}  // namespace GameTexts
