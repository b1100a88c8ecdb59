/*
 * Decides whether the rating prompt is due, animates it in and out, and records the answer in the
 * save. A request goes through the condition to Open(); each answer is stored and saved first and
 * then ends in Dismiss(), and the back key counts as "not now". state_ guards every entry point,
 * so a repeated tap or request during an animation changes nothing. Build() makes the objects and
 * leaves the root inactive until Open() activates it.
 */
#include "menus/RateAlert.h"

#include <cmath>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuScreens.h"
#include "menus/settings/SettingsLook.h"
#include "play/GameUi.h"

namespace {
constexpr float kClosedScale = 0.01f;
constexpr float kBackdropAlpha = 0.62f;
}  // namespace

bool RateAlert::ShouldAsk(const std::optional<std::string>& isRated, std::int32_t completed,
                          std::int32_t total) {
  if (!isRated) return false;
  // Halves go to the even neighbour (the default rounding mode).
  const auto share = [total](double f) {
    return static_cast<std::int32_t>(std::nearbyint(total * f));
  };
  if (*isRated == "no") return completed == 10;
  if (*isRated == "later_0") return completed == share(0.05);
  if (*isRated == "later_1") return completed == share(0.15);
  return false;
}

// An empty optional compares unequal to both strings, so it ends in "dont_remind" like any state
// outside the chain.
std::string RateAlert::AfterCancel(const std::optional<std::string>& isRated) {
  if (isRated == "no") return "later_0";
  if (isRated == "later_0") return "later_1";
  return "dont_remind";
}

bool RateAlert::CheckCondition() const {
  return ShouldAsk(GameHelper::gameData().IsRated, GameHelper::CompletedGames(),
                   GameHelper::TotalGames());
}

engine::Canvas* RateAlert::canvas() const {
  return getComponent<engine::Canvas>();
}

// The panel starts at the closed scale because Open() only sets the target scale and grows the
// panel from wherever it stands.
void RateAlert::awake() {
  if (panel) panel->transform().setLocalScale({kClosedScale, kClosedScale, 1});
  if (okButton) okButton->onClick = [this] { OnOk(); };
  if (cancelButton) cancelButton->onClick = [this] { OnCancel(); };
}

// Clears the published pointer only while it still names this object, so a successor that has
// already been published stays reachable.
void RateAlert::onDestroy() {
  if (GameHelper::rateAlert == this) GameHelper::rateAlert = nullptr;
}

void RateAlert::ShowWhenReady() {
  if (state_ == State::Opening || state_ == State::Open) return;
  if (CheckCondition()) Open();
}

// The backdrop fades for 0.2 s while the panel waits, then the panel grows for 0.2 s, so the
// pop-up counts as Open after about 0.4 s. Both old tweens are stopped first, since a close still
// running would work on the same colour and scale.
void RateAlert::Open() {
  state_ = State::Opening;
  scale_.kill();
  fade_.kill();
  if (stageSelectCanvas) stageSelectCanvas->setEnabled(false);
  gameObject()->setActive(true);
  if (auto* c = canvas()) c->setEnabled(true);
  if (backdrop)
    fade_ = engine::Tween::fade(this, backdrop->color, kBackdropAlpha, 0.2f)
                .ease(engine::Ease::OutQuad);
  if (panel)
    scale_ = engine::Tween::scaleTo(panel, {1, 1, 1}, 0.2f)
                 .delay(0.2f)
                 .ease(engine::Ease::OutCubic)
                 .onComplete([this] {
                   // Dismiss() may have moved the state on to Closing, and that must not be
                   // overwritten.
                   if (state_ == State::Opening) state_ = State::Open;
                 });
  else
    state_ = State::Open;
}

// The answer is on disk before the review page opens, as the player leaves the game at that point.
void RateAlert::OnOk() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  GameHelper::gameData().IsRated = "done";
  GameHelper::Save();
  GameHelper::OpenReviewPage();
  Dismiss();
}

// Without the guard a second tap during the closing animation would move the chain two steps, from
// "no" straight to "later_1".
void RateAlert::OnCancel() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  GameHelper::gameData().IsRated = AfterCancel(GameHelper::gameData().IsRated);
  GameHelper::Save();
  Dismiss();
}

// True tells the caller that the key press has been used up here; a pop-up that is already closing
// does not claim it.
bool RateAlert::CloseOnBackKey() {
  if (state_ != State::Opening && state_ != State::Open) return false;
  OnCancel();
  return true;
}

void RateAlert::Dismiss() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  state_ = State::Closing;
  scale_.kill();
  fade_.kill();
  // Runs when the panel has shrunk, or at once if there is no panel. Until then the stage list's
  // receiver stays off, so taps during the animation do not reach it.
  auto finish = [this] {
    if (stageSelectCanvas) stageSelectCanvas->setEnabled(true);
    if (auto* c = canvas()) c->setEnabled(false);
    gameObject()->setActive(false);
    state_ = State::Closed;
  };
  if (backdrop)
    fade_ = engine::Tween::fade(this, backdrop->color, 0.0f, 0.2f).ease(engine::Ease::OutCubic);
  if (panel)
    scale_ = engine::Tween::scaleTo(panel, {kClosedScale, kClosedScale, 1}, 0.2f)
                 .ease(engine::Ease::OutCubic)
                 .onComplete(finish);
  else
    finish();
}

// ------------------------------------------------------------------ building

RateAlert* RateAlert::Build(engine::GameObject& root) {
  using namespace GameUi;
  using SettingsLook::Text;
  const engine::Color ink = engine::Color::rgb255(45, 28, 70);
  // awake() of what is made here runs once everything is configured.
  engine::BuildScope scope;
  // A Canvas already on the root keeps its own sorting order; only one made here gets 45.
  auto* canvas = root.getComponent<engine::Canvas>();
  if (canvas == nullptr) {
    canvas = root.addComponent<engine::Canvas>();
    canvas->sortingOrder = 45;
  }
  if (root.getComponent<engine::RectTransform>() == nullptr)
    root.addComponent<engine::RectTransform>();
  auto* c = root.addComponent<RateAlert>();

  // A backdrop that takes every tap while the pop-up is up.
  auto* dim = fill("dimmedArea", &root);
  c->backdrop = GameUi::panel(dim->gameObject(), {0, 0, 0, 0}, 0);

  auto* p = node("panel", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1200, 1420});
  // The member named panel hides the GameUi function inside this class, hence the qualified call.
  GameUi::panel(p->gameObject(), kPanel, kCorner * 1.5f);
  c->panel = p->gameObject();
  auto* rim = fill("rim", p->gameObject(), 18, 18, 18, 18);
  auto* rimImage = GameUi::panel(rim->gameObject(), kPanelLight, kCorner * 1.2f);
  rimImage->raycastTarget = false;
  rimImage->color.a = 0.35f;

  // Five stars across the top, the middle one largest.
  const float starX[5] = {-400, -200, 0, 200, 400};
  // Positions count from the panel's centre, whose top edge is at 1420 / 2 = 710. The middle star
  // reaches 540 + 115 = 655 and so stays inside.
  const float starSize[5] = {130, 170, 230, 170, 130};
  const float starY[5] = {470, 510, 540, 510, 470};
  for (int i = 0; i < 5; ++i) {
    auto* s = node("star_" + std::to_string(i), p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                   {starX[i], starY[i]}, {starSize[i], starSize[i]});
    auto* img = s->gameObject()->addComponent<engine::ui::Image>();
    img->setPicture(SettingsLook::picturePath("star_prompt"));
    img->preserveAspect = true;
    img->raycastTarget = false;
  }
  auto* title = node("title", p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {1140, 180});
  label(title->gameObject(), Text("Enjoying Trail Maze?"), kHeading - 15, kLavender);
  auto* body = node("message", p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {1080, 110});
  label(body->gameObject(), Text("A rating helps other players"), kCaption + 5, kPaleBlue);
  auto* body2 =
      node("message2", p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {1080, 110});
  label(body2->gameObject(), Text("find the game."), kCaption + 5, kPaleBlue);

  auto* ok = node("okButton", p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {820, 200});
  c->okButton = button(ok->gameObject(), kGold, 100);
  auto* okCap = fill("caption", ok->gameObject());
  label(okCap->gameObject(), Text("RATE NOW"), kBody + 10, ink);

  auto* cancel =
      node("cancelButton", p->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {820, 180});
  c->cancelButton = button(cancel->gameObject(), kPanelLight, 90);
  auto* cancelCap = fill("caption", cancel->gameObject());
  label(cancelCap->gameObject(), Text("NOT NOW"), kBody, kLavender);

  // Canvas and object are both switched off, the same pair that Open() turns on and Dismiss()
  // turns off again.
  canvas->setEnabled(false);
  root.setActive(false);
  return c;
}

IRateAlert* MenuScreens::BuildRateAlert(engine::GameObject& root) {
  return RateAlert::Build(root);
}
