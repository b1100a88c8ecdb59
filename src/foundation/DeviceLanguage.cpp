#include "foundation/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string& chosenTag() {
  static std::string tag;
  return tag;
}

std::string fromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}
}  // namespace

void DeviceLanguage::Set(std::string tag) { chosenTag() = std::move(tag); }

std::string DeviceLanguage::Get() {
  if (!chosenTag().empty()) return chosenTag();
  return fromEnvironment();
}

std::string DeviceLanguage::CodeOf(const std::string& tag) {
  // The primary language subtag: the letters before "-", "_", "." or ":".
  std::string lang;
  for (char c : tag) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "ko" || lang == "kor") return "ko_KR";
  if (lang == "ja" || lang == "jpn") return "ja_JP";
  return "en_US";
}

std::string DeviceLanguage::Code() { return CodeOf(Get()); }
