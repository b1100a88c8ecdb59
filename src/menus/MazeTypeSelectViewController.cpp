/*
 * Shows how far the player has got in each of three maze kinds and passes the tapped kind on to
 * the stage list. The kind names serve both as child object names and as keys into the save's
 * stages, so one loop covers lookup, text and bar. Layout runs apart from this: it depends only on
 * the screen ratio and is repeated when that changes.
 */
#include "menus/MazeTypeSelectViewController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/EventBus.h"
#include "foundation/NumberUtils.h"
#include "foundation/ScreenEvent.h"
#include "menus/StageSelectViewController.h"

namespace {
constexpr const char* kKinds[] = {"grid", "hex", "circular"};

float L(float ratio, float a, float b) {
  return NumberUtils::LerpRange(ratio, GameHelper::lowRatio, GameHelper::highRatio, a, b);
}
}  // namespace

// Rounds before formatting because printf may turn an exact half downwards. For 1 of 16 the
// percentage is 6.25: times ten is 62.5, rounded to 63, shown as "6.3%".
std::string MazeTypeSelectViewController::PercentText(int completed, int total) {
  // A kind without levels shows no progress rather than a division by zero.
  const float percent =
      total > 0 ? static_cast<float>(completed) / static_cast<float>(total) * 100.0f : 0.0f;
  // One decimal, halves rounded away from zero ("0.0" formatting).
  const double shown = std::round(static_cast<double>(percent) * 10.0) / 10.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", shown);
  return buf;
}

float MazeTypeSelectViewController::Fraction(int completed, int total) {
  return total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.0f;
}

void MazeTypeSelectViewController::awake() {
  ApplyScreenLayout(StageSelectViewController::ScreenRatio());
}

// The exact comparison works because appliedRatio_ holds the very value last laid out, so an
// unchanged window costs no layout.
void MazeTypeSelectViewController::update(float) {
  const float r = StageSelectViewController::ScreenRatio();
  if (r != appliedRatio_) ApplyScreenLayout(r);
}

void MazeTypeSelectViewController::ApplyScreenLayout(float r) {
  appliedRatio_ = r;
  if (auto* rb = ribon.get()) rb->anchoredPosition.y = L(r, -750, -450);
  if (auto* group = layoutGroup.get()) {
    // The cast drops the fraction, keeping the top padding a whole number of units.
    group->padding.top = static_cast<float>(static_cast<int>(L(r, 950, 700)));
    group->spacing = L(r, -475, -400);
  }
}

void MazeTypeSelectViewController::start() {
  RefreshState();
  for (const char* kind : kKinds) {
    engine::GameObject* go = gameObject()->find(kind);
    auto* b = go ? go->getComponent<engine::ui::Button>() : nullptr;
    if (!b) continue;
    const std::string name = kind;
    b->onClick += [this, name] { Choose(name); };
  }
}

void MazeTypeSelectViewController::RefreshState() {
  GameDataType::GameData& data = GameHelper::gameData();
  for (const char* kind : kKinds) {
    engine::GameObject* button = gameObject()->find(kind);
    if (!button) continue;
    // A kind missing from the save keeps these zeros and reads "0.0%", "0 / 0" with an empty bar.
    int c = 0, t = 0;
    if (auto s = data.Stages.find(kind); s != data.Stages.end()) {
      c = s->second.ClearedLevels();
      t = s->second.LevelCount();
    }
    if (engine::GameObject* text = button->find("progressText"))
      if (auto* l = text->getComponent<engine::ui::Label>()) l->setText(PercentText(c, t));
    if (engine::GameObject* count = button->find("countText"))
      if (auto* l = count->getComponent<engine::ui::Label>())
        l->setText(std::to_string(c) + " / " + std::to_string(t));
    if (engine::GameObject* bar = button->find("progress"))
      if (auto* img = bar->getComponent<engine::ui::Image>()) img->fillAmount = Fraction(c, t);
  }
}

void MazeTypeSelectViewController::Choose(const std::string& kind) {
  // The stage list is built for currentCategory, so the kind is stored before the event that opens
  // the list.
  GameHelper::currentCategory = kind;
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({pEventBus::ScreenEvent::Mode::StageSelect});
}
