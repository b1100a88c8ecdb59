/*
 * Maps the engine's language to the locale code used for texts.
 */
#include "foundation/DeviceLanguage.h"

#include "engine/services/Services.h"

std::string DeviceLanguage::CodeOf(engine::Language language) {
  switch (language) {
    case engine::Language::Korean:
      return "ko_KR";
    case engine::Language::Japanese:
      return "ja_JP";
    case engine::Language::English:
      // English shares the return after the switch with values that have no case.
      break;
  }
  return "en_US";
}

std::string DeviceLanguage::Code() {
  return CodeOf(engine::Services::instance().language());
}
