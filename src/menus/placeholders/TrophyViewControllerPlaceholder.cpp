// Placeholder of the trophy screen until the real one lands (delete this
// file then). Shows a title and the progress in per cent.
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Label.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"

namespace {

class TrophyPlaceholder : public engine::Component, public ITrophyScreen {
 public:
  engine::ui::Label* progress = nullptr;
  void Init() override {}
  void RefreshTrophy(float p) override {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f %%", p * 100.0f);
    if (progress) progress->setText(buf);
  }
};

}  // namespace

ITrophyScreen* MenuScreens::BuildTrophyViewController(engine::GameObject& root) {
  using namespace MenuLook;
  auto* title = centred("title", &root, {0, 900}, {1200, 200});
  label(title->gameObject(), Text("TROPHIES"), kHeading, kLavender);
  auto* p = centred("progress", &root, {0, 500}, {1200, 200});
  auto* c = root.addComponent<TrophyPlaceholder>();
  c->progress = label(p->gameObject(), "0 %", kTitle, kGold);
  return c;
}
