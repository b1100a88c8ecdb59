#pragma once
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/gfx/Renderable.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace dev {

// A developer screen from before the menus: a title, a small
// maze made from the run's seed with a token walking its solution and
// painting its trail, and a start button. The button shows a notice and
// plays a sound; the back key quits. With a network it shows the house
// banner; tapping the maze offers the rewarded card, tapping the title shows
// an interstitial (the advertisement flows the game will use).
//
// Objects: "PlaceholderCanvas" (a canvas it draws on, one unit a pixel) with
// the buttons "title", "maze" and "startButton".
class PlaceholderScreen : public engine::Renderable {
 public:
  static constexpr int kCells = 7;

  // Makes the screen's objects under a new root object.
  static PlaceholderScreen* build();

  void awake() override;
  void start() override;
  void update(float dt) override;
  void onDestroy() override;
  void draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) override;

  int clicks() const { return clicks_; }

 private:
  void makeMaze();
  void layout(int width, int height);
  void clicked(const engine::ui::Button* which);

  // Walls: right and top of each cell (column x, row y; row 0 at the bottom).
  bool rightWall_[kCells][kCells];
  bool topWall_[kCells][kCells];
  std::vector<std::pair<int, int>> path_;  // start to target
  float walk_ = 0;                         // cells walked along path_
  float pulse_ = 0;
  int clicks_ = 0;
  // Where the title, the maze and the start button are, in pixels (y down).
  engine::PixelRect titleRect_, mazeRect_, buttonRect_;
  engine::ui::Button* title_ = nullptr;
  engine::ui::Button* maze_ = nullptr;
  engine::ui::Button* button_ = nullptr;
  engine::SoundSource* sound_ = nullptr;
  engine::MusicPlayer* music_ = nullptr;
};

}  // namespace dev
