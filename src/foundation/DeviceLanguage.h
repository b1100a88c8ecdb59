#pragma once
#include <string>

// The device's current language. The app sets it from the system's preferred
// locales (and again when the app regains focus); until then the process
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is asked at every call.
class DeviceLanguage {
 public:
  // A language tag such as "ko", "ja-JP" or "en_US.UTF-8"; empty to go back
  // to the environment.
  static void Set(std::string tag);
  static std::string Get();

  // The language code of the localized texts: "ko_KR" for Korean, "ja_JP" for
  // Japanese, "en_US" for every other language.
  static std::string Code();
  static std::string CodeOf(const std::string& tag);
};
