#pragma once
// The game's frames run at 60 a second on any display: the browser calls
// back once for each displayed frame (60, 90, 120 or 144 times a second),
// and the pacer says at which of those calls a game frame is due, so a fast
// display neither speeds the game up nor drains the level clock faster. A
// display slower than 60 gets one game frame per call; a pause (a hidden
// tab) restarts the count rather than rushing to catch up.
#include <optional>

namespace engine::web {

class FramePacer {
 public:
  static constexpr double kPeriod = 1.0 / 60.0;

  // Called at each display frame with the time in seconds; the real seconds
  // since the last game frame when one is due now, else nothing.
  std::optional<double> tick(double now);

 private:
  bool started_ = false;
  double due_ = 0;        // when the next game frame is due
  double lastFrame_ = 0;  // when the last one ran
};

}  // namespace engine::web
