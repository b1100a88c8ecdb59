#pragma once
// The stage list: the levels of the current maze kind as a scrolling grid of
// tiles, four to a row. The tiles are the children of `contentLayout`, one per
// level; every Refresh re-labels them for GameHelper::currentCategory.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "menus/MenuScreens.h"

namespace engine {
class RectTransform;
namespace ui {
class GridLayoutGroup;
class Image;
class Label;
class ScrollView;
}  // namespace ui
}  // namespace engine

class StageSelectViewController : public engine::Component, public IStageScreen {
 public:
  // Configured parts of the screen.
  engine::ObjectRef<engine::RectTransform> title;
  engine::ObjectRef<engine::ui::Label> typeText;
  engine::ObjectRef<engine::ui::Image> background;
  engine::ObjectRef<engine::ui::GridLayoutGroup> contentLayout;
  engine::ObjectRef<engine::RectTransform> scrollbar;
  engine::ObjectRef<engine::RectTransform> bottomPanel;

  // Labels every tile for the current kind: sizes, title, background, and
  // each level's state and stars from the save data.
  void Refresh() override;
  // Scrolls the list back to its top.
  void Dismiss() override;

  // The layout for the screen's shape (height / width), as done on creation.
  void ApplyScreenLayout(float ratio);
  // Height / width of the engine's screen (portrait 2340 / 1080 without one).
  static float ScreenRatio();

  void awake() override;
  // A window whose shape changes (desktops) is laid out again.
  void update(float dt) override;

 private:
  void PlaceBottomPanel(float ratio);
  float appliedRatio_ = 0;
  engine::Tween fade_;
};
