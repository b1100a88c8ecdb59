#pragma once
// What the overview camera draws besides the board: a dark card under the
// whole board, so the zoomed board behind it does not show through, and a
// gold frame around the part of the board the main camera shows. Both sit on
// an object layer that only the overview camera draws.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/gfx/Mesh.h"

namespace engine {
class ShapeRenderer;
}
class GestureController;
class Maze;

class MinimapCard : public engine::Component {
 public:
  // Object layer drawn by the overview camera alone.
  static constexpr int kLayer = 7;

  GestureController* gestures = nullptr;
  engine::ShapeRenderer* card = nullptr;
  engine::ShapeRenderer* view = nullptr;

  // The card's rectangle in world units (empty before a board is seen).
  const engine::Bounds2& cardBounds() const { return cardBounds_; }
  // The frame's rectangle: what the main camera shows, within the card.
  const engine::Bounds2& viewBounds() const { return viewBounds_; }

  // Makes the card and the frame under `parent` and lets only the overview
  // camera draw their layer.
  static MinimapCard* Make(engine::GameObject* parent, GestureController* gestures);

  void lateUpdate(float dt) override;

 private:
  void Rebuild(const engine::Bounds2& board, float unit);

  const Maze* boardOf_ = nullptr;
  float unitOf_ = 0;
  engine::Bounds2 cardBounds_;
  engine::Bounds2 viewBounds_;
};
