/*
 * Measures start-up from a launch time given in the environment and prints the results on standard
 * error; without that time nothing is recorded or printed. frameBegins() must run before
 * frameEnds() in each frame, because the launch report uses the begin time of the frame that is
 * ending.
 */
#include "app/StartupTimer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

StartupTimer::StartupTimer() {
  if (const char* launch = std::getenv("TM_LAUNCH_NS")) launchNs_ = std::atoll(launch);
}

void StartupTimer::frameBegins() {
  if (launchNs_) frameBeginNs_ = nowNs();
}

void StartupTimer::framePresented(long frameNumber) {
  if (!launchNs_ || frameNumber != 1) return;
  std::fprintf(stderr, "first-frame-ms %.3f\n", static_cast<double>(nowNs() - *launchNs_) / 1e6);
}

void StartupTimer::frameEnds(long frameNumber, bool launchScreenLoaded) {
  if (!launchNs_ || launchReported_) return;
  const long long now = nowNs();
  if (frameNumber == 1) firstPresentNs_ = now;
  if (!launchScreenLoaded) return;
  launchReported_ = true;
  // If the launch screen is already loaded when frame 1 ends, that frame began before
  // firstPresentNs_, so the animation counts as 0 instead of a negative time.
  const double animation = frameBeginNs_ > firstPresentNs_
                               ? static_cast<double>(frameBeginNs_ - firstPresentNs_) / 1e6
                               : 0.0;
  std::fprintf(stderr, "launch-frame-ms %.3f\nsplash-animation-ms %.3f\n",
               static_cast<double>(now - *launchNs_) / 1e6, animation);
}

}  // namespace app
