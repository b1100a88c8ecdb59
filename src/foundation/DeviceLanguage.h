#pragma once
#include <string>

#include "engine/services/Language.h"

// The language code of the localized texts, from the device's current
// language (the engine's services: the --lang choice, else the first
// preferred locale). Asked afresh at every call, so a change of language
// shows at the next lookup.
class DeviceLanguage {
 public:
  // "ko_KR" for Korean, "ja_JP" for Japanese, "en_US" for every other language.
  static std::string Code();
  static std::string CodeOf(engine::Language language);
};
