#pragma once
// Development builds only (GameHelper::isSandbox): a visible trace of the
// raw route, one copy of the object "Dot" at every node, under a fresh
// object "DotContainer".
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/GameEvent.h"

class SandboxTrace {
 public:
  // Makes a copy of the "Dot" object under `parent`. The default makes a
  // "DotTrace" object with its scale, rotation and layer (so the template
  // stays the only "Dot"); a screen that draws its dot can put a
  // factory here that adds the drawing too.
  static inline std::function<engine::GameObject*(const engine::GameObject& dot,
                                                  engine::GameObject* parent)>
      copyDot;

  // Replaces "DotContainer" with a new one holding the trace of `nodes`.
  // Returns the new container.
  static engine::GameObject* Show(const std::vector<pEventBus::PathNode>& nodes);
};
