/*
 * Fits the stage list to the screen's shape and labels its tiles for the current maze kind. awake
 * makes sure save data is loaded and applies the layout; update applies it again when the screen
 * ratio changes. Refresh reads GameHelper::currentCategory, so that must be set before the call,
 * and derives each tile's state from the completed levels in the save. Dismiss puts the list back
 * at its top for the next showing.
 */
#include "menus/StageSelectViewController.h"

#include <cmath>
#include <map>
#include <string>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Localized.h"
#include "foundation/NumberUtils.h"
#include "menus/StageObject.h"
#include "menus/select/SelectLook.h"

namespace {

// One row of the table below; kind is compared with GameHelper::currentCategory. The heights of
// cellSize and spacing together give the row step that Refresh uses for the content height.
struct KindLook {
  const char* kind;
  engine::Vec2 cellSize;
  engine::Vec2 spacing;
  const char* titleKey;
  const char* picture;
  engine::Vec2 pictureSize;
};

constexpr KindLook kKinds[] = {
    {"grid", {95, 95}, {245, 244}, "GRID MAZE", "grid_type_mask", {810, 810}},
    {"hex", {115, 98}, {220, 255}, "HEXAGON MAZE", "hex_type_mask", {768, 787}},
    {"circular", {106, 106}, {240, 256}, "CIRCULAR MAZE", "circular_type_mask", {885, 885}},
};

// Gives a at GameHelper::lowRatio and b at GameHelper::highRatio, and a linear blend between them.
float L(float ratio, float a, float b) {
  return NumberUtils::LerpRange(ratio, GameHelper::lowRatio, GameHelper::highRatio, a, b);
}

// The list's content hangs from its top edge: a new height leaves the top
// where it is.
void SetHeight(engine::RectTransform& rt, float h) {
  engine::GameObject* parent = rt.gameObject()->parent();
  auto* prt = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
  // sizeDelta is measured against the stretch between the anchors, so that part is taken off. With
  // anchors 0 to 1 in a parent 1000 high, a height of 1500 needs 500; with equal anchors it needs
  // the full 1500.
  const float span = (rt.anchorMax.y - rt.anchorMin.y) * (prt ? prt->size().y : 0.0f);
  rt.sizeDelta.y = h - span;
}

}  // namespace

float StageSelectViewController::ScreenRatio() {
  engine::Engine* eng = engine::Engine::current();
  // Without an engine or a usable screen size this assumes about 2.167, which also avoids dividing
  // by zero.
  if (!eng || eng->screen().width <= 0 || eng->screen().height <= 0) return 2340.0f / 1080.0f;
  return static_cast<float>(eng->screen().height) / static_cast<float>(eng->screen().width);
}

void StageSelectViewController::awake() {
  // The list needs the save data; what is already loaded is the latest (every
  // change is written at once, or kept in memory when the folder cannot be
  // written), so it is read from the file only when nothing is loaded yet.
  if (!GameHelper::hasGameData()) GameHelper::LoadGameData();
  ApplyScreenLayout(ScreenRatio());
}

void StageSelectViewController::update(float) {
  const float r = StageSelectViewController::ScreenRatio();
  // Exact comparison works here: an unchanged screen size gives the same quotient each frame, and
  // ApplyScreenLayout stores the value it was given.
  if (r == appliedRatio_) return;
  ApplyScreenLayout(r);
  PlaceBottomPanel(r);
}

void StageSelectViewController::PlaceBottomPanel(float r) {
  if (auto* panel = bottomPanel.get()) panel->setOffsetMax({panel->offsetMax().x, L(r, 200, -300)});
}

void StageSelectViewController::ApplyScreenLayout(float r) {
  appliedRatio_ = r;
  if (auto* t = title.get()) t->anchoredPosition.y = L(r, -700, -440);
  if (auto* grid = contentLayout.get()) {
    // The grid sits two levels below the scroll view, hence the grandparent. Refresh and Dismiss
    // climb the same way, so another object in between would break all three.
    engine::GameObject* viewGo =
        grid->gameObject()->parent() ? grid->gameObject()->parent()->parent() : nullptr;
    if (auto* view = viewGo ? viewGo->getComponent<engine::RectTransform>() : nullptr)
      view->setOffsetMax({view->offsetMax().x, -L(r, 800, 560)});
  }
  if (auto* bar = scrollbar.get()) {
    bar->setOffsetMin({bar->offsetMin().x, L(r, 287, 0)});
    // The bar runs along the list, from the list's top edge.
    bar->setOffsetMax({bar->offsetMax().x, -L(r, 800, 560)});
  }
}

void StageSelectViewController::Refresh() {
  PlaceBottomPanel(ScreenRatio());

  engine::ui::GridLayoutGroup* grid = contentLayout.get();
  const std::string& kind = GameHelper::currentCategory;
  // A kind that matches no row keeps the previous look, while the tiles below are still
  // relabelled.
  for (const KindLook& k : kKinds) {
    if (kind != k.kind) continue;
    if (grid) {
      grid->cellSize = k.cellSize;
      grid->spacing = k.spacing;
    }
    if (auto* t = typeText.get()) t->setText(Localized::GetString(k.titleKey));
    if (auto* bg = background.get()) {
      const std::string path = SelectLook::PicturePath(k.picture);
      if (bg->picture() != path) bg->setPicture(path);
      if (auto* rt = bg->gameObject()->getComponent<engine::RectTransform>())
        rt->sizeDelta = k.pictureSize;
    }
  }
  if (!grid) return;

  GameDataType::GameData& data = GameHelper::gameData();
  static const std::map<std::string, GameDataType::CompletedStage> kNone;
  auto stage = data.Stages.find(kind);
  // A kind with no record in the save uses the empty map, which makes the first tile ready and
  // locks the rest.
  const auto& completed = stage != data.Stages.end() ? stage->second.CompletedStage : kNone;

  int count = 0;
  int expected = 0;
  for (const auto& child : grid->gameObject()->children()) {
    auto* tile = child->getComponent<StageObject>();
    if (!tile) continue;
    // Only children with a StageObject are numbered, so other children leave no gap in the level
    // indexes.
    const int n = count++;
    tile->idx = n;
    // Must come before setStageState, which picks the frame from it.
    tile->stageType = kind;
    const std::string number = std::to_string(n + 1);
    if (GameHelper::isSandbox) {
      if (auto* t = tile->stageText.get()) t->setText(number);
      tile->setStageState(StageObject::StageState::Ready);
      tile->setStarScore(0);
      continue;
    }
    auto record = completed.find(number);
    if (record != completed.end()) {
      if (auto* t = tile->stageText.get()) t->setText(number);
      tile->setStageState(StageObject::StageState::Completed);
      tile->setStarScore(record->second.Score);
      // The tile after a completed one becomes ready. With levels 1 and 3 completed, level 2 is
      // ready, and finishing 3 also opens 4; level 5 onward stays locked.
      expected = n + 1;
    } else if (n == expected) {
      if (auto* t = tile->stageText.get()) t->setText(number);
      tile->setStageState(StageObject::StageState::Ready);
      tile->setStarScore(0);
    } else {
      tile->setStageState(StageObject::StageState::Lock);
    }
  }

  // The list comes in with a short fade rather than at once.
  engine::GameObject* viewGo =
      grid->gameObject()->parent() ? grid->gameObject()->parent()->parent() : nullptr;
  if (auto* group = viewGo ? viewGo->getComponent<engine::CanvasGroup>() : nullptr) {
    // Stops a fade still running from an earlier Refresh, so two tweens do not write the same
    // alpha.
    fade_.kill();
    group->alpha = 0.35f;
    fade_ = engine::Tween::to(this, group->alpha, 1.0f, 0.25f).ease(engine::Ease::OutQuad);
  }

  // Whole rows of four, with a little room below the last.
  if (auto* rt = grid->gameObject()->getComponent<engine::RectTransform>()) {
    // For 100 "grid" tiles: (95 + 244) * 25 * 1.035, about 8772.
    const float h = (grid->cellSize.y + grid->spacing.y) * std::floor(count / 4.0f) * 1.035f;
    SetHeight(*rt, h);
  }
}

void StageSelectViewController::Dismiss() {
  engine::ui::GridLayoutGroup* grid = contentLayout.get();
  if (!grid) return;
  if (auto* rt = grid->gameObject()->getComponent<engine::RectTransform>())
    rt->anchoredPosition.y = 0;
  engine::GameObject* viewGo =
      grid->gameObject()->parent() ? grid->gameObject()->parent()->parent() : nullptr;
  // Ends any glide left from a swipe, which could otherwise carry the list away from the top just
  // set.
  if (auto* view = viewGo ? viewGo->getComponent<engine::ui::ScrollView>() : nullptr)
    view->stopMovement();
}
