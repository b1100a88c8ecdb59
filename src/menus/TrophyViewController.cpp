/*
 * Keeps the trophy screen's page buttons, page indicator and layout in step with its paged view
 * and the window. A swipe or a button tap ends in RefreshButton, which works from a page index,
 * while RefreshTrophy colours trophies from the progress value alone. start must run before taps
 * have an effect on the controls, since it connects the handlers. Each part is fetched from its
 * reference and tested before use, so a screen lacking one still works with the rest.
 */
#include "menus/TrophyViewController.h"

#include <cmath>
#include <string>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/Timers.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "foundation/NumberUtils.h"
#include "menus/StageSelectViewController.h"

namespace {
float L(float ratio, float a, float b) {
  return NumberUtils::LerpRange(ratio, GameHelper::lowRatio, GameHelper::highRatio, a, b);
}
}  // namespace

void TrophyViewController::awake() {
  ApplyScreenLayout(StageSelectViewController::ScreenRatio());
}

void TrophyViewController::update(float) {
  const float r = StageSelectViewController::ScreenRatio();
  // The layout is redone only when the ratio differs from the one last applied.
  if (r != appliedRatio_) ApplyScreenLayout(r);
}

void TrophyViewController::ApplyScreenLayout(float r) {
  appliedRatio_ = r;
  if (auto* rb = ribon.get()) rb->anchoredPosition.y = L(r, -800, -420);
  if (auto* pages = swipe.get())
    if (auto* rt = pages->gameObject()->getComponent<engine::RectTransform>())
      rt->anchoredPosition.y = L(r, -120, 0);
}

void TrophyViewController::start() {
  if (auto* pages = swipe.get()) {
    pages->onPageChanged += [this](int page) { RefreshButton(page); };
    // The paged view moves on the tap itself; the controls follow a moment later.
    auto later = [this] {
      // The page is read when the timer fires, not at the tap, so it is the page moved to.
      engine::Timers::after(this, 0.01f, [this] {
        if (auto* p = swipe.get()) RefreshButton(p->currentPage());
      });
    };
    if (auto* b = pages->previousButton.get()) b->onClick += later;
    if (auto* b = pages->nextButton.get()) b->onClick += later;
  }
  RefreshTrophy(GameHelper::ProcessGame());
}

void TrophyViewController::SetButton(bool previous, bool enabled) {
  auto* pages = swipe.get();
  engine::ui::Button* b =
      pages ? (previous ? pages->previousButton.get() : pages->nextButton.get()) : nullptr;
  if (!b) return;
  b->setInteractable(enabled);
  engine::ui::Image* face = b->targetGraphic ? b->targetGraphic.get()
                                             : b->gameObject()->getComponent<engine::ui::Image>();
  if (face) face->color = enabled ? buttonEnabledColor : buttonDisabledColor;
}

void TrophyViewController::Init() {
  if (auto* pages = swipe.get()) pages->goToPage(0, false);
  // Set directly, so the controls are right even if going to page 0 raises no page change.
  if (auto* t = paginationText.get()) t->setText("1 / 5");
  SetButton(true, false);
  SetButton(false, true);
}

void TrophyViewController::RefreshButton(int idx) {
  SetButton(true, idx != 0);
  SetButton(false, idx != kPageCount - 1);
  if (auto* t = paginationText.get()) t->setText(std::to_string(idx + 1) + " / 5");
}

void TrophyViewController::RefreshTrophy(float process) {
  // Rounded down, so a trophy needs its full share: of 60, a process of 0.5 earns 30 and 0.99
  // (59.4) earns 59.
  const int earned =
      static_cast<int>(std::floor(static_cast<float>(trophyImages.size()) * process));
  for (int i = 0; i < earned && i < static_cast<int>(trophyImages.size()); ++i)
    if (auto* img = trophyImages[static_cast<std::size_t>(i)].get()) img->color = {1, 1, 1, 1};
}
