#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class ObjectExtensions {
 public:
  // True when the object carrying the drawing component is switched off by
  // its own flag. An object that is on but sits under a switched-off parent
  // is not collapsed: a wall that is switched off is an open wall.
  static bool IsCollapse(const engine::Component* o) {
    return o != nullptr && o->gameObject() != nullptr && !o->gameObject()->activeSelf();
  }
  static bool IsCollapse(const engine::GameObject* o) { return o != nullptr && !o->activeSelf(); }
};
