#include <gtest/gtest.h>

#include "app/GameFrame.h"

namespace {

constexpr float kWide = 1.6f, kTall = 2.1666667f;

TEST(GameFrame, WindowsOfOtherShapesGetBarsAndPhoneShapesFillTheWindow) {
  struct Case {
    int w, h;
    engine::PixelRect frame;
  };
  const Case cases[] = {
      {540, 1170, {0, 0, 540, 1170}},    // the tallest phone shape: all of it
      {1080, 2340, {0, 0, 1080, 2340}},  // the same at phone size
      {600, 960, {0, 0, 600, 960}},      // the widest phone shape
      {720, 1280, {0, 0, 720, 1280}},    // in between
      {900, 800, {200, 0, 500, 800}},    // landscape: bars at the sides
      {1920, 1080, {622, 0, 675, 1080}},
      {420, 1000, {0, 45, 420, 910}},  // taller than a phone: bars above and below
      {1, 1, {0, 0, 1, 1}},            // too small to shrink
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const engine::PixelRect f = app::fitFrame(c.w, c.h, kWide, kTall);
    EXPECT_EQ(f, c.frame) << f.x << "," << f.y << " " << f.w << "x" << f.h;
  }
}

}  // namespace
