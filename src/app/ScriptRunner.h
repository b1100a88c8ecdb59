#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/Math.h"
#include "engine/input/Input.h"

namespace app {

// What the script runner asks of the program. Positions are input pixels
// (the renderer's pixels, y up).
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The centre of an active, drawn object with this name or slash path.
  virtual std::optional<engine::Vec2> findDrawn(const std::string& nameOrPath) = 0;
  virtual engine::Vec2 screenCentre() = 0;

  virtual void tap(engine::Vec2 at) = 0;
  virtual void drag(engine::Vec2 from, engine::Vec2 to, float seconds) = 0;
  virtual void pinch(engine::Vec2 centre, float factor, float seconds) = 0;
  virtual void pan(engine::Vec2 centre, engine::Vec2 delta, float seconds) = 0;
  virtual void key(engine::Key key) = 0;
  // Made-up input is still being played.
  virtual bool injecting() = 0;

  virtual void setBackground(bool background) = 0;
  // Saves the next drawn frame to `path`; screenshotDone() then tells how it went.
  virtual void requestScreenshot(const std::string& path) = 0;
  // Nothing while the shot is pending; then true when written, false (with error) when not.
  virtual std::optional<bool> screenshotDone(std::string& error) = 0;
};

// Runs a parsed script, one step a frame: each command starts on the frame
// after the previous one finished.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Quit, Failed };

  // Distance and time of a `swipe`, and timing of the two-finger gestures.
  static constexpr float kSwipePixels = 150.0f;
  static constexpr float kSwipeSeconds = 0.1f;
  static constexpr float kGestureSeconds = 0.3f;

  ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host);

  // Advances the script by one frame of `dt` seconds. Call once a frame,
  // before the frame's input is collected.
  void frame(double dt);

  Status status() const { return status_; }
  bool running() const { return status_ == Status::Running; }
  // Failure text, naming the line and the object ("script line 4: ...").
  const std::string& message() const { return message_; }
  // The line being run (0 when none).
  int currentLine() const;

 private:
  bool step(const ScriptCommand& c, bool starting);
  void fail(const ScriptCommand& c, const std::string& why);

  std::vector<ScriptCommand> commands_;
  ScriptHost& host_;
  size_t index_ = 0;
  bool started_ = false;
  double elapsed_ = 0;
  Status status_ = Status::Running;
  std::string message_;
};

}  // namespace app
