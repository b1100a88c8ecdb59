#pragma once
// The trophy screen: sixty trophies on five pages of twelve, flipped by a
// swipe or by the previous and next buttons; the earned ones in full colour.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "menus/MenuScreens.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
class Label;
class PagedView;
}  // namespace ui
}  // namespace engine

class TrophyViewController : public engine::Component, public ITrophyScreen {
 public:
  static constexpr int kPageCount = 5;

  // Configured parts of the screen.
  engine::ObjectRef<engine::RectTransform> ribon;
  engine::ObjectRef<engine::ui::PagedView> swipe;
  engine::ObjectRef<engine::ui::Label> paginationText;
  // The trophies in order of progress, twelve to a page.
  std::vector<engine::ObjectRef<engine::ui::Image>> trophyImages;
  engine::Color buttonDisabledColor = engine::Color::rgb255(68, 49, 99);
  engine::Color buttonEnabledColor = engine::Color::rgb255(221, 204, 250);

  // First page, page controls reset.
  void Init() override;
  // Whitens the trophies earned with `process` (completed / all levels);
  // the others keep the unearned look they have.
  void RefreshTrophy(float process) override;
  // Page controls and indicator for page `idx` (0..4).
  void RefreshButton(int idx);

  void ApplyScreenLayout(float ratio);

  void awake() override;
  // A window whose shape changes (desktops) is laid out again.
  void update(float dt) override;
  void start() override;

 private:
  void SetButton(bool previous, bool enabled);
  float appliedRatio_ = 0;
};
