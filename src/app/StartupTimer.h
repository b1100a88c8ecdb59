#pragma once
// The start-up benchmarks' one way into the program (bench/startup,
// bench/menus_launch). They start the game with TM_LAUNCH_NS set to the
// steady clock (nanoseconds) just before the process began; the program then
// says on standard error how long it took to its first presented frame
// ("first-frame-ms") and to the first presented frame of the launch screen
// ("launch-frame-ms"), with the part of that the splash's animation took
// ("splash-animation-ms"): from the first presented frame to the moment the
// launch screen's frame began. In a window that moment is the frame's turn at
// 60 frames a second, so the wait for it counts as animation and the launch
// screen is charged only for the work of its own frame. Without the variable
// nothing is measured or said.
#include <optional>

namespace app {

class StartupTimer {
 public:
  // Reads TM_LAUNCH_NS.
  StartupTimer();

  // Whether a benchmark is timing this run: then every frame is drawn in
  // full, as frames really shown are.
  bool timing() const { return launchNs_.has_value(); }
  // A frame's work begins (after the wait for its turn).
  void frameBegins();
  // A frame was presented (the first one is frame 1).
  void framePresented(long frameNumber);
  // A frame's work is over; the launch screen is loaded or not yet.
  void frameEnds(long frameNumber, bool launchScreenLoaded);

 private:
  std::optional<long long> launchNs_;
  long long frameBeginNs_ = 0;
  long long firstPresentNs_ = 0;
  bool launchReported_ = false;
};

}  // namespace app
