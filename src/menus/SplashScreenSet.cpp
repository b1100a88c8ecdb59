/*
 * Builds the splash set in code: it makes the camera, canvas, look-alikes, logo and sound source,
 * then hands their pointers to one SplashScreen component, which runs the animation. Register ties
 * Build to the set's name, so the scene manager calls it when the set loads. The sound and
 * resource holders must exist before the rest, since Build later finds them by name. Much is made
 * invisible or switched off here and revealed by SplashScreen step by step.
 */
#include "menus/SplashScreenSet.h"

#include "ads/AdController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "menus/LaunchScreen.h"
#include "menus/MenuLook.h"
#include "menus/SplashScreen.h"
#include "play/PlayServices.h"
#include "play/layers/ConfettiController.h"
#include "play/layers/Layers.h"

namespace SplashScreenSet {

using namespace MenuLook;
using engine::GameObject;

// Returned switched off; SplashScreen::finish turns it on and plays the emitter. At 9 particles a
// second living 3 to 5 s, about 27 to 45 are alive at once when it has settled.
GameObject* MakeSunShines() {
  engine::Canvas* c = canvasRoot("Sun_Shines", kSunOrder);
  auto* at = centred("rays", c->gameObject(), {0, LaunchScreen::kLogoY}, {10, 10});
  auto* fx = at->gameObject()->addComponent<engine::ui::ParticleEmitter>();
  engine::ui::ParticleSettings& m = fx->main;
  m.looping = true;
  m.duration = 4.0f;
  m.rateOverTime = 9.0f;
  m.startLifetime = {3.0f, 5.0f};
  m.startSpeed = {70.0f, 190.0f};
  m.startSize = {40.0f, 90.0f};
  m.spread = 180.0f;
  m.emitBox = {520.0f, 520.0f};
  m.drag = 0.05f;
  m.fadeOutFraction = 0.6f;
  m.endSizeFactor = 0.3f;
  m.shape = engine::ui::ParticleShape::Star;
  m.colors = {engine::Color::rgb255(253, 211, 101, 220), engine::Color::rgb255(255, 243, 196, 200),
              engine::Color::rgb255(232, 164, 48, 180)};
  c->gameObject()->setActive(false);
  return c->gameObject();
}

void Build(engine::Scene&) {
  GameObject* camGo = GameObject::create("SplashCamera");
  camGo->addComponent<engine::Camera>()->backgroundColor = kNightDeep;

  // The sound and resource holders first, so the splash finds the trophy pictures.
  PlayServices::Ensure();
  engine::Canvas* canvas = canvasRoot("SplashScreen", kMainOrder);
  GameObject* root = canvas->gameObject();
  auto* splash = root->addComponent<SplashScreen>();

  auto* back = fill("Backdrop", root);
  panel(back->gameObject(), kNightDeep, 0)->raycastTarget = false;
  // SplashScreen::moveLogo fades this sky and its stars in to 1, uncovering them over the plain
  // backdrop.
  LaunchScreen::SkyParts mask = LaunchScreen::BuildSky("MaskBg", root, 0.0f);

  LaunchScreen::TitleParts title = LaunchScreen::BuildTitle(root, true);
  LaunchScreen::BarParts bar = LaunchScreen::BuildBar(root, true);

  GameObject* logo = LaunchScreen::BuildLogo("logo", root);
  auto* group = logo->addComponent<engine::CanvasGroup>();
  // Starts at 0 because SplashScreen::animateLogo fades the group up to 1.
  group->alpha = 0;

  auto* sound = root->addComponent<engine::SoundSource>();
  engine::AudioDevice& dev = engine::audio();

  // The advertising bridge, kept alive with the pacing service.
  GameObject* ads = GameObject::create("AdController");
  ads->addComponent<AdController>();

  splash->logo = logo;
  splash->logoGroup = group;
  splash->maskBg = mask.sky;
  splash->maskStars = mask.stars;
  splash->trophyImage = title.trophyImage;
  splash->trophyFrame = title.trophyFrame;
  splash->trophyText = title.trophyText;
  splash->coinText = bar.coinText;
  splash->splashSound = sound;
  splash->fadeLogoClip = dev.loadClip("sounds/splash_fade_logo");
  splash->moveClip = dev.loadClip("sounds/splash_move");
  splash->appearClip = dev.loadClip("sounds/splash_appear");
  splash->adController = ads;
  ConfettiController* confetti = ensureConfetti();
  splash->confettiController = confetti->gameObject();
  engine::GameObject* pieces[3] = {nullptr, nullptr, nullptr};
  // Bounded by both the array and the list: with two confetti entries, pieces[2] stays null and
  // SplashScreen::awake skips it.
  for (std::size_t i = 0; i < 3 && i < confetti->confetti.size(); ++i)
    pieces[i] = confetti->confetti[i]->gameObject();
  splash->confetti0 = pieces[0];
  splash->confetti1 = pieces[1];
  splash->confetti2 = pieces[2];
  // Looked up only after PlayServices::Ensure above. An object that is not found leaves a null,
  // which the keep-alive loop in SplashScreen::awake passes over.
  splash->soundController = GameObject::findInLoadedScenes("SoundController", true);
  splash->resourceController = GameObject::findInLoadedScenes("ResourceController", true);
  splash->sunShines = MakeSunShines();
}

void Register(engine::SceneManager& scenes) {
  // The check makes a repeated call harmless. The launch set is registered here too, so that
  // SplashScreen::start finds a builder for kNextSet and can begin its background load.
  if (!scenes.hasBuilder(SplashScreen::kSetName))
    scenes.registerScene(SplashScreen::kSetName, [](engine::Scene& s) { Build(s); });
  LaunchScreen::Register(scenes);
}

}  // namespace SplashScreenSet
