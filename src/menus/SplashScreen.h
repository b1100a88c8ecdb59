#pragma once
// The first screen set: start-up settings, the logo animation, the loading
// of the launch set in the background, and the long-lived objects (sound and
// resource holders, the advertising bridge, confetti, sun shines) that
// survive every later change of screen set.
//
// The sequence: 0.1 s after it starts, the logo fades in (0.75 s, in-quad)
// while it grows to 2.5 times its size (0.75 s, out-cubic); then the mask
// fades in (0.35 s, out-cubic) while the logo rises to 730 (out-expo); then
// the "Splash…" look-alikes of the launch screen appear (0.9 s, out-quad);
// then the launch set takes over, the music starts and the sun shines.
// The three splash sounds follow the music setting. Where the game's files
// are still arriving (a web page loads the levels, the music and most
// pictures while the splash plays), the splash stays at its last picture
// until they are all there, and only then hands over.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class CanvasGroup;
class GameObject;
class SoundSource;
struct SceneLoad;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class SplashScreen : public engine::Component {
 public:
  // The screen-set name of the splash and of the set it hands over to.
  static constexpr const char* kSetName = "Splash";
  static constexpr const char* kNextSet = "Launch";
  // The sequence's fixed time: from start to the launch set's activation.
  static constexpr float kStartDelay = 0.1f;
  static float SequenceLength();

  engine::GameObject* resourceController = nullptr;
  engine::GameObject* logo = nullptr;
  engine::ui::Image* maskBg = nullptr;
  engine::CanvasGroup* maskStars = nullptr;  // fades in with maskBg
  engine::ui::Image* trophyImage = nullptr;
  engine::ui::Image* trophyFrame = nullptr;  // shown only while there is no trophy
  engine::ui::Label* trophyText = nullptr;
  // The look-alike of the bar's coin count.
  engine::ui::Label* coinText = nullptr;
  engine::SoundSource* splashSound = nullptr;
  engine::AudioClipPtr fadeLogoClip;
  engine::AudioClipPtr moveClip;
  engine::AudioClipPtr appearClip;
  engine::GameObject* adController = nullptr;
  engine::GameObject* soundController = nullptr;
  engine::GameObject* sunShines = nullptr;
  engine::GameObject* confetti0 = nullptr;
  engine::GameObject* confetti1 = nullptr;
  engine::GameObject* confetti2 = nullptr;
  engine::GameObject* confettiController = nullptr;
  std::shared_ptr<engine::SceneLoad> _launchOp;
  float duration = 0.75f;
  float moveDuration = 0.35f;
  float uiAppearDuration = 0.9f;
  engine::Ease ease = engine::Ease::OutCubic;
  engine::Ease fadeEase = engine::Ease::InQuad;
  engine::Ease moveEase = engine::Ease::OutExpo;
  engine::Ease uiAppearEase = engine::Ease::OutQuad;

  // The logo's opacity is its group's alpha.
  engine::CanvasGroup* logoGroup = nullptr;

  void UpdateTrophyLabel();

  // Where the sequence is (tests and the start-up benchmark).
  enum class Step { Waiting, Logo, Move, Appear, WaitingForFiles, Done };
  Step step() const { return step_; }

  void awake() override;
  void start() override;
  void update(float dt) override;

 private:
  void animateLogo();
  void moveLogo();
  void appearUi();
  void finish();
  void playSound(const engine::AudioClipPtr& clip, float pitch);

  Step step_ = Step::Waiting;
  int logoParts_ = 0;
};
