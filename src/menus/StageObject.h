#pragma once
// One tile of the stage list: a level's number, frame, lock and stars. The
// list re-labels the same tiles for every maze kind; a tap on a ready or
// completed tile starts its level.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

class StageObject : public engine::Component {
 public:
  enum class StageState : std::int32_t { Lock = 0, Ready = 1, Completed = 2 };

  // Configured parts of the tile.
  engine::ObjectRef<engine::ui::Label> stageText;
  engine::ObjectRef<engine::ui::Image> borderImage;
  engine::ObjectRef<engine::ui::Image> lockImage;
  engine::ObjectRef<engine::ui::Image> _star_0;
  engine::ObjectRef<engine::ui::Image> _star_1;
  engine::ObjectRef<engine::ui::Image> _star_2;
  engine::ObjectRef<engine::ui::Image> coinImage;
  engine::ObjectRef<engine::ui::Label> coinText;
  // Colour of the number: a ready level's stands out.
  engine::Color textColor{1, 1, 1, 1};
  engine::Color readyTextColor{1, 1, 1, 1};
  // Configured pictures (paths).
  std::string starImage;
  std::string unStarImage;
  std::string rectLockBorderImage;
  std::string rectBorderImage;
  std::string hexLockBorderImage;
  std::string hexBorderImage;
  std::string circularLockBorderImage;
  std::string circularBorderImage;

  // The tile's maze kind: "grid", "hex" or "circular".
  std::string stageType = "grid";
  // The level index (0-based).
  std::int32_t idx = 0;

  StageState stageState() const { return _stageState; }
  // Switches the tile's look; the coin badge is hidden afterwards.
  void setStageState(StageState state);
  std::int32_t starScore() const { return _starScore; }
  // The padlock's short shake of a tap on a locked tile.
  void ShakeLock();
  bool isShaking() const { return shake_.isActive(); }
  // Fills the first `score` stars.
  void setStarScore(std::int32_t score);
  std::int32_t coin() const { return _coin; }
  // Shows the coin badge with `value`, or hides it for 0.
  void setCoin(std::int32_t value);

  // What a tap does: a locked tile (unless in sandbox mode) shakes its
  // padlock, "not yet", and opens nothing; otherwise the level becomes the current one, the game
  // set the active one, and the start event of the tile's kind is raised.
  void OnTap();

  void awake() override;

 private:
  engine::Tween shake_;
  float shakeHome_ = 0.0f;  // the padlock's place when still
  StageState _stageState = StageState::Lock;
  std::int32_t _starScore = 0;
  std::int32_t _coin = 0;
};
