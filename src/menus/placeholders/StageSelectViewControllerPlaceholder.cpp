// Placeholder of the stage list until the real one lands (delete this file
// then): the kind's title and one tile, "Stage_1", that starts level 1.
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/Localized.h"
#include "foundation/ScreenEvent.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"

namespace {

using pEventBus::ScreenEvent;

// The builder keeps the title label here, and Refresh rewrites it from the current kind.
class StagePlaceholder : public engine::Component, public IStageScreen {
 public:
  engine::ui::Label* title = nullptr;
  void Refresh() override {
    // A kind other than "hex" or "circular", an empty one included, counts as the grid maze; the
    // tile's handler chooses its mode by the same rule.
    const std::string& k = GameHelper::currentCategory;
    if (title)
      title->setText(Localized::GetString(k == "hex" ? "HEXAGON MAZE" : k == "circular" ? "CIRCULAR MAZE" : "GRID MAZE"));
  }
  void Dismiss() override {}
};

}  // namespace

IStageScreen* MenuScreens::BuildStageSelectViewController(engine::GameObject& root) {
  using namespace MenuLook;
  auto* c = root.addComponent<StagePlaceholder>();
  auto* t = centred("title", &root, {0, 1000}, {1200, 200});
  // Empty until the first Refresh, as the kind may change after the build.
  c->title = label(t->gameObject(), "", kHeading, kLavender);
  auto* tile = centred("Stage_1", &root, {0, 400}, {300, 300});
  auto* b = button(tile->gameObject(), kPanelLight);
  auto* cap = fill("number", tile->gameObject());
  label(cap->gameObject(), "1", kHeading, kLavender);
  b->onClick = [] {
    // Level indices start at 0, so the tile marked 1 stores 0.
    GameHelper::currentGameIdx = 0;
    engine::Engine* eng = engine::Engine::current();
    // Without an engine or a "Game" scene the tap ends here: no scene change and no event, though
    // the index is already stored.
    if (eng == nullptr || eng->scenes().getScene("Game") == nullptr) return;
    eng->scenes().setActiveScene("Game");
    const std::string& k = GameHelper::currentCategory;
    const auto mode = k == "hex" ? ScreenEvent::Mode::StartHexGame
                      : k == "circular" ? ScreenEvent::Mode::StartCircularGame
                                        : ScreenEvent::Mode::StartGridGame;
    // Raised after the scene switch, so the game scene is already the active one when the start
    // event arrives.
    pEventBus::EventBus<ScreenEvent>::Raise({mode});
  };
  return c;
}
