// Placeholder of the maze-type screen until the real one lands (delete this
// file then): the three kind buttons "grid", "hex" and "circular".
#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "foundation/Localized.h"
#include "foundation/ScreenEvent.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"

namespace {

class MazeTypePlaceholder : public engine::Component, public IMazeTypeScreen {
 public:
  // The buttons carry fixed captions, so there is no state to bring up to date.
  void RefreshState() override {}
};

}  // namespace

IMazeTypeScreen* MenuScreens::BuildMazeTypeSelectViewController(engine::GameObject& root) {
  using namespace MenuLook;
  auto* title = centred("title", &root, {0, 1000}, {1200, 200});
  label(title->gameObject(), Text("MAZE TYPES"), kHeading, kLavender);
  // Both arrays are read with the same index, so their orders must match.
  const char* kinds[3] = {"grid", "hex", "circular"};
  const char* names[3] = {"GRID MAZE", "HEXAGON MAZE", "CIRCULAR MAZE"};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at 500, 80 and -340; with buttons 320 high that leaves gaps of 100.
    auto* b = centred(kinds[i], &root, {0, 500.0f - i * 420.0f}, {1100, 320});
    auto* btn = button(b->gameObject(), kPanelLight);
    auto* cap = fill("caption", b->gameObject());
    label(cap->gameObject(), Localized::GetString(names[i]), kHeading, kLavender);
    std::string kind = kinds[i];
    btn->onClick = [kind] {
      // The kind is stored before the event is raised, because the stage list reads
      // currentCategory when it refreshes.
      GameHelper::currentCategory = kind;
      pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({pEventBus::ScreenEvent::Mode::StageSelect});
    };
  }
  return root.addComponent<MazeTypePlaceholder>();
}
