#pragma once
// Position, rotation and scale of a game object relative to its parent.
//
// 2D transform with a depth: x and y are transformed by the parent chain
// (translation * rotation * scale), z simply adds up along the chain (cameras
// sit at z = -10 by convention). Rotation is in degrees about the view axis,
// counter-clockwise positive in the y-up world. World values are computed on
// demand from the parent chain, so there is nothing to keep in sync.

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  /// The parent's transform, or nullptr for a root object.
  Transform* parent() const;

  // Local values (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  void setLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }

  // World values.
  Vec3 position() const;
  void setPosition(Vec3 world);
  /// Sum of the rotations along the chain (exact when scales are uniform).
  float rotation() const;
  void setRotation(float worldDegrees);
  /// Product of the scales along the chain (ignores rotation shear).
  Vec3 lossyScale() const;

  /// translation * rotation * scale of this object alone.
  Mat3 localMatrix() const {
    return Mat3::trs(localPosition_.xy(), localRotation_, localScale_.xy());
  }
  /// Local to world (the parents' matrices applied after this one's).
  Mat3 worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().transformPoint(local); }
  Vec2 inverseTransformPoint(Vec2 world) const {
    return worldMatrix().inverse().transformPoint(world);
  }

  void translate(Vec3 delta) { localPosition_ += delta; }
  void rotate(float degrees) { localRotation_ += degrees; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
