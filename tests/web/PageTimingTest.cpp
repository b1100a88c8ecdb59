// Game frames at 60 a second whatever the display's rate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/web/FramePacer.h"

using engine::web::FramePacer;

namespace {
struct Shown {
  int frames = 0;
  bool doubled = false;    // never more than one game frame per display frame
  double longestGap = 0;   // seconds between game frames
  double reportedSum = 0;  // the elapsed times handed to the game
};

// Ten seconds of display frames at `hz`, each off by up to `jitter` seconds.
Shown display(double hz, double jitter, double seconds = 10) {
  FramePacer p;
  Shown r;
  double last = 0;
  const int n = static_cast<int>(seconds * hz);
  for (int i = 0; i <= n; ++i) {
    const double t = 5.0 + i / hz + jitter * std::sin(i * 1.7);
    if (auto dt = p.tick(t)) {
      ++r.frames;
      if (r.frames > 1) {
        r.longestGap = std::max(r.longestGap, t - last);
        r.reportedSum += *dt;
      }
      last = t;
    }
  }
  return r;
}
}  // namespace

TEST(FramePacer, SixtyGameFramesASecondOnFastDisplays) {
  struct Case {
    double hz, jitter;
  } cases[] = {{60, 0},  {60, 0.0015}, {59.94, 0}, {75, 0}, {90, 0},
               {120, 0}, {120, 0.001}, {144, 0},   {240, 0}};
  for (const Case& c : cases) {
    const Shown r = display(c.hz, c.jitter);
    EXPECT_NEAR(r.frames, std::min(60.0, c.hz) * 10, 2) << c.hz << " Hz";
    // The elapsed times add up to the real time between the first and last frame.
    EXPECT_NEAR(r.reportedSum, 10.0, 0.05) << c.hz << " Hz";
    EXPECT_LT(r.longestGap, 2.0 / 60) << c.hz << " Hz";
  }
}

TEST(FramePacer, SlowDisplaysGetOneFramePerCall) {
  const Shown r = display(30, 0);
  EXPECT_NEAR(r.frames, 300, 1);
}

TEST(FramePacer, APauseRestartsTheCountWithoutRushing) {
  FramePacer p;
  for (int i = 0; i < 10; ++i) p.tick(i / 60.0);
  // Hidden for five seconds: the first frame back is one frame, with the
  // whole pause as its elapsed time, and the next comes a period later.
  auto dt = p.tick(5.0);
  ASSERT_TRUE(dt);
  EXPECT_NEAR(*dt, 5.0 - 9 / 60.0, 1e-9);
  EXPECT_FALSE(p.tick(5.0 + 1 / 240.0));
  EXPECT_FALSE(p.tick(5.0 + 2 / 240.0));
  EXPECT_TRUE(p.tick(5.0 + 1 / 60.0));
}
