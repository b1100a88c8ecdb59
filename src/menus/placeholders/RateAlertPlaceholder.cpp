// Placeholder of the rating prompt until the real one lands (delete this
// file then): it never asks.
#include "engine/GameObject.h"
#include "menus/MenuScreens.h"

namespace {

class RatePlaceholder : public engine::Component, public IRateAlert {
 public:
  void ShowWhenReady() override {}
};

}  // namespace

IRateAlert* MenuScreens::BuildRateAlert(engine::GameObject& root) { return root.addComponent<RatePlaceholder>(); }
