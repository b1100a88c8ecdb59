// The three trail colours against the board they are painted on, as seen
// with normal vision and with the three common colour-vision deficiencies
// (Machado, Oliveira and Fernandes' simulation at full severity): enough
// contrast against the floor and the background, and far enough, in CIELAB,
// from the walls, the gold hint line and each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "board/BoardLook.h"
#include "engine/Math.h"
#include "menus/SettingsCanvas.h"
#include "menus/settings/SettingsLook.h"
#include "play/GameUi.h"

namespace {

using Lin = std::array<double, 3>;
using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;
};

const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lin seen(engine::Color c, const Vision& v) {
  const Lin l{toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  Lin out{};
  for (int i = 0; i < 3; ++i) {
    double s = 0;
    for (int j = 0; j < 3; ++j) s += v.m[i][j] * l[j];
    out[i] = std::clamp(s, 0.0, 1.0);
  }
  return out;
}

double luminance(const Lin& l) {
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double contrast(const Lin& a, const Lin& b) {
  const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

Lin lab(const Lin& l) {
  const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE(const Lin& a, const Lin& b) {
  const Lin p = lab(a), q = lab(b);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

}  // namespace

TEST(TrailColours, StandOutFromTheBoardInEveryVision) {
  const auto& choices = SettingsLook::kLineColors;
  for (const Vision& v : kVisions) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const Lin c = seen(choices[i].color, v);
      SCOPED_TRACE(std::string(v.name) + " " + choices[i].name);
      // Large painted areas: at least the 3:1 asked of graphics.
      EXPECT_GE(contrast(c, seen(BoardLook::kFloor, v)), 3.0);
      EXPECT_GE(contrast(c, seen(GameUi::kNightDeep, v)), 3.0);
      EXPECT_GE(deltaE(c, seen(GameUi::kHintGold, v)), 25.0) << "the hint line must stay apart";
      // The first choice is the game's first-run colour (pale blue, close to
      // the lavender walls); the two of our own keep well away from them.
      if (i > 0) EXPECT_GE(deltaE(c, seen(BoardLook::kWall, v)), 25.0);
      for (std::size_t j = i + 1; j < choices.size(); ++j)
        EXPECT_GE(deltaE(c, seen(choices[j].color, v)), 25.0) << "against " << choices[j].name;
    }
  }
}

TEST(TrailColours, ASimulatedDeficiencyReallyMergesRedAndGreen) {
  // The check above is only as good as its simulation: pure red and a green
  // of the same lightness must come out close for the red-green deficiencies
  // and stay far apart for normal vision.
  const engine::Color red = engine::Color::rgb255(220, 60, 40),
                      green = engine::Color::rgb255(110, 140, 20);
  EXPECT_GT(deltaE(seen(red, kVisions[0]), seen(green, kVisions[0])), 50.0);
  EXPECT_LT(deltaE(seen(red, kVisions[2]), seen(green, kVisions[2])), 20.0);
}
