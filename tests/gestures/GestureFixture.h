#pragma once
// The game screen on a 1080 x 2340 screen with made-up fingers and mouse:
// what the camera gestures see on a phone and on a desktop.
#include "../play/PlayFixture.h"
#include "engine/input/SyntheticTouches.h"
#include "engine/ui/Button.h"
#include "play/gestures/GestureController.h"

namespace gesturetest {

struct GestureFixture : playtest::PlayFixture {
  engine::SyntheticTouches fingers;

  void SetUp() override {
    PlayFixture::SetUp();
    eng.setInputHook([this](engine::Input& in) {
      if (!input.empty()) {
        input.front()(in);
        input.pop_front();
      }
      fingers.feedNextFrame(in);
    });
  }

  // Level 10 of the rectangular kind, ready for swipes.
  void openLevel(MazeKind kind = MazeKind::Grid, int idx = 9) {
    ASSERT_GT(start(kind, idx), 0);
    frames(3);
    ASSERT_NE(gestures(), nullptr);
    ASSERT_GT(gestures()->defaultCameraSize(), 0.0f);
  }

  GestureController* gestures() { return gc() ? gc()->gestureController : nullptr; }
  engine::Camera& cam() { return *gc()->mainCamera; }
  engine::Vec2 camAt() { return cam().transform().position().xy(); }
  float size() { return cam().orthographicSize; }
  float def() { return gestures()->defaultCameraSize(); }
  // The centre of the fitted view.
  engine::Vec2 home() { return gc()->cameraDirector.home().centre; }
  bool minimapOn() { return gc()->minimapCamera->gameObject()->activeInHierarchy(); }
  bool swipesOn() { return player()->getComponent<SwipeManager>()->isActiveAndEnabled(); }

  // Plays the made-up movements to their last frame (fingers lifted).
  void play() {
    for (int i = 0; i < 2000 && fingers.busy(); ++i) loop.step();
  }
  void pinch(float factor, engine::Vec2 at = {540, 1170}) {
    fingers.pinch(at.x, at.y, factor);
    play();
  }
  void pan(float dx, float dy, engine::Vec2 at = {540, 1170}) {
    fingers.pan(at.x, at.y, dx, dy);
    play();
  }
  // Pinches in until the camera is below `part` of the fitted size.
  void zoomInBelow(float part) {
    for (int i = 0; i < 20 && size() >= part * def(); ++i) pinch(1.6f);
  }
  // World units per screen pixel of the main camera now.
  float unitsPerPixel() { return 2 * size() / 2340.0f; }
};

}  // namespace gesturetest
