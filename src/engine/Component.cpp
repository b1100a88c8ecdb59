/*
 * Tracks a component's own enabled flag separately from its effective state, and reports each
 * change of the latter through onEnable() or onDisable().
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  syncEnabledState();
}

void Component::syncEnabledState() {
  const bool want =
      awoken_ && !dead_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
  if (want == enabledNotified_) return;
  // Recorded before the callback, so a setEnabled() made inside it compares against the new state.
  enabledNotified_ = want;
  if (want)
    onEnable();
  else
    onDisable();
}

void Component::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Engine::instance().markForDestroy(this);
}

}  // namespace engine
