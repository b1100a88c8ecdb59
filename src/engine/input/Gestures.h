#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/input/GestureRecognizer.h"

namespace engine {

class GameObject;
class Input;

// The gesture facility: the recognisers that run, which of them may run at
// the same time, and which fingers they may use. Fingers that land on an
// interface element are captured by it (the board does not see them) unless
// the game's capture rule says otherwise.
//
//   Gestures::instance().add(&pan);
//   Gestures::instance().allowSimultaneous(&pan, &pinch);
//   Gestures::instance().captureRule = [](GameObject& e) -> std::optional<bool> { ... };
//
// The widget layer's event system runs process() once per frame, after it has
// handed the frame's pointers to the widgets.
class Gestures {
 public:
  static Gestures& instance();

  // Registered recognisers are not owned; remove them before they die.
  void add(GestureRecognizer* r);
  void remove(GestureRecognizer* r);
  bool contains(const GestureRecognizer* r) const;
  // By default a running gesture holds the fingers alone; these two may share.
  void allowSimultaneous(GestureRecognizer* a, GestureRecognizer* b);

  // The top-most interface element under a pixel that takes pointers, or
  // nullptr; set by the widget layer.
  std::function<GameObject*(Vec2 pixel)> elementUnderPointer;
  // The game's say for an element under a landing finger: true = captured,
  // false = passes to the gestures, nullopt = default (captured).
  std::function<std::optional<bool>(GameObject& element)> captureRule;
  // Whether a finger landing at this pixel is captured (the query behind the
  // rule; also used by the event system for the mouse).
  bool capturesAt(Vec2 pixel) const;

  // A desktop without a touch screen: a right-button drag pans (as two
  // fingers) and the wheel pinches (each notch 10 %).
  bool mouseStandIns = true;
  float wheelNotchScale = 1.1f;

  // One frame.
  void process(const Input& input);
  // Forgets fingers and ends running gestures (e.g. going to the background).
  void reset();
  // Drops every recogniser and rule (tests).
  void clear();

  // The fingers handed to recognisers in the last frame (after capture).
  const std::vector<GestureTouch>& freeTouches() const { return free_; }

 private:
  bool shares(const GestureRecognizer* a, const GestureRecognizer* b) const;
  void mouseFingers(const Input& in, std::vector<GestureTouch>& out);

  std::vector<GestureRecognizer*> recognizers_;
  std::vector<std::pair<const GestureRecognizer*, const GestureRecognizer*>> shared_;
  std::set<int> captured_;
  std::vector<GestureTouch> free_;
  // Mouse stand-ins.
  bool rightDragging_ = false;
  bool rightCaptured_ = false;
  float wheelSpread_ = 0;
  Vec2 wheelCentre_;
  int wheelIdle_ = 0;
};

}  // namespace engine
