#pragma once
#include <vector>

#include "app/ScreenBox.h"
#include "engine/Component.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/DrawBatcher.h"

namespace app {

// The program's first screen until the menus take over: a title, a small
// maze made from the run's seed with a token walking its solution and
// painting its trail, and a start button. The button shows a notice and
// plays a sound; the back key quits. With a network it shows the house
// banner; tapping the maze offers the rewarded card, tapping the title shows
// an interstitial (the advertisement flows the game will use).
//
// Objects: "PlaceholderCanvas" with children "title", "maze" and "startButton".
class PlaceholderScreen : public engine::Component {
 public:
  static constexpr int kCells = 7;

  // Makes the screen's objects under a new root object.
  static PlaceholderScreen* build();

  void awake() override;
  void start() override;
  void update(float dt) override;
  void onDestroy() override;
  void draw(engine::DrawBatcher& batch, int width, int height);

  int clicks() const { return clicks_; }

 private:
  void makeMaze();
  void layout(int width, int height);
  bool hit(const ScreenBox* box, engine::Vec2 pointerYUp) const;

  // Walls: right and top of each cell (column x, row y; row 0 at the bottom).
  bool rightWall_[kCells][kCells];
  bool topWall_[kCells][kCells];
  std::vector<std::pair<int, int>> path_;  // start to target
  float walk_ = 0;                         // cells walked along path_
  float pulse_ = 0;
  int clicks_ = 0;
  int height_ = 1170;
  ScreenBox* pressed_ = nullptr;
  ScreenBox* title_ = nullptr;
  ScreenBox* maze_ = nullptr;
  ScreenBox* button_ = nullptr;
  engine::SoundSource* sound_ = nullptr;
  engine::MusicPlayer* music_ = nullptr;
};

}  // namespace app
