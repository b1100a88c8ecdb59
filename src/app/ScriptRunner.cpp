/*
 * Plays a parsed script against the host a frame at a time. frame() keeps the clock and the
 * position, step() decides whether the current command is finished, and fail() ends the run with a
 * message. A command may span many frames, so started_ tells its first frame from those that
 * follow. Once the status leaves Running it never returns there, and frame() does nothing more.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

namespace app {

using Kind = ScriptCommand::Kind;

namespace {
std::string seconds(double s) {
  std::ostringstream o;
  o << s << " s";
  return o.str();
}
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host)
    : commands_(std::move(commands)), host_(host) {
  // An empty script is finished from the start, so frame() never indexes into an empty vector.
  if (commands_.empty()) status_ = Status::Finished;
}

int ScriptRunner::currentLine() const {
  return index_ < commands_.size() ? commands_[index_].line : 0;
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
  status_ = Status::Failed;
  message_ = "script line " + std::to_string(c.line) + ": " + why;
}

void ScriptRunner::frame(double dt) {
  if (status_ != Status::Running) return;
  const ScriptCommand& c = commands_[index_];
  const bool starting = !started_;
  // The first frame counts as time zero and its dt is dropped: a wait of 0.05 with a dt of 0.02
  // sees 0, 0.02, 0.04 and 0.06, finishing on the fourth frame.
  if (starting) {
    started_ = true;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  if (!step(c, starting)) return;
  // step() also returns true after a failure or a quit; stopping here keeps that status and leaves
  // index_ on the command, so currentLine() still names it.
  if (status_ != Status::Running) return;
  // Done: the next command starts on the next frame.
  ++index_;
  started_ = false;
  if (index_ >= commands_.size()) status_ = Status::Finished;
}

// Runs one frame of `c`; true when the command is finished.
bool ScriptRunner::step(const ScriptCommand& c, bool starting) {
  // Summed frame times can fall just short of a limit through rounding: ten steps of 0.1 give
  // slightly less than 1.
  constexpr double kEps = 1e-9;
  switch (c.kind) {
    case Kind::Wait:
      return elapsed_ + kEps >= c.a;

    case Kind::WaitFor:
      // Looking before testing the time gives even a timeout of 0 one look.
      if (host_.findDrawn(c.name)) return true;
      if (elapsed_ + kEps >= c.a) {
        fail(c, "waitfor " + c.name + ": no active, drawn object named \"" + c.name + "\" after " +
                    seconds(c.a));
        return true;
      }
      return false;

    case Kind::Expect:
      if (!host_.findDrawn(c.name))
        fail(c, "expect " + c.name + ": no active, drawn object named \"" + c.name + "\"");
      return true;

    case Kind::TapName:
    case Kind::TapPoint:
    case Kind::Swipe:
    case Kind::Pinch:
    case Kind::Pan:
    case Kind::Key:
      // Input is sent once, on the first frame; later frames only wait for the host to finish
      // playing it.
      if (starting) {
        const engine::Vec2 mid = host_.screenCentre();
        switch (c.kind) {
          case Kind::TapName: {
            const auto at = host_.findDrawn(c.name);
            if (!at) {
              fail(c, "tap " + c.name + ": no active, drawn object named \"" + c.name + "\"");
              return true;
            }
            host_.tap(*at);
            break;
          }
          case Kind::TapPoint:
            host_.tap({static_cast<float>(c.a), static_cast<float>(c.b)});
            break;
          case Kind::Swipe: {
            // Degrees clockwise from straight up; input y grows upwards.
            const double r = c.a * 3.14159265358979323846 / 180.0;
            // 90 degrees gives about (150, 0), a swipe to the right.
            const engine::Vec2 d{static_cast<float>(std::sin(r) * kSwipePixels),
                                 static_cast<float>(std::cos(r) * kSwipePixels)};
            host_.drag(mid, mid + d, kSwipeSeconds);
            break;
          }
          case Kind::Pinch:
            host_.pinch(mid, static_cast<float>(c.a), kGestureSeconds);
            break;
          case Kind::Pan:
            host_.pan(mid, {static_cast<float>(c.a), static_cast<float>(c.b)}, kGestureSeconds);
            break;
          case Kind::Key:
            host_.key(c.key);
            break;
          default:
            break;
        }
        return false;
      }
      return !host_.injecting();

    case Kind::Background:
      if (starting) host_.setBackground(true);
      // Tested on the first frame too, so a time of 0 leaves and returns within one frame.
      if (elapsed_ + kEps >= c.a) {
        host_.setBackground(false);
        return true;
      }
      return false;

    case Kind::Screenshot: {
      if (starting) {
        host_.requestScreenshot(c.name);
        return false;
      }
      std::string error;
      const auto done = host_.screenshotDone(error);
      if (!done) return false;
      if (!*done) fail(c, "screenshot " + c.name + ": " + error);
      return true;
    }

    case Kind::Quit:
      status_ = Status::Quit;
      return true;
  }
  return true;
}

}  // namespace app
