#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
class ShapeRenderer;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace app {

// What the program shows over every screen: the system notice (toast), the
// house advertisement banner and the full-screen advertisement cards, made of
// widgets on a canvas drawn above all others. While a card is up its canvas
// takes all input (the program keeps the frame's input from the screens
// beneath and hands it to the widgets here), so nothing beneath reacts.
//
// Objects (kept alive across screen sets): "SystemOverlay" (the canvas) with
// children "SystemNotice" (active while a notice shows), "BannerAd" (while
// the banner shows) and "HouseAdCanvas" (while a card shows) holding
// "closeButton" (interstitial, works after its countdown) and "skipButton"
// (rewarded).
class Overlay : public engine::Component {
 public:
  static Overlay* build();

  void awake() override;
  // The input of a frame while a card is up: it goes to the card's buttons
  // through the widgets' own pointer handling.
  void handleInput(const engine::Input& input, float dt);
  // Brings the objects' active flags, places and texts up to date for an
  // output of width x height pixels; called before each frame is drawn.
  void layout(engine::Renderer& renderer, int width, int height, float dpi);

  // Height of the banner strip in pixels for a screen of `dpi`: 41 device-independent pixels.
  static float bannerPixels(float dpi) { return 41.0f * dpi / 160.0f; }

 private:
  // The parts' widgets, made once in awake.
  struct Banner {
    engine::GameObject* go = nullptr;
    engine::ShapeRenderer* shapes = nullptr;  // the gradient and the round mark
    engine::ui::Label* text = nullptr;
  };
  struct Card {
    engine::GameObject* go = nullptr;
    engine::ui::Image* backdrop = nullptr;
    engine::ui::Image* panel = nullptr;
    engine::ShapeRenderer* picture = nullptr;
    engine::ui::Label* headline = nullptr;
    engine::ui::Label* brand = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ShapeRenderer* closeMark = nullptr;
    engine::ui::Label* closeText = nullptr;
    engine::ui::Button* skip = nullptr;
    engine::ui::Image* skipPill = nullptr;
    engine::ui::Label* skipText = nullptr;
    engine::ui::Label* rewardText = nullptr;
    engine::ui::Image* barBack = nullptr;
    engine::ui::Image* barFill = nullptr;
  };
  struct Notice {
    engine::GameObject* go = nullptr;
    engine::ui::Image* box = nullptr;
    std::vector<engine::ui::Label*> lines;  // made as long notices need them
  };

  void layoutBanner(engine::Renderer& r, int w, int h, float dpi);
  void layoutCard(engine::Renderer& r, int w, int h);
  void layoutNotice(engine::Renderer& r, int w, int h);

  int height_ = 0;  // of the output last laid out, in pixels
  Banner banner_;
  Card card_;
  Notice notice_;
};

}  // namespace app
