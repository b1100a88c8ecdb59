#pragma once
// The page's events to the frame's input: fingers (several at once, by the
// browser's ids), the mouse (buttons, wheel), keys (arrows; Escape and the
// browser's back key as the back key), the browser's back button and gesture
// (through BackHistory), focus and the page being hidden or shown (the app's
// pause and resume notices). Positions are the frame's pixels with y up, as
// on the desktop.
//
// Events arrive between frames and wait in a queue until pump(), so a tap
// that lands and lifts between two frames is still seen. Made-up input for
// scripts (SyntheticInput) plays through the same feeding, one frame at a
// time.
#include <string>
#include <vector>

#include "engine/input/FingerIds.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticInput.h"
#include "engine/web/BackHistory.h"
#include "engine/web/PagePixels.h"

namespace engine::web {

class WebInput : public SyntheticInput {
 public:
  // Listens to the canvas found by `canvasSelector` ("#canvas") and the page.
  explicit WebInput(std::string canvasSelector);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Feeds what arrived since the last frame, then the next frame of made-up input.
  void pump(Input& input);

  PagePixels& pixels() { return pixels_; }

  // The game has ended: the browser's back leaves the page again.
  void ended();

  // ---- from the page's event handlers ----
  enum class Event { Down, Move, Up, Cancel };
  void touch(Event e, long identifier, double cssX, double cssY);
  void mouseMove(double cssX, double cssY);
  void mouseButton(int button, bool down, double cssX, double cssY);
  void wheel(double dx, double dy);
  void key(Key k, bool down);
  void focus(bool gained);
  void visibility(bool hidden);
  void popState(bool toGuard);

 private:
  struct Queued {
    enum class Type { Touch, MouseMove, MouseButton, Wheel, Key, Reset } type = Type::Reset;
    Event event = Event::Down;
    int id = 0;
    Vec2 at;
    int button = 0;
    bool down = false;
    Key key = Key::Unknown;
  };
  void run(const std::vector<BackHistory::Step>& steps);
  void release();

  std::string canvas_;
  PagePixels pixels_;
  BackHistory history_;
  std::vector<Queued> queue_;
  FingerIds<long> fingers_;  // by the browser's touch identifiers
};

}  // namespace engine::web
