#pragma once
// The pop-up on the stage list that asks the player to rate the game. It is
// considered each time the player comes back from a level to the list and
// opens only at fixed numbers of cleared levels (all three kinds together);
// the answer is remembered in the save's "isRated":
//
//   "no"          asks at 10 cleared levels
//   "later_0"     declined once: asks at 5 % of all levels (rounded, halves to even)
//   "later_1"     declined twice: asks at 15 %
//   "dont_remind" declined three times: never again
//   "done"        went to the store page: never again
//
// The counts must match exactly: a milestone passed without coming back to
// the list at that count is missed. "RATE NOW" (okButton) stores "done" and
// opens the store page; "NOT NOW" (cancelButton) moves one step down the
// chain. Each answer is saved at once.
//
// Object names for scripts: "RateAlert" (the root), "panel", "okButton",
// "cancelButton".
#include <cstdint>
#include <optional>
#include <string>

#include "data/ServiceHolders.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Canvas;
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

class RateAlert : public engine::Component, public IRateAlert {
 public:
  enum class State { Closed, Opening, Open, Closing };

  // ---- configured by Build ----
  engine::GameObject* panel = nullptr;  // scaled for the open and close animation
  engine::ui::Button* okButton = nullptr;
  engine::ui::Button* cancelButton = nullptr;
  // The stage list's input receiver, switched off while the pop-up is up
  // (may be absent: the pop-up's backdrop keeps taps off the list anyway).
  engine::Component* stageSelectCanvas = nullptr;
  engine::ui::Image* backdrop = nullptr;

  // Fills `root` (which may already carry its Canvas) and returns the
  // controller. The root ends switched off.
  static RateAlert* Build(engine::GameObject& root);

  // Whether the prompt is due for this answer state with `completed` of
  // `total` levels cleared.
  static bool ShouldAsk(const std::optional<std::string>& isRated, std::int32_t completed,
                        std::int32_t total);
  // The state after "NOT NOW".
  static std::string AfterCancel(const std::optional<std::string>& isRated);

  // ShouldAsk for the save data.
  bool CheckCondition() const;
  // Opens the pop-up when CheckCondition holds.
  void ShowWhenReady() override;
  // Scales the panel away, then gives the list its taps back.
  void Dismiss();
  void OnOk();
  void OnCancel();
  // The back key: "not now" when open or opening (true), else nothing (false).
  bool CloseOnBackKey() override;

  State state() const { return state_; }

  void awake() override;
  void onDestroy() override;

 private:
  engine::Canvas* canvas() const;
  void Open();

  State state_ = State::Closed;
  engine::Tween scale_, fade_;
};
