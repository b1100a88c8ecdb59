// Placeholder of the leave-the-app layer until the real one lands (delete
// this file then): rate, quit and close over a dimmed backdrop.
#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"

namespace {

// The flag in GameHelper and the object's active state change together here; switching the object
// alone would leave the flag stale.
class EndPlaceholder : public engine::Component, public IEndLayer {
 public:
  void Show() override {
    GameHelper::isShowEndLayer = true;
    gameObject()->setActive(true);
  }
  void Dismiss() override {
    GameHelper::isShowEndLayer = false;
    gameObject()->setActive(false);
  }
};

// Hands back the button so that the caller can attach its own onClick; the caption is a child
// stretched over the button's face.
engine::ui::Button* captioned(engine::GameObject* parent, const char* name, engine::Vec2 pos, const std::string& text,
                              engine::Color face, engine::Color ink) {
  using namespace MenuLook;
  auto* rt = centred(name, parent, pos, {900, 220});
  auto* b = button(rt->gameObject(), face, 110);
  auto* cap = fill("caption", rt->gameObject());
  label(cap->gameObject(), text, kBody, ink);
  return b;
}

}  // namespace

IEndLayer* MenuScreens::BuildGameEndLayer(engine::GameObject& root) {
  using namespace MenuLook;
  auto* c = root.addComponent<EndPlaceholder>();
  // The backdrop is made ahead of the panel so that the panel lies over it.
  auto* dim = fill("dim", &root);
  panel(dim->gameObject(), {0, 0, 0, 0.6f}, 0);
  auto* p = centred("panel", &root, {0, 0}, {1200, 1300});
  panel(p->gameObject(), kPanel);
  auto* t = centred("title", p->gameObject(), {0, 420}, {1100, 200});
  label(t->gameObject(), Text("Do you want to quit?"), kHeading, kLavender);
  captioned(p->gameObject(), "reviewButton", {0, 120}, Text("RATE"), kGold, kInk)->onClick = [] {
    GameHelper::OpenReviewPage();
  };
  // This only asks the engine to quit; the layer itself stays up.
  captioned(p->gameObject(), "quitButton", {0, -150}, Text("QUIT"), kPanelLight, kLavender)->onClick = [] {
    engine::Services::instance().requestQuit();
  };
  // Goes through Dismiss so that the flag is cleared too. The captured component sits on root,
  // above the button in the same tree.
  captioned(p->gameObject(), "closeButton", {0, -420}, Text("CLOSE"), kTrack, kLavender)->onClick = [c] {
    c->Dismiss();
  };
  // Hidden directly rather than by Dismiss, so building the layer does not touch the flag.
  root.setActive(false);
  return c;
}
