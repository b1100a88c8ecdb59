#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer (a finger, or the mouse's left button) as the widgets see it.
// Positions are window pixels, y up.
struct PointerEvent {
  static constexpr int kMouse = -100;

  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  // Movement since the last event of this pointer.
  Vec2 delta;
  // Seconds since the last frame.
  float deltaTime = 0;
  // Wheel movement (scroll events only).
  Vec2 scrollDelta;
  // Still a click when released: no drag took the pointer over.
  bool eligibleForClick = true;
  // The object first hit when the pointer went down.
  GameObject* pressTarget = nullptr;
};

// Something the event system can hit: it says whether a window pixel lies on
// it. Images, labels and buttons are hit targets.
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  bool raycastTarget = true;
  virtual bool hitTest(Vec2 pixel) const = 0;
  // The same question in the object's own frame, with its rectangle, asked
  // by the event system's walk once the point is known to lie inside it.
  virtual bool hitLocal(Vec2 local, const Rect& rect) const { return rect.contains(local); }
};

// Something that reacts to pointers. The event system hands a press to the
// nearest handler at or above the hit object; a drag to the nearest one at or
// above it that takes drags (a scroll view around a button, say).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool takesPress() const { return false; }
  virtual bool takesDrag() const { return false; }
  virtual bool takesScroll() const { return false; }
  // Asked when a press starts to travel: whether it takes a drag going this
  // way (pixels since the press). Refusing passes it to a handler further up.
  virtual bool acceptsDrag(Vec2 way) const { return true; }
  virtual void onPointerDown(PointerEvent&) {}
  virtual void onPointerUp(PointerEvent&) {}
  virtual void onPointerClick(PointerEvent&) {}
  // The pointer left or came back over the pressed handler.
  virtual void onPointerExit(PointerEvent&) {}
  virtual void onPointerEnter(PointerEvent&) {}
  virtual void onBeginDrag(PointerEvent&) {}
  virtual void onDrag(PointerEvent&) {}
  virtual void onEndDrag(PointerEvent&) {}
  virtual void onScroll(PointerEvent&) {}
  // The mouse rests over it (true) or left it (false); fingers do not hover.
  virtual void onHover(bool) {}
};

}  // namespace engine::ui
