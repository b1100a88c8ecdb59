#pragma once
#include "app/ScreenBox.h"
#include "engine/Component.h"
#include "engine/gfx/DrawBatcher.h"
#include "engine/input/Input.h"

namespace app {

// What the program draws over every screen: the system notice (toast), the
// house advertisement banner and the full-screen advertisement cards. While a
// card is up it takes all input, so nothing beneath reacts.
//
// Objects (kept alive across screen sets): "SystemOverlay" with children
// "SystemNotice" (active while a notice shows), "BannerAd" (while the banner
// shows) and "HouseAdCanvas" (while a card shows) holding "closeButton"
// (interstitial, works after its countdown) and "skipButton" (rewarded).
class Overlay : public engine::Component {
 public:
  static Overlay* build();

  void awake() override;
  // The input of a frame while a card is up (the program keeps it from the
  // screens beneath): the card's buttons react to it.
  void handleInput(engine::Input& input, int height);
  // Brings the objects' active flags and rectangles up to date and draws.
  void draw(engine::DrawBatcher& batch, int width, int height, float dpi);

  // Height of the banner strip in pixels for a screen of `dpi`: 41 device-independent pixels.
  static float bannerPixels(float dpi) { return 41.0f * dpi / 160.0f; }

 private:
  void layout(int width, int height, float dpi);
  void drawCard(engine::DrawBatcher& b, int w, int h);
  void drawNotice(engine::DrawBatcher& b, int w, int h);
  void drawBanner(engine::DrawBatcher& b, int w, int h);

  engine::GameObject* notice_ = nullptr;
  engine::GameObject* banner_ = nullptr;
  engine::GameObject* card_ = nullptr;
  ScreenBox* close_ = nullptr;
  ScreenBox* skip_ = nullptr;
  bool pressedClose_ = false;
  bool pressedSkip_ = false;
};

}  // namespace app
