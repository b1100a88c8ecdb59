#pragma once
// A thick polyline: points in world space (useWorldSpace, the default) or in
// the object's local space, a width, colours from start to end, rounded
// corners and ends by a number of extra vertices, and simplification.
#include <vector>

#include "engine/gfx/Polyline.h"
#include "engine/gfx/Renderable.h"

namespace engine {

class LineRenderer : public Renderable {
 public:
  bool useWorldSpace = true;

  void setPositions(std::vector<Vec2> points) {
    points_ = std::move(points);
    dirty_ = true;
  }
  const std::vector<Vec2>& positions() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Grows or shrinks the point list; new points are at the origin.
  void setPositionCount(int n) {
    points_.resize(n > 0 ? n : 0);
    dirty_ = true;
  }
  void setPosition(int i, Vec2 p) {
    if (i >= 0 && i < positionCount()) {
      points_[i] = p;
      dirty_ = true;
    }
  }
  Vec2 position(int i) const { return i >= 0 && i < positionCount() ? points_[i] : Vec2{}; }
  void addPosition(Vec2 p) {
    points_.push_back(p);
    dirty_ = true;
  }
  void clearPositions() {
    points_.clear();
    dirty_ = true;
  }

  float width() const { return style_.width; }
  void setWidth(float w) {
    style_.width = w;
    dirty_ = true;
  }
  Color startColor() const { return style_.startColor; }
  Color endColor() const { return style_.endColor; }
  void setColors(Color start, Color end) {
    style_.startColor = start;
    style_.endColor = end;
    dirty_ = true;
  }
  void setColor(Color c) { setColors(c, c); }
  int cornerVertices() const { return style_.cornerVertices; }
  void setCornerVertices(int n) {
    style_.cornerVertices = n > 0 ? n : 0;
    dirty_ = true;
  }
  int capVertices() const { return style_.capVertices; }
  void setCapVertices(int n) {
    style_.capVertices = n > 0 ? n : 0;
    dirty_ = true;
  }
  bool loop() const { return style_.loop; }
  void setLoop(bool on) {
    style_.loop = on;
    dirty_ = true;
  }
  float opacity = 1;
  // Fade the line's edges over a pixel (smooth on every renderer).
  bool antialias = true;

  // Drops points that lie within `tolerance` of the line through their
  // neighbours (Ramer-Douglas-Peucker); changes the stored points.
  void simplify(float tolerance);

  void draw(DrawContext& ctx, const Mat3& toPixels) override;
  Bounds2 localBounds() override;
  bool boundsInWorld() const override { return useWorldSpace; }
  // The triangles of the line as it stands (rebuilt when something changed).
  const Mesh& mesh();

 private:
  std::vector<Vec2> points_;
  PolylineStyle style_;
  Mesh mesh_;
  MeshOutline outline_;
  Bounds2 bounds_;
  bool dirty_ = true;
};

}  // namespace engine
