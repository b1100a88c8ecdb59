#pragma once
// Root of an interface: everything below it is laid out in canvas units and
// drawn over the cameras' pictures. The canvas is `referenceHeight` units high
// (3120) whatever the window, and as wide as the window's shape makes it, so
// layout values written for that height work on every screen. Canvases draw
// after all cameras in ascending sortingOrder, unless `camera` is set: then
// the canvas is drawn right after that camera, inside its viewport.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr float MAX_HEIGHT = 3120.f;

  float referenceHeight = MAX_HEIGHT;
  Camera* camera = nullptr;

  // Output pixels per canvas unit and the canvas size in units, for an output
  // of w x h pixels (or the camera's viewport when one is set).
  float scaleFor(int outputWidth, int outputHeight) const;
  Vec2 sizeFor(int outputWidth, int outputHeight) const;
  // The part of the output the canvas covers (pixels, y up).
  Rect pixelRect(int outputWidth, int outputHeight) const;
  // Canvas units (origin lower left) to screen pixels (y up).
  Mat3 canvasToScreen(int outputWidth, int outputHeight) const;
  // Sizes the canvas object and lays out every RectTransform below it.
  void layout(int outputWidth, int outputHeight);
  // Same, with the screen size the engine reports.
  void layout();
  Vec2 size() const { return size_; }

  // Every active, enabled canvas, in ascending sortingOrder.
  static std::vector<Canvas*> allCanvases();
  // Every canvas that exists, switched on or not (its objects are interface
  // objects either way, never drawn by cameras).
  static const std::vector<Canvas*>& everyCanvas();
  // The canvas an object belongs to (itself or its nearest ancestor), or nullptr.
  static Canvas* of(const GameObject* go);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  ~Canvas() override;

 private:
  Vec2 size_{0, 0};
};

// Multiplies the opacity of everything below its object (fading panels).
class CanvasGroup : public Component {
 public:
  float alpha = 1;
};

// Clips what is drawn below its object to its RectTransform's rectangle
// (scroll views). The rectangle is taken axis-aligned on screen.
class RectMask : public Component {
 public:
  bool clip = true;
};

// The output size the engine reports (pixels).
void engineScreenSize(int& width, int& height);

}  // namespace engine
