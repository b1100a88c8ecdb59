#pragma once
#include <string>

#include "engine/services/Platform.h"

namespace engine {

// The operating system's answers through SDL (and, for the network test, the
// system's interface list).
class SdlPlatform : public Platform {
 public:
  std::vector<std::string> preferredLocales() const override;
  bool hasNetwork() const override;
  bool openUrl(const std::string& url) override;

  // The system's folder for this app's saved data (created when missing);
  // empty when the system has none.
  static std::string prefPath();

  // Drops the window events the system sends while a window is being made
  // (shown, hidden, shown again on X11), so they are not taken for the app
  // going to the background and back.
  static void discardStartupWindowEvents();

  // A message box for a player who started the game from the desktop and
  // reads no terminal; returns once it is closed (false when none can be shown).
  static bool showErrorBox(const std::string& title, const std::string& message);
};

}  // namespace engine
