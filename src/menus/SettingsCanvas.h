#pragma once
// The settings screen: a panel that slides in from the right over a dimmed
// backdrop, on top of whatever screen is showing. Sound and music toggles,
// three trail colours, three step sounds, three characters and, on the game
// screen only, a how-to-play button. Every change is written to the save at
// once and announced with a SettingsEvent so a running level follows it;
// while the panel is up a running level is paused (ShowSettings ..
// DismissSettings).
//
// The launch screen makes it once (Build on a root object with a Canvas),
// keeps it alive across screen sets and publishes it as
// GameHelper::settingsCanvas. Closed, its object is off and its canvas is
// not drawn.
//
// Object names for scripts: "SettingsCanvas" (the root), "panel",
// "dimmedAreaButton", "settingsButton" (closes), "soundButton",
// "bgmButton", "lineColorButton0..2", "lineColorCheckmark",
// "effectSoundButton0..2", "characterButton0..2", "characterCheckmark",
// "howToPlayButton".
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "menus/MenuScreens.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class SoundSource;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
class RichButton;

class SettingsCanvas : public engine::Component, public ISettingsScreen {
 public:
  enum class State { Closed, Opening, Open, Closing };

  // ---- configured by Build ----
  engine::RectTransform* panel = nullptr;
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Button* dimmedAreaButton = nullptr;
  RichButton* soundButton = nullptr;
  RichButton* bgmButton = nullptr;
  engine::RectTransform* lineColorCheckmark = nullptr;
  RichButton* lineColorButton0 = nullptr;
  RichButton* lineColorButton1 = nullptr;
  RichButton* lineColorButton2 = nullptr;
  RichButton* effectSoundButton0 = nullptr;
  RichButton* effectSoundButton1 = nullptr;
  RichButton* effectSoundButton2 = nullptr;
  RichButton* selectedEffectSoundButton = nullptr;
  engine::RectTransform* characterCheckmark = nullptr;
  RichButton* characterButton0 = nullptr;
  RichButton* characterButton1 = nullptr;
  RichButton* characterButton2 = nullptr;
  engine::ui::Button* howToPlayButton = nullptr;
  // Plays the chosen step sound as a preview (may be absent).
  engine::SoundSource* previewSound = nullptr;

  std::int32_t targetX = 100;  // the panel's horizontal position when open
  std::int32_t initX = 1300;   // ... when closed; computed when created
  float duration = 0.5f;       // slide time

  // Fills `root` (which may already carry its Canvas) with the screen and
  // returns the controller. The root ends switched off.
  static SettingsCanvas* Build(engine::GameObject& root);
  // The closed panel's horizontal position on a screen of height ÷ width r:
  // 1500 at 1.6, 1300 at 2.1666667, linear in between and beyond.
  static std::int32_t InitXFor(float ratio);

  // Opens the panel: raises ShowSettings at once, slides in 0.01 s later.
  void Show() override;
  // Closes it: raises DismissSettings at once, fades the backdrop (0.25 s)
  // and stops drawing, while the panel slides out.
  void Dismiss();
  // The back key: Dismiss when open or opening (true), else nothing (false).
  bool CloseOnBackKey() override;
  // Every toggle and marker from the save data (each opening).
  void InitUI();
  void OnToggleLineColor(RichButton* button, int idx);
  void OnToggleEffectSound(RichButton* button, int idx);
  void OnToggleCharacter(RichButton* button, int idx);

  engine::Color lineColorButtonColor(int index) const override;
  void SetCamera(engine::Camera* camera) override;

  // The camera of the screen the panel goes over (the game's front camera
  // during a level, the menus' camera otherwise).
  engine::Camera* camera() const { return camera_; }
  State state() const { return state_; }
  // The backdrop's opacity now.
  float backdropAlpha() const;

  void awake() override;
  void onDestroy() override;

 private:
  RichButton* lineColorButton(int idx) const;
  RichButton* effectSoundButton(int idx) const;
  RichButton* characterButton(int idx) const;
  engine::Canvas* canvas() const;
  void setDrawn(bool on);
  void fitPanel();
  void bind();
  void Opened();

  State state_ = State::Closed;
  engine::Tween fade_, slide_;
  engine::Timer openTimer_;
  engine::Camera* camera_ = nullptr;
};
