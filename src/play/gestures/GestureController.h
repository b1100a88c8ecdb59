#pragma once
// Camera gestures of the game screen. Two or three fingers drag the board,
// two fingers pinch it (as far as their spread changes, about the point
// between them) between a tenth of the fitted size and the fitted size; the
// overview camera shows the whole board in a corner while the view is zoomed
// in; one-finger swipes are held back while a gesture runs and given back
// 1.75 s after it. On a desktop the mouse wheel zooms towards the pointer and
// a right-button drag moves the board, within the same limits. Where the
// camera goes besides (the fitted view, the follow) is the game controller's
// camera director's say.
//
// Fingers that lift or land in the middle of a gesture never make the board
// jump: the recognisers only compare fingers that were down in both frames,
// so the gesture goes on from where the remaining fingers are.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Timers.h"

namespace engine {
class Camera;
class GameObject;
class GestureRecognizer;
class PanRecognizer;
class PinchRecognizer;
}  // namespace engine
class CameraDirector;
class MinimapCard;
class Player;

class GestureController : public engine::Component {
 public:
  // Pan and pinch set-up of the gesture facility.
  static constexpr int kPanMinTouches = 2;
  static constexpr int kPanMaxTouches = 3;
  static constexpr float kPinchThreshold = 0.01f;
  static constexpr float kPinchZoomSpeed = 0.85f;
  // The board follows the fingers at 1.5 times their speed.
  static constexpr float kPanSpeed = 1.5f;
  // Zoom limits and the overview threshold, as parts of the fitted size.
  static constexpr float kMinSizeFactor = 0.1f;
  static constexpr float kMinimapBelow = 0.8f;
  static constexpr float kMinimapSizeFactor = 3.0f;
  // Swipes come back this long after a gesture ends.
  static constexpr float kSwipesBackAfter = 1.75f;
  static constexpr float kCameraZ = -10.0f;
  // The follow move lasts this part of zoomDuration.
  static constexpr float kFollowPart = 0.3f;
  // The overview camera draws below the game screen's top bar, level label
  // and time bar (the top 23 % of the screen), so none of them covers it.
  static constexpr float kMinimapViewportTop = 0.77f;
  // Desktop: one wheel notch makes the view this much smaller (zooms in).
  static constexpr float kWheelNotchZoom = 1.15f;

  engine::Camera* mainCamera = nullptr;
  engine::Camera* minimapCamera = nullptr;
  std::unique_ptr<engine::PanRecognizer> panGesture;
  std::unique_ptr<engine::PinchRecognizer> scaleGesture;
  Player* player = nullptr;  // set by the game screen controller at every game start
  float zoomDuration = 1.0f;
  engine::Vec2 resolution;  // screen pixels when the controller was made (and at each new board)
  float lastCameraSize = 0.0f;
  bool isCameraFollowed = false;  // kept by the camera director
  CameraDirector* director = nullptr;
  MinimapCard* card = nullptr;
  // The lowest the overview may come down to (pixels, y up): the top of the bottom bar.
  float minimapFloor = 0;

  GestureController();
  ~GestureController() override;

  // The fitted camera size of the current board. Setting it also sets
  // lastCameraSize and places the overview camera.
  float defaultCameraSize() const { return _defaultCameraSize; }
  void setDefaultCameraSize(float v);

  // Zooms `camera` towards the world point `point` by `amount` world units of
  // camera size (positive zooms in), within the zoom limits. The point under
  // it stays where it is on screen; at a limit the camera does not move.
  void ZoomOrthoCamera(engine::Camera& camera, engine::Vec2 point, float amount);
  // Moves the main camera so the board follows a movement of `pixels`.
  void PanByPixels(engine::Vec2 pixels);

  float minCameraSize() const { return kMinSizeFactor * _defaultCameraSize; }
  float maxCameraSize() const { return _defaultCameraSize; }
  // Whether this controller holds the token's swipes back just now.
  bool swipesHeld() const { return swipesHeld_; }
  // The overview height factor for a screen of this height ÷ width.
  static float MinimapHeightFactor(float ratio);
  // The overview's corner: 0 upper left, 1 upper right, 2 lower left, 3
  // lower right; -1 keeps it out of sight.
  int minimapCorner() const { return corner_; }
  void SetMinimapCorner(int corner);
  // Where the overview's card would be on screen in a corner (pixels, y up;
  // empty before its card is measured).
  engine::Rect MinimapRectAt(int corner) const;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update(float dt) override;

 protected:
  float _defaultCameraSize = 0.0f;

 private:
  void OnPan(engine::GestureRecognizer& g);
  void OnPinch(engine::GestureRecognizer& g);
  void OnMouse();
  bool TokenRunning() const;
  bool GestureRunning() const;
  bool PointerDown() const;
  void ZoomTowards(engine::Vec2 screenPoint, float newSize);
  engine::Vec2 CornerShift(int corner) const;
  void ShowMinimapForSize();
  void PlaceMinimap();
  void HoldSwipes();
  void GiveSwipesBackLater();
  void TryGiveSwipesBack();
  void SetSwipes(bool on);

  engine::Timer swipesBack_;
  bool swipesHeld_ = false;
  bool giveBackWhenFree_ = false;
  bool mouseStandInsBefore_ = true;
  bool rightDragging_ = false;
  engine::Vec2 rightLast_;
  engine::Vec2 placedFor_;  // screen size the overview was placed for
  int corner_ = 0;
  engine::Vec2 home_;  // the overview's place in the upper left corner
};

// Puts the controller on an object named "GestureController" under `parent`.
GestureController* makeGestureController(engine::GameObject* parent, engine::Camera* mainCamera,
                                         engine::Camera* minimapCamera);
