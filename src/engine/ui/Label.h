#pragma once

#include "engine/gfx/TextRenderer.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// Text in its object's rectangle on a canvas, in the game's font.
//
//   auto* l = go->addComponent<ui::Label>();
//   l->setText("Level 12");
//   l->fontSize = 120;
//   l->setAlignment(ui::TextAnchor::MiddleCenter);
//
// Labels do not take pointers unless raycastTarget is set.
class Label : public TextRenderer, public RaycastTarget {
 public:
  Label() { raycastTarget = false; }

  // Multiplied in by buttons (their pressed and disabled looks).
  Color tint{1, 1, 1, 1};

  void setAlignment(TextAnchor a);
  TextAnchor alignment() const { return alignment_; }

  void awake() override;
  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  bool hitTest(Vec2 pixel) const override;

 private:
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine::ui
