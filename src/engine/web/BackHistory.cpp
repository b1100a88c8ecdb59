#include "engine/web/BackHistory.h"

namespace engine::web {

std::vector<BackHistory::Step> BackHistory::started(bool onGuard) {
  running_ = true;
  if (onGuard) {
    guarded_ = true;
    return {};
  }
  guarded_ = true;
  return {Step::PushGuard};
}

std::vector<BackHistory::Step> BackHistory::popped(bool toGuard) {
  if (!running_) return {};
  if (toGuard) {
    // Forward onto a guard the game had left: it stands again.
    guarded_ = true;
    return {};
  }
  // Back from the guard to the entry beneath it.
  guarded_ = true;
  return {Step::SendBack, Step::PushGuard};
}

std::vector<BackHistory::Step> BackHistory::ended() {
  running_ = false;
  if (!guarded_) return {};
  guarded_ = false;
  return {Step::GoBack};
}

}  // namespace engine::web
