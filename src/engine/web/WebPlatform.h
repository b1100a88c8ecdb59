#pragma once
// The system's answers in a page: the browser's languages, whether it is
// online, and links opened in a new tab.
#include "engine/services/Platform.h"

namespace engine::web {

class WebPlatform : public Platform {
 public:
  // navigator.languages ("ko-KR") as the game writes locales ("ko_KR").
  std::vector<std::string> preferredLocales() const override;
  // navigator.onLine: the browser's own view, nothing is sent.
  bool hasNetwork() const override;
  // window.open in a new tab that cannot reach back into the game's page;
  // false when the browser blocked it.
  bool openUrl(const std::string& url) override;
};

}  // namespace engine::web
