/*
 * Shows the result of a cleared level and runs its timed star sequence. A showing may wait on one
 * pending timer; it then announces the clear, sets up the button row, card and texts, and queues
 * the stars. Star and sound timers share one list, so dismissing the layer or showing a new result
 * can stop whatever is still due. The buttons leave through the game helper or a GoToNext event
 * and dismiss the layer.
 */
#include "play/layers/GameClearLayer.h"

#include <string>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DateHelper.h"
#include "foundation/GameEvent.h"
#include "foundation/Localized.h"
#include "play/layers/LayerLook.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {
void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}
}  // namespace

void GameClearLayer::Show(int level, int timeSec, int score, int coin, float delay) {
  // A newer call replaces a showing that is still waiting, so two results never come up from
  // overlapping delays.
  pending_.cancel();
  if (delay <= 0) {
    display(level, timeSec, score, coin);
    return;
  }
  pending_ = after(delay, [=, this] { display(level, timeSec, score, coin); });
}

void GameClearLayer::display(int level, int timeSec, int score, int coin) {
  // 1. The confetti starts.
  Raise(GameEvent::State::ClearCompleted);
  // 2. The last level of a kind has nothing to go on to: the list button
  //    stands alone, centred by the zero padding.
  const bool last = GameHelper::currentGameIdx == kLastLevelIdx;
  if (bottomLayout) bottomLayout->padding.left = last ? kRowPaddingAlone : kRowPaddingWithNext;
  if (nextButton) nextButton->gameObject()->setActive(!last);
  // Runs after both the padding and the next button's state have changed, so the row is arranged
  // from the new values.
  if (bottomLayout) bottomLayout->layoutNow();
  // 3. Show the layer.
  LayerLook::show(gameObject(), card);
  // 4. The stars start invisible and at no size.
  stopStars();
  // Comes after stopStars(), because a tween left from an earlier showing could overwrite these
  // starting values.
  for (engine::ui::Image* star : {leftStar, centerStar, rightStar}) {
    if (!star) continue;
    star->color.a = 0;
    star->transform().setLocalScale(0.0f);
  }
  // 6. The texts.
  if (levelText) levelText->setText(Localized::GetString("Level") + " " + std::to_string(level));
  if (timeText) timeText->setText(DateHelper::SecToDigitalClock(timeSec));
  if (coinText) coinText->setText(std::to_string(coin));
  // 5 and 7. The stars pop in one after another, the sound a little after each.
  starTimers_.push_back(after(kFirstStarDelay, [this, score] {
    // A score of 3 starts the left star at 0.4 s, the right at about 0.74 s and the centre at
    // 1.085 s after the layer shows. A score of 2 leaves out the centre, 1 lights the left alone,
    // and other values light none.
    if (score == 3 || score == 2 || score == 1) popStar(leftStar);
    if (score == 3 || score == 2)
      starTimers_.push_back(after(kStarDuration * 0.5f, [this] { popStar(rightStar); }));
    if (score == 3) starTimers_.push_back(after(kStarDuration, [this] { popStar(centerStar); }));
  }));
}

void GameClearLayer::stopStars() {
  for (engine::Timer& t : starTimers_) t.cancel();
  starTimers_.clear();
  starsLit_ = 0;
  for (engine::ui::Image* star : {leftStar, centerStar, rightStar}) {
    if (!star) continue;
    // The fade is bound to the image and the scaling to its object, so both targets have to be
    // cleared.
    engine::Tween::killAll(star);
    engine::Tween::killAll(star->gameObject());
  }
}

void GameClearLayer::popStar(engine::ui::Image* star) {
  if (!star) return;
  engine::Tween::fade(star, star->color, 1.0f, kStarDuration).ease(engine::Ease::InOutElastic);
  // The star counts as lit when this scaling completes, not when it starts.
  engine::Tween::scaleTo(star->gameObject(), {kStarScale, kStarScale, kStarScale}, kStarDuration)
      .ease(engine::Ease::InOutElastic)
      .onComplete([this] { ++starsLit_; });
  // The sound setting is read when the sound is due, so switching it off mid-sequence silences the
  // remaining stars.
  starTimers_.push_back(after(kStarSoundDelay, [this] {
    if (audio && GameHelper::IsSoundOn()) audio->playOneShot(audio->clip);
  }));
}

void GameClearLayer::Dismiss() {
  pending_.cancel();
  stopStars();
  LayerLook::hide(gameObject());
}

bool GameClearLayer::isShown() const {
  return LayerLook::isShown(gameObject());
}

void GameClearLayer::start() {
  if (listButton)
    listButton->onClick = [this] {
      GameHelper::UnloadGameScene();
      Dismiss();
    };
  if (nextButton)
    nextButton->onClick = [this] {
      if (GameHelper::adService && GameHelper::adService->isReady()) {
        GameHelper::adService->ShowInterstitialAd(InterstitialReason::Next);
        // After an ad has been requested, the move to the next level waits 0.085 s; without a
        // ready ad it happens at once.
        after(0.085f, [this] {
          Raise(GameEvent::State::GoToNext);
          Dismiss();
        });
      } else {
        Raise(GameEvent::State::GoToNext);
        Dismiss();
      }
    };
}
