#pragma once
// Camera gestures of the game screen: two- and three-finger pan, pinch zoom
// between a tenth of the fitted size and the fitted size, the overview
// camera while zoomed in, swipes suspended during a gesture, and the camera
// following the running token.
#include "engine/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class Player;

class GestureController : public engine::Component {
 public:
  engine::Camera* mainCamera = nullptr;
  engine::Camera* minimapCamera = nullptr;
  Player* player = nullptr;  // set by the game screen controller at every game start
  float zoomDuration = 1.0f;
  float lastCameraSize = 0.0f;
  bool isCameraFollowed = false;

  // The fitted camera size of the current board. Setting it also sets
  // lastCameraSize and places the overview camera.
  float defaultCameraSize() const { return _defaultCameraSize; }
  void setDefaultCameraSize(float v);

 protected:
  float _defaultCameraSize = 0.0f;
};

// Puts the controller on an object named "GestureController" under `parent`.
GestureController* makeGestureController(engine::GameObject* parent, engine::Camera* mainCamera,
                                         engine::Camera* minimapCamera);
