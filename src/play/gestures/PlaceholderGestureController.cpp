// PLACEHOLDER — to be replaced by the camera gestures' own implementation.
// Keeps the fitted camera size and places the overview camera; no gestures.
// Whoever lands the real controller deletes this file.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "foundation/NumberUtils.h"
#include "play/gestures/GestureController.h"

void GestureController::setDefaultCameraSize(float v) {
  _defaultCameraSize = v;
  lastCameraSize = v;
  if (!minimapCamera) return;
  minimapCamera->transform().setLocalPosition({0, 0, -10});
  minimapCamera->orthographicSize = 3 * v;
  const engine::Screen& s = engine::Engine::instance().screen();
  const float c = std::clamp(NumberUtils::LerpRange(static_cast<float>(s.height) / static_cast<float>(s.width), 1.6f,
                                                    2.18f, 0.22f, 0.17f),
                             0.17f, 0.22f);
  const engine::Vec2 p = minimapCamera->screenToWorldPoint({0.19f * s.width, c * s.height});
  minimapCamera->transform().setLocalPosition({-p.x, p.y, -10});
}

GestureController* makeGestureController(engine::GameObject* parent, engine::Camera* mainCamera,
                                         engine::Camera* minimapCamera) {
  engine::GameObject* go = engine::GameObject::create("GestureController", parent);
  auto* g = go->addComponent<GestureController>();
  g->mainCamera = mainCamera;
  g->minimapCamera = minimapCamera;
  return g;
}
