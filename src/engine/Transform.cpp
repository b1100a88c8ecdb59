/*
 * Derives world values by climbing from a transform to its root, and has the setters solve for the
 * local value that gives the wanted world one.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Mat3 Transform::worldMatrix() const {
  Mat3 m = localMatrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  if (!p) return localPosition_;
  Vec2 xy = p->worldMatrix().transformPoint(localPosition_.xy());
  return {xy.x, xy.y, p->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  if (!p) {
    localPosition_ = world;
    return;
  }
  // x and y go back through the parent's whole matrix, while z only subtracts: under a parent at z
  // 2, world z 5 is stored as 3.
  Vec2 xy = p->worldMatrix().inverse().transformPoint(world.xy());
  localPosition_ = {xy.x, xy.y, world.z - p->position().z};
}

float Transform::rotation() const {
  float r = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

void Transform::setRotation(float worldDegrees) {
  Transform* p = parent();
  // Under a parent at 30 degrees, a world angle of 90 is stored as 60; angles are not wrapped.
  localRotation_ = worldDegrees - (p ? p->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

}  // namespace engine
