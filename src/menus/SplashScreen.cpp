/*
 * Plays the opening animation while the next screen set loads behind it, then lets that set take
 * over. Control moves through a chain of steps, each started by the end of a tween or by a timer:
 * logo, move, appear, finish. Missing parts are skipped without breaking the chain. The last step
 * can be held back until the asset files are complete, in which case update() tries it again.
 */
#include "menus/SplashScreen.h"

#include "ads/AdHelper.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "menus/LaunchScreen.h"
#include "menus/LaunchViewController.h"
#include "menus/MenuLook.h"
#include "menus/MenuSound.h"

// Comes to 0.1 + 0.75 + 0.35 + 0.9 = 2.1 s. The literals repeat the defaults of the three duration
// fields, so a change there has to be made here too. Time spent waiting for files is not included.
float SplashScreen::SequenceLength() {
  return kStartDelay + 0.75f + 0.35f + 0.9f;
}

void SplashScreen::UpdateTrophyLabel() {
  if (trophyText) trophyText->setText(LaunchViewController::TrophyLabelText());
}

void SplashScreen::awake() {
  // The save is loaded first because the trophy picture and the coin count below are read from it.
  GameHelper::LoadGameData();
  engine::HouseAds& ads = engine::HouseAds::instance();
  if (!ads.isInitialized()) ads.initialize();
  // The pacing service exists from the start of the app (it is ready at once).
  AdHelper::Instance();
  if (trophyImage) {
    const std::string trophy = GameHelper::GetCurrentTrophy();
    // Picture and frame exclude each other: an empty trophy name turns the picture off and the
    // frame on.
    trophyImage->setEnabled(!trophy.empty());
    if (!trophy.empty()) trophyImage->setPicture(trophy);
    if (trophyFrame) trophyFrame->setEnabled(trophy.empty());
  }
  for (engine::GameObject* go : {adController, resourceController, soundController, sunShines,
                                 confetti0, confetti1, confetti2, confettiController})
    if (go) go->keepAlive();
  UpdateTrophyLabel();
  if (coinText) coinText->setText(std::to_string(GameHelper::gameData().Coin));
}

void SplashScreen::start() {
  engine::SceneManager& scenes = engine::Engine::instance().scenes();
  if (scenes.hasBuilder(kNextSet)) {
    _launchOp = scenes.loadAsync(kNextSet, engine::LoadMode::Single);
    // Holds the loaded set back until finish() allows it; otherwise it could replace the splash in
    // the middle of the animation.
    _launchOp->allowActivation = false;
  }
  after(kStartDelay, [this] { animateLogo(); });
}

void SplashScreen::playSound(const engine::AudioClipPtr& clip, float pitch) {
  if (!splashSound || !clip || !GameHelper::IsBGMOn()) return;
  splashSound->clip = clip;
  splashSound->pitch = pitch;
  splashSound->play();
}

void SplashScreen::animateLogo() {
  step_ = Step::Logo;
  if (!logo) {
    moveLogo();
    return;
  }
  // Counts the fade and the growth, so moveLogo() runs once, after both. It is set before either
  // can report: without a logoGroup, done() is called at once and takes it from 2 to 1, and the
  // end of the growth takes it to 0.
  logoParts_ = 2;
  auto done = [this] {
    if (--logoParts_ == 0) moveLogo();
  };
  if (logoGroup) {
    engine::Tween::to(this, logoGroup->alpha, 1.0f, duration).ease(fadeEase).onComplete(done);
  } else {
    done();
  }
  engine::Tween::scaleTo(logo, {2.5f, 2.5f, 1.0f}, duration)
      .ease(ease)
      .onStart([this] { playSound(fadeLogoClip, 1.0f); })
      .onComplete(done);
}

void SplashScreen::moveLogo() {
  step_ = Step::Move;
  playSound(moveClip, 1.0f);
  // Tells whether the mask's fade will call appearUi(). Without a mask it is called directly at
  // the end, so the sequence goes on exactly once either way. The logo's rise is not waited for.
  bool waiting = false;
  if (maskStars) engine::Tween::to(this, maskStars->alpha, 1.0f, moveDuration).ease(ease);
  if (maskBg) {
    engine::Tween::fade(this, maskBg->color, 1.0f, moveDuration).ease(ease).onComplete([this] {
      appearUi();
    });
    waiting = true;
  }
  if (logo) {
    if (auto* rt = logo->getComponent<engine::RectTransform>()) {
      engine::Tween::to(
          logo, [rt] { return rt->anchoredPosition.y; },
          [rt](float y) { rt->anchoredPosition.y = y; }, LaunchScreen::kLogoY, moveDuration)
          .ease(moveEase);
    }
  }
  if (!waiting) appearUi();
}

void SplashScreen::appearUi() {
  step_ = Step::Appear;
  playSound(appearClip, 0.95f);
  // Every interface graphic of the splash whose name begins with "Splash".
  std::vector<engine::GameObject*> graphics;
  engine::Engine::instance().scenes().forEachRoot([&](engine::GameObject& root) {
    std::vector<engine::Renderable*> parts;
    root.getComponentsInChildren<engine::Renderable>(parts, true);
    for (engine::Renderable* r : parts) {
      engine::GameObject* go = r->gameObject();
      // Searching backwards from position 0 can match only at the start, so this is a "begins
      // with" test.
      if (go->name().rfind("Splash", 0) != 0) continue;
      if (!go->getComponent<engine::ui::Image>() && !go->getComponent<engine::ui::Label>())
        continue;
      graphics.push_back(go);
    }
  });
  for (engine::GameObject* go : graphics) {
    // The lighting stops at its own opacity; the other graphics become fully opaque.
    const float target = go->name() == "Splash_Lighting" ? LaunchScreen::kLightingAlpha : 1.0f;
    engine::Tween::value(go, MenuLook::opacityOf(go), target, uiAppearDuration, [go](float a) {
      MenuLook::setOpacity(go, a);
    }).ease(uiAppearEase);
  }
  // Timed separately from the tweens, so the sequence ends even when no graphic was found.
  after(uiAppearDuration, [this] { finish(); });
}

void SplashScreen::update(float) {
  if (step_ == Step::WaitingForFiles && engine::Resources::assetsComplete()) finish();
}

// Called by the timer and, while files are missing, again from update(). Setting Done ends that
// polling, so the handover below happens once.
void SplashScreen::finish() {
  // The launch screen, the game set and the music read files of the rest.
  if (!engine::Resources::assetsComplete()) {
    step_ = Step::WaitingForFiles;
    return;
  }
  step_ = Step::Done;
  if (_launchOp) _launchOp->allowActivation = true;
  if (GameHelper::IsBGMOn()) MenuSound::PlayCurrentClip();
  if (sunShines) {
    sunShines->setActive(true);
    if (auto* fx = sunShines->getComponentInChildren<engine::ui::ParticleEmitter>(true)) fx->play();
  }
}
