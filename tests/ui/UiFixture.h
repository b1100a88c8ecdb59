#pragma once
// A small interface on a 1080 x 2340 screen (canvas 1440 x 3120 units,
// 0.75 pixels per unit) with fingers that land, move and lift frame by frame.

#include <deque>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticTouches.h"

namespace uitest {

using namespace engine;

constexpr float kPx = 0.75f;  // pixels per canvas unit

struct UiFixture {
  Engine eng;
  FrameLoop loop{eng};
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  SyntheticTouches fingers;
  // Raw feeding for the frames to come: one function per frame.
  std::deque<std::function<void(Input&)>> script;

  UiFixture() {
    Gestures::instance().clear();
    eng.screen().width = 1080;
    eng.screen().height = 2340;
    root = GameObject::create("Canvas");
    canvas = root->addComponent<Canvas>();
    root->addComponent<RectTransform>();
    eng.setInputHook([this](Input& in) {
      if (!script.empty()) {
        script.front()(in);
        script.pop_front();
      }
      fingers.feedNextFrame(in);
    });
  }
  ~UiFixture() { Gestures::instance().clear(); }

  // A box centred at canvas point `centre` (units from the lower left).
  RectTransform* box(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::create(name, parent ? parent : root);
    auto* rt = go->getComponent<RectTransform>();
    if (!rt) rt = go->addComponent<RectTransform>();
    rt->setAnchors({0, 0});
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return rt;
  }

  static Vec2 px(Vec2 canvasPoint) { return canvasPoint * kPx; }

  // Plays the queued fingers and frames to the end, plus a settling frame.
  void run() {
    while (fingers.busy() || !script.empty()) loop.step();
    loop.step();
  }
  void tap(Vec2 canvasPoint) {
    fingers.tap(px(canvasPoint).x, px(canvasPoint).y);
    run();
  }
  // One finger down at a, moved to b over `frames` frames, held `hold`
  // frames, then lifted.
  void drag(Vec2 a, Vec2 b, int frames, int hold = 0, int id = 1) {
    const Vec2 pa = px(a), pb = px(b);
    script.push_back([=](Input& in) { in.feedTouchBegin(id, pa); });
    for (int i = 1; i <= frames; ++i) {
      const Vec2 p = lerp(pa, pb, static_cast<float>(i) / frames);
      script.push_back([=](Input& in) { in.feedTouchMove(id, p); });
    }
    for (int i = 0; i < hold; ++i) script.push_back([](Input&) {});
    script.push_back([=](Input& in) { in.feedTouchEnd(id, pb); });
    run();
  }
};

}  // namespace uitest
