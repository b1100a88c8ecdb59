#pragma once
// An orthographic camera. Its object's position (x, y) is the centre of the
// view and its rotation turns the view; orthographicSize is half the visible
// height in world units. Screen points are pixels with y growing upwards
// (0 at the bottom edge) over the whole output, viewport included.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  float orthographicSize = 5;
  // Part of the output, in 0..1 of its width and height, from the lower left.
  Rect viewport{0, 0, 1, 1};
  // Cameras draw in ascending depth; the highest ends on top.
  float depth = 0;
  // Bit n set: objects of layer n are drawn.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = Color::rgb255(40, 30, 70);

  bool sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

  // The viewport in output pixels (y up), for an output of w x h pixels.
  Rect pixelRect(int outputWidth, int outputHeight) const;
  // Width over height of the viewport.
  float aspect(int outputWidth, int outputHeight) const;
  // Visible world rectangle (its bounding box when the camera is turned).
  Rect visibleWorldRect(int outputWidth, int outputHeight) const;

  // World points to screen points (y up) and back.
  Mat3 worldToScreenMatrix(int outputWidth, int outputHeight) const;
  Vec2 worldToScreenPoint(Vec2 world, int outputWidth, int outputHeight) const;
  Vec2 screenToWorldPoint(Vec2 screen, int outputWidth, int outputHeight) const;
  // The same with the screen size the engine reports.
  Vec2 worldToScreenPoint(Vec2 world) const;
  Vec2 screenToWorldPoint(Vec2 screen) const;
  // Whether a screen point lies in this camera's viewport.
  bool containsScreenPoint(Vec2 screen) const;
  // World units per screen pixel.
  float worldUnitsPerPixel(int outputHeight) const;

  // Every active, enabled camera, in ascending depth (ties: first enabled first).
  static std::vector<Camera*> allCameras();
  // The enabled camera named by its object, or nullptr.
  static Camera* main();

  void onEnable() override;
  void onDisable() override;
  ~Camera() override;
};

}  // namespace engine
