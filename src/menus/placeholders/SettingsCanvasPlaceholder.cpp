// Placeholder of the settings screen until the real one lands (delete this
// file then): a panel with a close button; the default line colours.
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"

namespace {

// Show and Dismiss switch the child panel, not the object holding this component, so the
// component's own object stays active while the settings are closed.
class SettingsPlaceholder : public engine::Component, public ISettingsScreen {
 public:
  // Null until the builder sets it, hence the tests before each use.
  engine::GameObject* panel = nullptr;
  engine::Color lineColorButtonColor(int index) const override {
    static const engine::Color colors[3] = {engine::Color::rgb255(149, 186, 234), engine::Color::rgb255(253, 211, 101),
                                            engine::Color::rgb255(240, 240, 250)};
    // An index outside 0..2 gives the first colour: both -1 and 3 become 0.
    return colors[index < 0 || index > 2 ? 0 : index];
  }
  void Show() override {
    if (panel) panel->setActive(true);
  }
  void SetCamera(engine::Camera* camera) override {
    // The Canvas is looked up on this component's own object; without one the camera is ignored.
    if (auto* c = getComponent<engine::Canvas>()) c->camera = camera;
  }
  void Dismiss() {
    if (panel) panel->setActive(false);
  }
};

}  // namespace

ISettingsScreen* MenuScreens::BuildSettingsCanvas(engine::GameObject& root) {
  using namespace MenuLook;
  auto* c = root.addComponent<SettingsPlaceholder>();
  auto* p = fill("panel", &root);
  panel(p->gameObject(), {0, 0, 0, 0.6f}, 0);
  auto* box = centred("box", p->gameObject(), {0, 0}, {1200, 900});
  panel(box->gameObject(), kPanel);
  auto* t = centred("title", box->gameObject(), {0, 250}, {1000, 200});
  label(t->gameObject(), Text("SETTINGS"), kHeading, kLavender);
  auto* close = centred("closeButton", box->gameObject(), {0, -250}, {600, 200});
  // The handler uses the panel field when tapped, so it may be attached before that field is set
  // below.
  button(close->gameObject(), kPanelLight)->onClick = [c] { c->Dismiss(); };
  auto* cap = fill("caption", close->gameObject());
  label(cap->gameObject(), Text("CLOSE"), kBody, kLavender);
  c->panel = p->gameObject();
  // Starts closed; Show turns the panel on again.
  p->gameObject()->setActive(false);
  return c;
}
