#pragma once
// The input state of one frame: touches, mouse, wheel and keys.
//
// Back ends (SDL) and tests feed it between frames with the feed* calls; the
// engine calls beginFrame() at the start of every frame, before the input
// hook, which drops ended touches, clears the per-frame edges (pressed /
// released this frame, wheel) and turns Began/Moved touches into Stationary.
// Positions are pixels with y growing upwards (0 at the bottom edge).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// Movement since the previous frame.
  Vec2 deltaPosition;
  /// Where it went down.
  Vec2 startPosition;
  /// Began this frame (stays true even if it also ended this frame).
  bool began = false;
};

/// A touch change in the order it arrived within the frame.
struct TouchEvent {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class Key {
  Unknown = 0,
  Up,
  Down,
  Left,
  Right,
  Back,  // the platform's back key (Escape / Android back / AC Back)
  Enter,
  Space,
  Tab,
  Backspace,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

class Input {
 public:
  // ---- frame ----
  void beginFrame();
  /// Forget everything (touches, held keys and buttons), e.g. on losing focus.
  void reset();

  // ---- feeding ----
  void feedTouchBegin(int id, Vec2 pos);
  void feedTouchMove(int id, Vec2 pos);
  void feedTouchEnd(int id, Vec2 pos);
  void feedTouchCancel(int id);
  void feedMouseMove(Vec2 pos);
  void feedMouseButton(MouseButton b, bool down);
  void feedWheel(Vec2 delta);
  void feedKey(Key k, bool down);

  // ---- queries ----
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  /// The touch with this id, or nullptr.
  const Touch* findTouch(int id) const;
  const std::vector<TouchEvent>& touchEvents() const { return touchEvents_; }

  Vec2 mousePosition() const { return mousePosition_; }
  bool mouseButton(MouseButton b) const { return mouseHeld_[idx(b)]; }
  bool mouseButtonDown(MouseButton b) const { return mouseDown_[idx(b)]; }
  bool mouseButtonUp(MouseButton b) const { return mouseUp_[idx(b)]; }
  /// Wheel movement this frame (y > 0: away from the user).
  Vec2 wheelDelta() const { return wheel_; }

  bool key(Key k) const { return keyHeld_[kidx(k)]; }
  bool keyDown(Key k) const { return keyDown_[kidx(k)]; }
  bool keyUp(Key k) const { return keyUp_[kidx(k)]; }
  bool anyKeyDown() const;

 private:
  static std::size_t idx(MouseButton b) { return static_cast<std::size_t>(b); }
  static std::size_t kidx(Key k) { return static_cast<std::size_t>(k); }
  Touch* findTouchMutable(int id);

  std::vector<Touch> touches_;
  std::vector<TouchEvent> touchEvents_;
  Vec2 mousePosition_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vec2 wheel_;
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
};

}  // namespace engine
