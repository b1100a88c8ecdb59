#pragma once
// The browser's back button and back gesture step back through the game's
// screens, as the back key does, and never leave the page by surprise. The
// game keeps one history entry of its own (a guard) above the page's entry:
// going back lands on the page's entry, which the game reads as its back key
// and answers by putting the guard back. Once the game has ended the guard
// is taken away, so the next back leaves the page as usual.
#include <vector>

namespace engine::web {

class BackHistory {
 public:
  enum class Step {
    PushGuard,  // history.pushState with the guard's state
    SendBack,   // the game gets its back key
    GoBack,     // history.back(): the guard goes
  };

  // The game starts; `onGuard` when the present entry already is our guard
  // (a reload keeps it), which then is not pushed again.
  std::vector<Step> started(bool onGuard);
  // A popstate event; `toGuard` when the entry reached is a guard (forward
  // onto it).
  std::vector<Step> popped(bool toGuard);
  // The game has ended.
  std::vector<Step> ended();

  bool guarded() const { return guarded_; }

 private:
  bool running_ = false;
  bool guarded_ = false;
};

}  // namespace engine::web
