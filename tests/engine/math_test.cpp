// Value types: matrices, colours, rectangles.

#include "engine/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MathTest, MatricesComposeAndInvert) {
  // trs scales first, then rotates, then translates, which is the product below read from right to
  // left. Swapping factors would give another matrix.
  const Mat3 m = Mat3::trs({3, -2}, 30, {2, 0.5f});
  const Mat3 same = Mat3::translation({3, -2}) * Mat3::rotation(30) * Mat3::scaling({2, 0.5f});
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(m.m[i], same.m[i], 1e-6);
  const Vec2 p{1.5f, -4};
  const Vec2 back = m.inverse().transformPoint(m.transformPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-5);
  EXPECT_NEAR(back.y, p.y, 1e-5);
  const Vec2 r = Mat3::rotation(90).transformPoint({1, 0});  // counter-clockwise
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  EXPECT_EQ(Mat3::scaling({0, 1}).inverse().m[0], 1.0f);  // singular: identity
}

TEST(MathTest, ColoursRectsAndHelpers) {
  const Color c = Color::rgb255(255, 128, 0);
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // Converting to a float and back must return the same byte, 128; values above 1 are held at 255.
  EXPECT_EQ(Color::to255(c.g), 128);
  EXPECT_EQ(Color::to255(2.0f), 255);
  EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  const Rect r(0, 0, 10, 5);
  // contains counts the far edges as inside, unlike overlaps, which needs a shared area such as
  // the 1 by 1 corner below.
  EXPECT_TRUE(r.contains({10, 5}));
  EXPECT_FALSE(r.contains({10.01f, 5}));
  EXPECT_TRUE(r.overlaps({9, 4, 3, 3}));
  EXPECT_FALSE(r.overlaps({10, 0, 3, 3}));  // touching edges do not overlap
  EXPECT_EQ(r.center(), (Vec2{5, 2.5f}));
  // Equal ends leave a range of zero, so the result is 0 instead of a division by zero.
  EXPECT_EQ(inverseLerp(2, 2, 5), 0.0f);
  EXPECT_EQ(clamp(7, 0, 5), 5);
}

}  // namespace
