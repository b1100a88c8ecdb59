#pragma once
// The result layer after a clear: level, time, coins earned, up to three
// stars that pop in one after another, and the back-to-list and next buttons.
#include <vector>

#include "engine/Component.h"

namespace engine {
class SoundSource;
namespace ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class GameClearLayer : public engine::Component {
 public:
  static constexpr float kStarDuration = 0.685f;    // one star's pop
  static constexpr float kStarScale = 0.85f;        // a star's final scale
  static constexpr float kStarSoundDelay = 0.125f;  // from a star's start to its sound
  static constexpr float kFirstStarDelay = 0.4f;    // from showing the layer to the first star
  static constexpr int kLastLevelIdx = 199;         // the last level of a kind has no next button
  static constexpr float kRowPaddingWithNext = -250;
  static constexpr float kRowPaddingAlone = 0;

  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* timeText = nullptr;
  engine::ui::Label* coinText = nullptr;
  engine::ui::Image* leftStar = nullptr;    // first star
  engine::ui::Image* centerStar = nullptr;  // third star
  engine::ui::Image* rightStar = nullptr;   // second star
  engine::SoundSource* audio = nullptr;     // the star sound
  engine::ui::HorizontalLayoutGroup* bottomLayout = nullptr;
  engine::ui::Button* listButton = nullptr;
  engine::ui::Button* nextButton = nullptr;
  engine::GameObject* card = nullptr;  // pops in when the layer shows

  // After `delay` seconds: raise ClearCompleted and show the result.
  // `level` is the level number shown (index + 1), `timeSec` whole seconds,
  // `score` the stars earned (0..3), `coin` the coins earned.
  void Show(int level, int timeSec, int score, int coin, float delay);
  void Dismiss();
  bool isShown() const;
  // The stars of this showing that have popped in all the way.
  int starsLit() const { return starsLit_; }

  void start() override;

 private:
  void display(int level, int timeSec, int score, int coin);
  void popStar(engine::ui::Image* star);
  // Ends what a previous showing still has running (its stars and sounds).
  void stopStars();
  engine::Timer pending_;
  std::vector<engine::Timer> starTimers_;
  int starsLit_ = 0;
};
