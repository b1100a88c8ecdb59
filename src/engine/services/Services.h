#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Language.h"
#include "engine/services/Platform.h"

namespace engine {

// App lifecycle notices, in the order a phone sends them: going to the
// background gives Paused then FocusLost; coming back gives Resumed then
// FocusGained. A window that only regains focus gives FocusGained alone.
enum class AppNotice { Paused, Resumed, FocusLost, FocusGained };

// The system notice (a toast): one short text drawn over every screen.
struct Notice {
  std::string text;
  float shownFor = 0.0f;  // seconds since it appeared
  float duration = 3.5f;  // seconds it stays
  // Opacity 0..1: fades in over 0.2 s and out over the last 0.3 s.
  float opacity() const;
};

// The services the game asks the system for: device language, internet
// reachability, links, the system notice, quitting, lifecycle notices and a
// clock that keeps running while the app is away. One instance per process.
class Services {
 public:
  static Services& instance();

  // The system answers come from `platform` (not owned; nullptr = a NullPlatform).
  void setPlatform(Platform* platform);
  Platform& platform();

  // Language: the --lang choice when given, else the device's first preferred locale.
  void setLanguageOverride(std::optional<Language> language) { languageOverride_ = language; }
  Language language();

  // Reachability: false when --offline was given, else the platform's local test.
  void setOffline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }
  bool isInternetReachable();

  // Opens an http, https or store ("market:") link; other links are refused
  // (false, one log line) so no text can make the system run something else.
  bool openLink(const std::string& url);
  static bool isOpenableLink(const std::string& url);

  // Shows `text` as the system notice for about 3.5 s; a new notice replaces the old one.
  void showNotice(const std::string& text, float seconds = 3.5f);
  const std::optional<Notice>& notice() const { return notice_; }

  // Quitting: the main loop ends after the frame in which it was asked.
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Lifecycle: listeners get every notice; the id removes them again.
  int addLifecycleListener(std::function<void(AppNotice)> listener);
  void removeLifecycleListener(int id);
  void notify(AppNotice notice);
  // Sent to the background (Paused + FocusLost) or back (Resumed + FocusGained); no-op when already
  // so.
  void setInBackground(bool background);
  bool inBackground() const { return background_; }

  // Seconds on the app's wall clock. Windowed runs follow real time; headless
  // runs advance it by each fixed step and by the time spent in the background,
  // so a scripted run sees the same clock on every machine.
  double wallClock() const { return wallClock_; }
  void advanceWallClock(double seconds) { wallClock_ += seconds; }

  // Per-frame upkeep (the notice's timer), with real seconds.
  void update(float dt);

  // Back to the state of a fresh process (for tests).
  void reset();

 private:
  Platform* platform_ = nullptr;
  std::optional<Language> languageOverride_;
  bool offline_ = false;
  std::optional<Notice> notice_;
  bool quit_ = false;
  bool background_ = false;
  double wallClock_ = 0.0;
  int nextListener_ = 1;
  std::vector<std::pair<int, std::function<void(AppNotice)>>> listeners_;
};

}  // namespace engine
