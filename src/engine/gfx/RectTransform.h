#pragma once
// Placement of an interface object inside its parent's rectangle, in canvas
// units (a canvas is 3120 units high; y grows upwards).
//
// anchorMin/anchorMax pick a part of the parent's rectangle (0..1 of its
// size, from the lower left); equal anchors give a point. The object's size
// is that part's size plus sizeDelta, and its pivot (0..1 of its own size)
// sits at the anchors' point at `pivot`, moved by anchoredPosition. So with
// both anchors at (0.5, 1) and pivot (0.5, 1), anchoredPosition (0, -200) and
// sizeDelta (800, 300) make an 800 x 300 box hanging 200 units below the
// middle of the top edge. Offsets are the same thing seen from the edges:
// offsetMin = lower left corner - anchorMin point, offsetMax = upper right
// corner - anchorMax point.
//
// The layout writes the object's Transform local position (the pivot's place
// in the parent's pivot-centred frame); rotation and scale of the Transform
// act about the pivot.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Convenience setters for the usual cases.
  void setAnchors(Vec2 both) { anchorMin = anchorMax = both; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fill the parent, inset by the given margins.
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  Vec2 offsetMin() const {
    return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
  }
  Vec2 offsetMax() const {
    return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
  }
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);

  // Size and rectangle as of the last layout (the rectangle is in the
  // object's own frame, so its lower left is -pivot * size).
  Vec2 size() const { return size_; }
  Rect rect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }
  // Sets sizeDelta so the size becomes `s` with the present parent size.
  void setSize(Vec2 s);
  void setWidth(float w) { setSize({w, size_.y}); }
  void setHeight(float h) { setSize({size_.x, h}); }

  // Works out size and local position inside a parent of `parentSize` whose
  // frame has its origin at `parentPivot` (0..1 of the parent's size), and
  // writes the Transform. Returns the size.
  Vec2 layoutIn(Vec2 parentSize, Vec2 parentPivot);
  // Lays this object out again from its canvas down to it (the layout of the
  // ancestors is refreshed too), so the answer is right even in the middle of
  // a frame. False when the object is not under a canvas.
  bool refreshLayout();
  // Its corners in screen pixels (y up), after refreshLayout(); false when the
  // object is not under a canvas.
  bool screenCorners(Vec2 out[4]);
  // Screen rectangle (pixels, y up) enclosing the object; false when not
  // under a canvas.
  bool screenRect(Rect& out);
  // Whether a screen point (pixels, y up) falls inside the object's rectangle
  // (turned and scaled rectangles are handled).
  bool containsScreenPoint(Vec2 screen);
  Vec2 screenToLocalPoint(Vec2 screen);

 private:
  Vec2 size_{100, 100};
  Vec2 parentSize_{0, 0};
};

}  // namespace engine
