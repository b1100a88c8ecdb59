#pragma once
// The maze-type screen: one button per maze kind ("grid", "hex",
// "circular"), each with the kind's completion as a percentage and a bar.
// A tap chooses the kind and opens its stage list.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "menus/MenuScreens.h"

namespace engine {
class RectTransform;
namespace ui {
class VerticalLayoutGroup;
}
}  // namespace engine

class MazeTypeSelectViewController : public engine::Component, public IMazeTypeScreen {
 public:
  // Configured parts of the screen.
  engine::ObjectRef<engine::RectTransform> ribon;
  engine::ObjectRef<engine::ui::VerticalLayoutGroup> layoutGroup;

  // Percentages and bars of the three kinds from the save data.
  void RefreshState() override;
  // "1.5%" for 3 of 200 levels; "0.0%" for a kind without levels.
  static std::string PercentText(int completed, int total);
  // The bar's fill: completed / total (0 for a kind without levels).
  static float Fraction(int completed, int total);

  void ApplyScreenLayout(float ratio);

  void awake() override;
  // A window whose shape changes (desktops) is laid out again.
  void update(float dt) override;
  void start() override;

 private:
  void Choose(const std::string& kind);
  float appliedRatio_ = 0;
};
