/*
 * Checks the direction tables and how Classify turns a drag vector into a swipe. Vectors are built
 * from angles, so each case sits a known distance from a boundary.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/SwipeDirections.h"

namespace {
// Sine goes to x and cosine to y, so angles run clockwise from up: 90 gives (100, 0), a drag to
// the right.
bm::Vec2f At(double deg, double len = 100.0) {
  double r = deg / 180.0 * M_PI;
  return {static_cast<float>(len * std::sin(r)), static_cast<float>(len * std::cos(r))};
}
}  // namespace

TEST(SwipeDirections, TablesInTheirOrder) {
  const auto& four = SwipeDirections::CardinalDirections();
  const Swipe order[] = {Swipe::Up,      Swipe::Down,   Swipe::Right,     Swipe::Left,
                         Swipe::UpRight, Swipe::UpLeft, Swipe::DownRight, Swipe::DownLeft};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(four[i].first, order[i]);
  EXPECT_FLOAT_EQ(bm::Length(four[4].second), std::sqrt(2.0f));  // diagonals as they stand

  const auto& deg = SwipeDirections::CardinalDegreeDirections();
  EXPECT_EQ(deg.front().first, Swipe::Degree_0);
  EXPECT_EQ(deg[1].first, Swipe::Degree_22_5);  // Degree_15 is left out
  EXPECT_EQ(deg.back().first, Swipe::Degree_355);
  for (const auto& e : deg) EXPECT_NE(e.first, Swipe::Degree_15);
  // Irregular vectors are kept as listed.
  EXPECT_FLOAT_EQ(SwipeDirections::DegreeVector(Swipe::Degree_247_5).y, -0.965926f);
  // The table cannot be recomputed from the names: the cosine of 157.5 degrees is about -0.924,
  // not the listed value.
  EXPECT_FLOAT_EQ(SwipeDirections::DegreeVector(Swipe::Degree_157_5).y, -0.258819f);
}

TEST(SwipeDirections, FourModeBoundaries) {
  struct Case {
    double deg;
    Swipe want;
  };
  // Up and Down reach 60 degrees to either side, and Right and Left get what remains between them.
  // 59 is nearer to Right, yet it is read as Up.
  const Case cases[] = {{0, Swipe::Up},     {59, Swipe::Up},     {61, Swipe::Right},
                        {90, Swipe::Right}, {119, Swipe::Right}, {121, Swipe::Down},
                        {180, Swipe::Down}, {239, Swipe::Down},  {241, Swipe::Left},
                        {299, Swipe::Left}, {301, Swipe::Up}};
  for (const Case& c : cases)
    EXPECT_EQ(SwipeDirections::Classify(At(c.deg), SwipeMode::Four, 0), c.want) << c.deg;
  // A drag of no length has no direction.
  EXPECT_EQ(SwipeDirections::Classify({0, 0}, SwipeMode::Four, 0), Swipe::None);
}

TEST(SwipeDirections, EightModeWithTheClassConstantLosesTheSlantedHexNeighbours) {
  // With 0.806 the axis cones reach about 36 degrees, so a swipe aimed at a
  // hexagonal neighbour 30 degrees off the vertical is read as Up.
  EXPECT_EQ(SwipeDirections::Classify(At(30), SwipeMode::Eight, SwipeDirections::eightDirAngle),
            Swipe::Up);
  // The cosine of 45 degrees is 0.707, below 0.806, so neither axis cone takes the swipe and the
  // diagonal does. At 30 degrees it is 0.866, which is inside the cone of Up.
  EXPECT_EQ(SwipeDirections::Classify(At(45), SwipeMode::Eight, SwipeDirections::eightDirAngle),
            Swipe::UpRight);
}
