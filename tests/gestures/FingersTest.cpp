// Fingers lifting or landing in the middle of a pan or a pinch: the board
// goes on from where the remaining fingers are, without a jump.
#include <map>

#include "GestureFixture.h"

using namespace gesturetest;
using engine::Vec2;

namespace {
// One frame of fingers: id → position; a missing id lifts, a new one lands.
using Frame = std::map<int, Vec2>;
}  // namespace

struct FingersTest : GestureFixture {
  std::map<int, Vec2> down;
  std::vector<Vec2> cams;
  std::vector<float> sizes;

  void feed(const Frame& f) {
    input.push_back([f, was = down](engine::Input& in) {
      for (auto& [id, p] : was)
        if (!f.count(id)) in.feedTouchEnd(id, p);
      for (auto& [id, p] : f) {
        if (was.count(id))
          in.feedTouchMove(id, p);
        else
          in.feedTouchBegin(id, p);
      }
    });
    down = f;
    loop.step();
    cams.push_back(camAt());
    sizes.push_back(size());
  }
  // The largest camera step from one frame to the next.
  float largestStep() const {
    float most = 0;
    for (std::size_t i = 1; i < cams.size(); ++i)
      most = std::max(most, (cams[i] - cams[i - 1]).length());
    return most;
  }
  // The largest change of the camera's size from one frame to the next, as
  // a part of the size before it.
  float largestZoomStep() const {
    float most = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i)
      most = std::max(most, std::fabs(sizes[i] - sizes[i - 1]) / sizes[i - 1]);
    return most;
  }
};

TEST_F(FingersTest, APanGoesOnWhenAFingerLiftsAndAnotherLands) {
  openLevel();
  zoomInBelow(0.5f);  // room to move, and a known scale
  frames(120);
  const float upp = unitsPerPixel();
  const Vec2 start = camAt();
  cams.clear();
  Vec2 a{400, 1000}, b{700, 1000};
  feed({{1, a}, {2, b}});
  for (int i = 0; i < 10; ++i) {
    a.y += 10, b.y += 10;
    feed({{1, a}, {2, b}});
  }
  // Finger 2 lifts while finger 1 keeps going; one finger pans nothing.
  for (int i = 0; i < 5; ++i) {
    a.y += 10;
    feed({{1, a}});
  }
  // A new finger lands far away; the two go on together.
  Vec2 c{950, 300};
  feed({{1, a}, {3, c}});
  for (int i = 0; i < 10; ++i) {
    a.y += 10, c.y += 10;
    feed({{1, a}, {3, c}});
  }
  // Three fingers, then one of them lifts: still no jump.
  Vec2 d{100, 1800};
  feed({{1, a}, {3, c}, {4, d}});
  for (int i = 0; i < 10; ++i) {
    a.x += 10, c.x += 10, d.x += 10;
    feed(i < 5 ? Frame{{1, a}, {3, c}, {4, d}} : Frame{{1, a}, {3, c}});
  }
  feed({});
  // The board followed the fingers only while two or three moved together,
  // at 1.5 times their speed, and never by more than one frame's movement.
  EXPECT_LE(largestStep(), 1.5f * 10 * upp * 1.01f);
  EXPECT_NEAR(camAt().y - start.y, -1.5f * 200 * upp, 1e-3f);
  EXPECT_NEAR(camAt().x - start.x, -1.5f * 100 * upp, 1e-3f);
}

TEST_F(FingersTest, APinchGoesOnWhenAFingerLifts) {
  openLevel(MazeKind::Grid, 199);  // a large board, far from the limits
  const Vec2 centre{540, 1170};
  // Three fingers spread by 2 % a frame; the third, far out, lifts halfway.
  float r = 200;
  auto at = [&](float angle, float rr) {
    return Vec2{centre.x + rr * std::cos(angle), centre.y + rr * std::sin(angle)};
  };
  feed({{1, at(0, r)}, {2, at(3.14159f, r)}, {3, at(1.5708f, 3 * r)}});
  for (int i = 0; i < 20; ++i) {
    r *= 1.02f;
    if (i < 10)
      feed({{1, at(0, r)}, {2, at(3.14159f, r)}, {3, at(1.5708f, 3 * r)}});
    else
      feed({{1, at(0, r)}, {2, at(3.14159f, r)}});
  }
  feed({});
  // Each frame zooms by about 1 + (1.02 − 1) × 0.85 of the camera's size;
  // the lifted finger changes the fingers' spread by far more, but not the zoom.
  EXPECT_LT(size(), def());
  EXPECT_LE(largestZoomStep(), 0.02f * 0.85f * 1.2f);
  EXPECT_NEAR(def() / size(), std::pow(1 + 0.02f * 0.85f, 19.0f), 0.03f);
}
