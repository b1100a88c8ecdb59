/*
 * Maps locale names and short codes to the game's languages and back, with English as the fallback
 * for locales and nothing as the answer for an unknown code.
 */
#include "engine/services/Language.h"

#include <cctype>

namespace engine {

Language languageFromLocales(const std::vector<std::string>& locales) {
  if (locales.empty()) return Language::English;
  std::string lang;
  for (char c : locales.front()) {
    // Keeps only the part before the first separator, so "ko_KR.UTF-8" gives "ko". The whole part
    // is compared below, so "kok_IN" gives "kok" and falls to English.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "ko" || lang == "kor") return Language::Korean;
  if (lang == "ja" || lang == "jpn") return Language::Japanese;
  return Language::English;
}

std::optional<Language> parseLanguage(const std::string& code) {
  if (code == "ko") return Language::Korean;
  if (code == "en") return Language::English;
  if (code == "ja") return Language::Japanese;
  return std::nullopt;
}

const char* languageCode(Language language) {
  switch (language) {
    case Language::Korean:
      return "ko";
    case Language::Japanese:
      return "ja";
    case Language::English:
      break;
  }
  return "en";
}

}  // namespace engine
