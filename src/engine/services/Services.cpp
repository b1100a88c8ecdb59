/*
 * Holds the app-wide state that the platform and the main loop feed: language choice,
 * reachability, notice, quit flag, background state and clock. Questions about the system go to
 * the installed Platform, or to a built-in NullPlatform when none is set. setInBackground turns a
 * change of state into pairs of lifecycle notices, which notify hands to the listeners in the
 * order they were added.
 */
#include "engine/services/Services.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace engine {

float Notice::opacity() const {
  // Half visible at 0.1 s. A 3.5 s notice is half visible again at 3.35 s, when 0.15 s of the 0.3
  // s fade is left.
  if (shownFor < 0.2f) return std::max(0.0f, shownFor / 0.2f);
  const float left = duration - shownFor;
  if (left < 0.3f) return std::max(0.0f, left / 0.3f);
  return 1.0f;
}

Services& Services::instance() {
  static Services s;
  return s;
}

void Services::setPlatform(Platform* platform) {
  // Only the pointer is kept, so the platform must outlive its use here or be replaced first.
  platform_ = platform;
}

Platform& Services::platform() {
  static NullPlatform fallback;
  return platform_ ? *platform_ : fallback;
}

Language Services::language() {
  if (languageOverride_) return *languageOverride_;
  return languageFromLocales(platform().preferredLocales());
}

bool Services::isInternetReachable() {
  return !offline_ && platform().hasNetwork();
}

bool Services::isOpenableLink(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("https://") || starts("http://") || starts("market://"))) return false;
  // No control characters or spaces: a link is one plain word.
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool Services::openLink(const std::string& url) {
  if (!isOpenableLink(url)) {
    log::line("services: refused to open the link \"" + url + "\"");
    return false;
  }
  const bool ok = platform().openUrl(url);
  if (!ok) log::line("services: the system could not open " + url);
  return ok;
}

void Services::showNotice(const std::string& text, float seconds) {
  notice_ = Notice{text, 0.0f, seconds};
  log::line("notice: " + text);
}

int Services::addLifecycleListener(std::function<void(AppNotice)> listener) {
  // reset does not restart the numbering, so an id kept from before it cannot remove a newer
  // listener.
  const int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Services::removeLifecycleListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Services::notify(AppNotice n) {
  // A copy, so a listener may add or remove listeners while being told.
  const auto copy = listeners_;
  for (const auto& [id, fn] : copy) {
    // A listener removed by an earlier one in this round is not called; one added in this round
    // waits for the next notice.
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [&id = id](const auto& p) { return p.first == id; });
    if (stillThere && fn) fn(n);
  }
}

void Services::setInBackground(bool background) {
  if (background == background_) return;
  // Set before the notices go out, so listeners already read the new value from inBackground().
  background_ = background;
  log::line(background ? "app sent to the background" : "app back in the foreground");
  if (background) {
    notify(AppNotice::Paused);
    notify(AppNotice::FocusLost);
  } else {
    notify(AppNotice::Resumed);
    notify(AppNotice::FocusGained);
  }
}

void Services::update(float dt) {
  if (notice_) {
    notice_->shownFor += dt;
    if (notice_->shownFor >= notice_->duration) notice_.reset();
  }
}

void Services::reset() {
  platform_ = nullptr;
  languageOverride_.reset();
  offline_ = false;
  notice_.reset();
  quit_ = false;
  background_ = false;
  wallClock_ = 0.0;
  listeners_.clear();
}

}  // namespace engine
