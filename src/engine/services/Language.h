#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The languages the game's texts come in.
enum class Language { English, Korean, Japanese };

// The device language from the preferred locales: Korean or Japanese when the
// first preferred locale is one of them, English otherwise (also when the list
// is empty).
Language languageFromLocales(const std::vector<std::string>& locales);
// "ko", "en", "ja" (the values of --lang) to a language; nothing for other texts.
std::optional<Language> parseLanguage(const std::string& code);
// "ko", "en", "ja".
const char* languageCode(Language language);

}  // namespace engine
