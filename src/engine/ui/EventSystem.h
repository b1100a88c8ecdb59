#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Input;
}

namespace engine::ui {

// Hands the frame's pointers to the widgets: each finger (and the mouse's
// left button) presses the top-most hit target under it, moving it far
// enough turns the press into a drag of the nearest scroll or paged view, and
// lifting it clicks a button when it is released over that button. The wheel
// scrolls the scroll view under the mouse. Then it runs the gesture
// recognisers with the fingers no widget captured.
//
// One lives in every game; widgets make it on first use (a kept-alive object
// named "EventSystem"), so nothing has to set it up.
class EventSystem : public Component {
 public:
  // The running event system, made (and kept alive) when missing. Needs an engine.
  static EventSystem* ensure();
  static EventSystem* current();

  // Pixels a pointer travels before a press becomes a drag: at least this,
  // and at least 1.5 mm on the screen (dense phone screens need more pixels).
  float dragThreshold = 12.0f;
  float dragThresholdPixels() const;
  // Set false to ignore every pointer (e.g. while a full-screen fade runs).
  bool acceptInput = true;

  // The top-most hit target under a pixel, or nullptr.
  GameObject* raycast(Vec2 pixel) const;
  // Whether any widget that takes pointers lies under the pixel.
  bool isPointerOverWidget(Vec2 pixel) const { return raycast(pixel) != nullptr; }
  // Whether the pointer with this id is pressing or dragging a widget now.
  bool isPointerBusy(int pointerId) const { return pointers_.count(pointerId) != 0; }

  // One frame with this input (the component's update does this with the engine's).
  void process(const Input& in, float dt);

  void awake() override;
  void update(float dt) override;
  void onDestroy() override;
  // Going to the background lets go of every pointer and gesture.
  void onApplicationPause(bool paused) override;
  // Lets go of every pointer: pressed buttons release without a click, drags end.
  void cancelAll();

 private:
  struct Pointer {
    PointerEvent ev;
    ObjectRef<GameObject> pressObject;  // handler that took the press
    ObjectRef<GameObject> dragObject;   // handler that took the drag
    ObjectRef<GameObject> hitObject;    // what the pointer landed on
    bool dragRefused = false;           // no handler wanted this drag
    bool dragging = false;
    bool over = true;
  };
  void down(int id, Vec2 pos, float dt);
  void move(int id, Vec2 pos, float dt);
  void up(int id, Vec2 pos, float dt, bool cancelled);

  void hover(Vec2 mouse);

  std::map<int, Pointer> pointers_;
  ObjectRef<GameObject> hovered_;
  Vec2 lastMouse_{-1, -1};
  mutable std::uint64_t cacheFrame_ = ~0ull;
  mutable Vec2 cachePixel_;
  mutable ObjectRef<GameObject> cacheHit_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace engine::ui
