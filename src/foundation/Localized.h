#pragma once
#include <map>
#include <string>

// The few texts the game shows in Korean, English or Japanese. Each entry is
// keyed by its English text.
class Localized {
 public:
  using Table = std::map<std::string, std::map<std::string, std::string>>;

  // The text for the current language (DeviceLanguage::Code, asked at every
  // call); the empty text for a key that is not in the table.
  static const std::string& GetString(const std::string& key);
  // The same for a given language code ("ko_KR", "en_US", "ja_JP").
  static const std::string& GetString(const std::string& key, const std::string& languageCode);

  static const Table& text();
};
