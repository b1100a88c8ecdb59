/*
 * Folds touch, mouse and key changes into state that is read for one frame. Touch, button and key
 * feeds update what is held and record the change beside it, so a press and release within one
 * frame both stay visible. beginFrame() wipes those records, so whatever is fed before it loses
 * its edges.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
  // Finished touches stay listed until here, which gives readers one frame to see the end.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.began = false;
  }
  touchEvents_.clear();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keyDown_.fill(false);
  keyUp_.fill(false);
  wheel_ = {};
}

// Held keys and touches vanish without up edges or Canceled events; the mouse position is kept.
void Input::reset() {
  touches_.clear();
  touchEvents_.clear();
  mouseHeld_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keyHeld_.fill(false);
  keyDown_.fill(false);
  keyUp_.fill(false);
  wheel_ = {};
}

// Skips finished touches because an id may be reused within a frame while its old entry is still
// listed.
Touch* Input::findTouchMutable(int id) {
  for (Touch& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

const Touch* Input::findTouch(int id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::feedTouchBegin(int id, Vec2 pos) {
  if (Touch* old = findTouchMutable(id)) {  // a lost end: finish the old one first
    old->phase = TouchPhase::Canceled;
    touchEvents_.push_back({id, TouchPhase::Canceled, old->position});
  }
  Touch t;
  t.id = id;
  t.phase = TouchPhase::Began;
  t.position = pos;
  t.startPosition = pos;
  t.began = true;
  touches_.push_back(t);
  touchEvents_.push_back({id, TouchPhase::Began, pos});
}

void Input::feedTouchMove(int id, Vec2 pos) {
  Touch* t = findTouchMutable(id);
  if (!t) return;
  // Adds up across several moves in a frame: 10 to 14 to 20 gives 4 + 6 = 10.
  t->deltaPosition += pos - t->position;
  t->position = pos;
  // A finger that lands and moves in one frame stays Began, so its landing is not hidden.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  touchEvents_.push_back({id, TouchPhase::Moved, pos});
}

void Input::feedTouchEnd(int id, Vec2 pos) {
  Touch* t = findTouchMutable(id);
  if (!t) return;
  t->deltaPosition += pos - t->position;
  t->position = pos;
  t->phase = TouchPhase::Ended;
  touchEvents_.push_back({id, TouchPhase::Ended, pos});
}

void Input::feedTouchCancel(int id) {
  Touch* t = findTouchMutable(id);
  if (!t) return;
  t->phase = TouchPhase::Canceled;
  touchEvents_.push_back({id, TouchPhase::Canceled, t->position});
}

void Input::feedMouseMove(Vec2 pos) {
  mousePosition_ = pos;
}

void Input::feedMouseButton(MouseButton b, bool down) {
  const std::size_t i = idx(b);
  if (i >= mouseHeld_.size()) return;
  // Only a change of state makes an edge, so a repeated down is ignored.
  if (down && !mouseHeld_[i]) mouseDown_[i] = true;
  if (!down && mouseHeld_[i]) mouseUp_[i] = true;
  mouseHeld_[i] = down;
}

void Input::feedWheel(Vec2 delta) {
  wheel_ += delta;
}

void Input::feedKey(Key k, bool down) {
  const std::size_t i = kidx(k);
  if (i >= kKeys) return;
  if (down && !keyHeld_[i]) keyDown_[i] = true;
  if (!down && keyHeld_[i]) keyUp_[i] = true;
  keyHeld_[i] = down;
}

bool Input::anyKeyDown() const {
  return std::any_of(keyDown_.begin(), keyDown_.end(), [](bool b) { return b; });
}

}  // namespace engine
