/*
 * Plays scripted finger gestures by queueing one batch of events per frame. Every gesture is
 * worked out in full when it is requested and appended to the queue, so gestures run one after
 * another. feedNextFrame() takes one batch from the front and passes it to Input as ordinary
 * touches.
 */
#include "engine/input/SyntheticTouches.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

int SyntheticTouches::nextId() {
  // Ids repeat after 4096 fingers, which keeps them in a fixed range above kFirstId.
  return kFirstId + (idCounter_++ % 4096);
}

// Fingers i = 0..n-1 go from start[i] to end[i] in straight lines: they land
// on the first frame, move on each following frame and lift on the frame
// after the last move.
void SyntheticTouches::addPath(const std::vector<std::vector<float>>& start,
                               const std::vector<std::vector<float>>& end, float seconds) {
  const std::size_t n = start.size();
  std::vector<int> ids;
  // Each finger keeps one id along the whole path, since Input matches moves and ends by id.
  for (std::size_t i = 0; i < n; ++i) ids.push_back(nextId());
  // 0.3 s at 1/60 s gives 18 moves, 20 frames with landing and lift; a zero duration still gets
  // one move.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameTime)));
  Frame down;
  for (std::size_t i = 0; i < n; ++i)
    down.events.push_back({FingerEvent::Kind::Down, ids[i], start[i][0], start[i][1]});
  queue_.push_back(down);
  for (int s = 1; s <= steps; ++s) {
    // The last step has t = 1, so the fingers reach the end before they lift there.
    const float t = static_cast<float>(s) / steps;
    Frame f;
    for (std::size_t i = 0; i < n; ++i) {
      f.events.push_back({FingerEvent::Kind::Move, ids[i],
                          start[i][0] + (end[i][0] - start[i][0]) * t,
                          start[i][1] + (end[i][1] - start[i][1]) * t});
    }
    queue_.push_back(f);
  }
  Frame up;
  for (std::size_t i = 0; i < n; ++i)
    up.events.push_back({FingerEvent::Kind::Up, ids[i], end[i][0], end[i][1]});
  queue_.push_back(up);
}

void SyntheticTouches::tap(float x, float y) {
  const int id = nextId();
  queue_.push_back({{{FingerEvent::Kind::Down, id, x, y}}});
  queue_.push_back({{{FingerEvent::Kind::Up, id, x, y}}});
}

void SyntheticTouches::drag(float x0, float y0, float x1, float y1, float seconds) {
  addPath({{x0, y0}}, {{x1, y1}}, seconds);
}

void SyntheticTouches::pinch(float cx, float cy, float factor, float seconds, float spread) {
  // Half the spread lies on each side of the centre: 300 with factor 2 goes from 150 to 300 per
  // side.
  const float h0 = spread / 2, h1 = spread * factor / 2;
  addPath({{cx - h0, cy}, {cx + h0, cy}}, {{cx - h1, cy}, {cx + h1, cy}}, seconds);
}

void SyntheticTouches::pan(float cx, float cy, float dx, float dy, float seconds, float spread) {
  const float h = spread / 2;
  addPath({{cx - h, cy}, {cx + h, cy}}, {{cx - h + dx, cy + dy}, {cx + h + dx, cy + dy}}, seconds);
}

std::vector<FingerEvent> SyntheticTouches::nextFrame() {
  if (queue_.empty()) return {};
  // The events are moved out first because pop_front() destroys the frame holding them.
  std::vector<FingerEvent> e = std::move(queue_.front().events);
  queue_.pop_front();
  return e;
}

}  // namespace engine

namespace engine {

void SyntheticTouches::feedNextFrame(Input& in) {
  for (const FingerEvent& f : nextFrame()) {
    switch (f.kind) {
      case FingerEvent::Kind::Down:
        in.feedTouchBegin(f.id, {f.x, f.y});
        break;
      case FingerEvent::Kind::Move:
        in.feedTouchMove(f.id, {f.x, f.y});
        break;
      case FingerEvent::Kind::Up:
        in.feedTouchEnd(f.id, {f.x, f.y});
        break;
    }
  }
}

}  // namespace engine
