#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Action.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Image;

// A pressable rectangle. A press shows the pressed look; the click happens
// only when the finger (or mouse button) is released over the button, and
// never after the press turned into a drag of a scroll view around it. A
// button that is not interactable shows the disabled look, still blocks the
// pointers under it, and does not click.
//
//   auto* b = go->addComponent<ui::Button>();
//   b->onClick = [this] { Dismiss(); };
//   b->setInteractable(false);
class Button : public Component, public PointerHandler, public RaycastTarget {
 public:
  Action<> onClick;
  // Handlers of widgets built around the button (a paged view's page
  // buttons); they run first and survive `onClick = ...` in game code.
  Action<> onClickInternal;

  // Tints of the target graphic (multiplied into its colour).
  Color normalColor{1, 1, 1, 1};
  // Under the mouse (desktops).
  Color highlightedColor{0.92f, 0.92f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;
  // Scale of the object while pressed (1 = no change).
  float pressedScale = 1.0f;
  // The graphic that shows the state; the image on the same object by default.
  ObjectRef<Image> targetGraphic;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool isPressed() const { return pressed_; }
  // Clicks from code (as if tapped), when interactable.
  void click();

  // The tint the button is fading to now.
  Color targetTint() const;

  void awake() override;
  void onDisable() override;
  void update(float dt) override;

  bool takesPress() const override { return interactable_; }
  void onPointerDown(PointerEvent&) override;
  void onPointerUp(PointerEvent&) override;
  void onPointerExit(PointerEvent&) override;
  void onPointerEnter(PointerEvent&) override;
  void onPointerClick(PointerEvent&) override;
  void onHover(bool on) override;
  bool hitTest(Vec2 pixel) const override;

 protected:
  // What a click does before onClick runs (a toggle flips).
  virtual void clicked() {}
  void applyTint(bool instant);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool over_ = false;
  bool hovered_ = false;
  Color shown_{1, 1, 1, 1};
  Color fadeFrom_{1, 1, 1, 1}, fadeTo_{1, 1, 1, 1};
  float fadeT_ = 1;
  bool scaled_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace engine::ui
