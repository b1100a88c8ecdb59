/*
 * Draws one stage button of the stage list and starts its level when tapped. The state decides
 * frame, lock, number and star visibility, while the star score and coin value fill in details on
 * top. Set stageType before the state, as it selects the frame pictures, and set the coin value
 * after the state, which clears it.
 */
#include "menus/StageObject.h"

#include <cmath>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/EventBus.h"
#include "foundation/ScreenEvent.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}
template <class T>
void Show(const engine::ObjectRef<T>& ref, bool on) {
  // An unset reference is skipped. The component's whole object is switched, not just the
  // component.
  if (T* c = ref.get()) Show(c->gameObject(), on);
}
}  // namespace

void StageObject::awake() {
  if (auto* b = gameObject()->getComponent<engine::ui::Button>()) b->onClick += [this] { OnTap(); };
}

void StageObject::setStageState(StageState state) {
  _stageState = state;
  const bool grid = stageType == "grid", hex = stageType == "hex";
  const std::string& lockFrame = grid  ? rectLockBorderImage
                                 : hex ? hexLockBorderImage
                                       : circularLockBorderImage;
  const std::string& plainFrame = grid  ? rectBorderImage
                                  : hex ? hexBorderImage
                                        : circularBorderImage;
  const bool completed = state == StageState::Completed;
  if (auto* frame = borderImage.get()) {
    // Ready shares the lock frame with Lock; only a completed stage gets the plain one.
    const std::string& want = completed ? plainFrame : lockFrame;
    if (frame->picture() != want) frame->setPicture(want);
  }
  Show(lockImage, state == StageState::Lock);
  Show(stageText, state != StageState::Lock);
  if (auto* t = stageText.get()) {
    t->setAlignment(completed ? engine::ui::TextAnchor::MiddleCenter
                              : engine::ui::TextAnchor::LowerCenter);
    t->color = state == StageState::Ready ? readyTextColor : textColor;
  }
  for (auto* s : {&_star_0, &_star_1, &_star_2}) Show(*s, completed);
  setCoin(0);
}

// Changes the pictures only; whether the stars are visible is up to setStageState(). A score of 2
// gives two earned stars and one unearned, 0 gives three unearned, and anything above 3 looks like
// 3.
void StageObject::setStarScore(std::int32_t score) {
  _starScore = score;
  const engine::ObjectRef<engine::ui::Image>* stars[] = {&_star_0, &_star_1, &_star_2};
  for (int i = 0; i < 3; ++i) {
    engine::ui::Image* s = stars[i]->get();
    if (!s) continue;
    const std::string& want = score >= i + 1 ? starImage : unStarImage;
    if (s->picture() != want) s->setPicture(want);
  }
}

void StageObject::setCoin(std::int32_t value) {
  _coin = value;
  engine::GameObject* badge = coinImage ? coinImage->gameObject() : nullptr;
  // Zero means no badge: object, image and text are all switched off, and the old text stays
  // unseen until the next nonzero value.
  if (badge) badge->setActive(value != 0);
  if (auto* img = coinImage.get()) img->setEnabled(value != 0);
  if (auto* t = coinText.get()) {
    t->setEnabled(value != 0);
    if (value != 0) t->setText(std::to_string(value));
  }
}

void StageObject::ShakeLock() {
  engine::ui::Image* lock = lockImage.get();
  auto* rt = lock ? lock->getComponent<engine::RectTransform>() : nullptr;
  if (!rt) return;
  // The resting position is read only when no shake is running. Read in mid-swing, the displaced
  // position would become the new home and repeated taps would make the lock drift.
  if (!shake_.isActive()) shakeHome_ = rt->anchoredPosition.x;
  shake_.kill();
  // Three swings to either side, dying away over 0.36 s.
  const float home = shakeHome_;
  shake_ = engine::Tween::to(
      this, [] { return 0.0f; },
      [rt, home](float t) {
        constexpr float kSwing = 14.0f;
        // As t runs from 0 to 1 the sine completes three periods while the factor 1 - t shrinks to
        // 0, so the lock ends at home. At t = 1/12 the sine is 1 and the offset about 12.8 units.
        rt->anchoredPosition.x = home + kSwing * (1.0f - t) * std::sin(t * 6.0f * 3.14159265f);
      },
      1.0f, 0.36f);
}

void StageObject::OnTap() {
  using Mode = pEventBus::ScreenEvent::Mode;
  // In sandbox mode a locked stage opens like the others.
  if (_stageState == StageState::Lock && !GameHelper::isSandbox) {
    ShakeLock();
    return;
  }
  // The level index is stored before the event is raised, so receivers find the chosen level
  // already set.
  GameHelper::currentGameIdx = idx;
  if (engine::Engine* eng = engine::Engine::current()) eng->scenes().setActiveScene("Game");
  const Mode mode = stageType == "grid"  ? Mode::StartGridGame
                    : stageType == "hex" ? Mode::StartHexGame
                                         : Mode::StartCircularGame;
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({mode});
}
