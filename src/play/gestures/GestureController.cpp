#include "play/gestures/GestureController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"
#include "foundation/MathUtils.h"
#include "foundation/NumberUtils.h"
#include "play/gestures/MinimapCard.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

using engine::GestureState;
using engine::Vec2;
using engine::Vec3;

namespace {

engine::Vec2 ScreenSize() {
  const engine::Screen& s = engine::Engine::instance().screen();
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

// Interface elements named "PassThrough..." let a gesture reach the board,
// ones named "NoPass..." keep it; the facility decides for the rest.
std::optional<bool> CaptureByName(engine::GameObject& element) {
  const std::string& n = element.name();
  if (n.rfind("PassThrough", 0) == 0) return false;
  if (n.rfind("NoPass", 0) == 0) return true;
  return std::nullopt;
}

}  // namespace

GestureController::GestureController() = default;
GestureController::~GestureController() = default;

float GestureController::MinimapHeightFactor(float ratio) {
  return std::clamp(NumberUtils::LerpRange(ratio, 1.6f, 2.18f, 0.22f, 0.17f), 0.17f, 0.22f);
}

void GestureController::awake() {
  resolution = ScreenSize();
}

void GestureController::start() {
  engine::Gestures& g = engine::Gestures::instance();
  panGesture = std::make_unique<engine::PanRecognizer>();
  panGesture->minimumNumberOfTouchesToTrack = kPanMinTouches;
  panGesture->maximumNumberOfTouchesToTrack = kPanMaxTouches;
  panGesture->stateUpdated = [this](engine::GestureRecognizer& r) { OnPan(r); };
  g.add(panGesture.get());

  scaleGesture = std::make_unique<engine::PinchRecognizer>();
  scaleGesture->stateUpdated = [this](engine::GestureRecognizer& r) { OnPinch(r); };
  scaleGesture->threshold = kPinchThreshold;
  scaleGesture->zoomSpeed = kPinchZoomSpeed;
  g.add(scaleGesture.get());

  g.allowSimultaneous(panGesture.get(), scaleGesture.get());
  g.captureRule = CaptureByName;
}

void GestureController::onEnable() {
  if (panGesture) panGesture->enabled = true;
  if (scaleGesture) scaleGesture->enabled = true;
  // The wheel and the right button are read here, so the facility's own
  // mouse stand-ins would do everything twice.
  engine::Gestures& g = engine::Gestures::instance();
  mouseStandInsBefore_ = g.mouseStandIns;
  g.mouseStandIns = false;
}

void GestureController::onDisable() {
  // A running gesture ends (its end report starts the give-back timer, which
  // then finds the object switched off and leaves the swipes alone).
  if (panGesture) {
    panGesture->enabled = false;
    panGesture->reset();
  }
  if (scaleGesture) {
    scaleGesture->enabled = false;
    scaleGesture->reset();
  }
  engine::Gestures::instance().mouseStandIns = mouseStandInsBefore_;
  // Whoever switched the object off now has the say over the swipes.
  giveBackWhenFree_ = false;
  swipesHeld_ = false;
  rightDragging_ = false;
  followLeft_ = 0;
  isCameraFollowed = false;
}

void GestureController::onDestroy() {
  engine::Gestures& g = engine::Gestures::instance();
  if (panGesture) g.remove(panGesture.get());
  if (scaleGesture) g.remove(scaleGesture.get());
  if (panGesture || scaleGesture) g.captureRule = nullptr;
  panGesture.reset();
  scaleGesture.reset();
}

// ------------------------------------------------------------ camera size

void GestureController::setDefaultCameraSize(float v) {
  _defaultCameraSize = v;
  lastCameraSize = v;
  resolution = ScreenSize();
  PlaceMinimap();
}

void GestureController::PlaceMinimap() {
  placedFor_ = ScreenSize();
  if (!minimapCamera) return;
  engine::Transform& t = minimapCamera->transform();
  t.setLocalPosition({0, 0, kCameraZ});
  minimapCamera->orthographicSize = kMinimapSizeFactor * _defaultCameraSize;
  const Vec2 res = placedFor_;
  if (res.x <= 0 || res.y <= 0) return;
  const float c = MinimapHeightFactor(res.y / res.x);
  // The board's centre lands at 19 % of the width from the left and c of
  // the screen's height below the top of the overview's viewport: its upper
  // left corner.
  const Vec2 p = minimapCamera->screenToWorldPoint({0.19f * res.x, c * res.y});
  t.setLocalPosition({-p.x, p.y, kCameraZ});
}

void GestureController::ZoomOrthoCamera(engine::Camera& camera, Vec2 point, float amount) {
  const float s = camera.orthographicSize;
  if (!(s > 0)) return;
  const float size = std::clamp(s - amount, minCameraSize(), maxCameraSize());
  // Only the change that the limits allow moves the camera, so the point
  // stays under the fingers and a pinch at a limit does not slide the board.
  const float applied = s - size;
  const Vec3 pos = camera.transform().position();
  const Vec2 at = pos.xy() + (point - pos.xy()) * (applied / s);
  camera.transform().setPosition({at.x, at.y, kCameraZ});
  camera.orthographicSize = size;
}

void GestureController::PanByPixels(Vec2 pixels) {
  if (!mainCamera) return;
  const Vec2 origin = mainCamera->screenToWorldPoint({0, 0});
  const Vec2 moved = mainCamera->screenToWorldPoint(pixels);
  const Vec3 pos = mainCamera->transform().position();
  const Vec2 at = pos.xy() - (moved - origin);
  mainCamera->transform().setPosition({at.x, at.y, kCameraZ});
}

void GestureController::ShowMinimapForSize() {
  if (!minimapCamera || !mainCamera) return;
  minimapCamera->gameObject()->setActive(mainCamera->orthographicSize <
                                         kMinimapBelow * _defaultCameraSize);
}

// ------------------------------------------------------------ gestures

bool GestureController::TokenRunning() const {
  return player && player->isBeingMoved;
}

bool GestureController::GestureRunning() const {
  return (panGesture && panGesture->isRunning()) || (scaleGesture && scaleGesture->isRunning()) ||
         rightDragging_;
}

void GestureController::OnPan(engine::GestureRecognizer& r) {
  if (TokenRunning()) return;
  auto& pan = static_cast<engine::PanRecognizer&>(r);
  switch (pan.state()) {
    case GestureState::Executing:
      HoldSwipes();
      PanByPixels(Vec2{pan.deltaX, pan.deltaY} * kPanSpeed);
      break;
    case GestureState::Began:
      HoldSwipes();
      break;
    default:
      GiveSwipesBackLater();
      break;
  }
}

Vec2 GestureController::ZoomPointer() const {
  // The primary finger of the pinch: the first touch that the board gets.
  const engine::Input& in = engine::Engine::instance().input();
  const auto& free = engine::Gestures::instance().freeTouches();
  for (const engine::Touch& t : in.touches())
    for (const engine::GestureTouch& f : free)
      if (f.id == t.id) return t.position;
  if (scaleGesture) return {scaleGesture->focusX, scaleGesture->focusY};
  return in.mousePosition();
}

void GestureController::OnPinch(engine::GestureRecognizer& r) {
  if (TokenRunning()) return;
  auto& pinch = static_cast<engine::PinchRecognizer&>(r);
  switch (pinch.state()) {
    case GestureState::Executing:
      HoldSwipes();
      if (mainCamera) {
        const Vec2 point = mainCamera->screenToWorldPoint(ZoomPointer());
        ZoomOrthoCamera(*mainCamera, point, (pinch.scaleMultiplier - 1.0f) * kZoomStep);
        lastCameraSize = mainCamera->orthographicSize;
        ShowMinimapForSize();
      }
      break;
    case GestureState::Began:
      HoldSwipes();
      break;
    default:
      if (mainCamera) lastCameraSize = mainCamera->orthographicSize;
      GiveSwipesBackLater();
      break;
  }
}

// The desktop's wheel and right-button drag, under the same rules as the
// fingers: not over an interface element that keeps them, not while the
// token runs, and no swipes until 1.75 s after the last of them.
void GestureController::OnMouse() {
  const engine::Input& in = engine::Engine::instance().input();
  const Vec2 m = in.mousePosition();
  engine::Gestures& g = engine::Gestures::instance();

  if (in.mouseButtonDown(engine::MouseButton::Right) && !rightDragging_ && !g.capturesAt(m)) {
    rightDragging_ = true;
    rightLast_ = m;
    if (!TokenRunning()) HoldSwipes();
  }
  if (rightDragging_) {
    if (!in.mouseButton(engine::MouseButton::Right)) {
      rightDragging_ = false;
      GiveSwipesBackLater();
    } else if (!(m == rightLast_)) {
      // The grabbed point stays under the pointer.
      if (!TokenRunning()) {
        HoldSwipes();
        PanByPixels(m - rightLast_);
      }
      rightLast_ = m;
    }
  }

  const float notches = in.wheelDelta().y;
  if (notches != 0 && mainCamera && _defaultCameraSize > 0 && !TokenRunning() && !g.capturesAt(m)) {
    HoldSwipes();
    const float s = mainCamera->orthographicSize;
    const float want = s / std::pow(kWheelNotchZoom, notches);
    ZoomOrthoCamera(*mainCamera, mainCamera->screenToWorldPoint(m), s - want);
    lastCameraSize = mainCamera->orthographicSize;
    ShowMinimapForSize();
    GiveSwipesBackLater();
  }
}

// ------------------------------------------------------------ swipes

void GestureController::SetSwipes(bool on) {
  if (!player) return;
  if (auto* s = player->getComponent<SwipeManager>()) s->setEnabled(on);
}

void GestureController::HoldSwipes() {
  swipesBack_.cancel();
  giveBackWhenFree_ = false;
  swipesHeld_ = true;
  SetSwipes(false);
}

void GestureController::GiveSwipesBackLater() {
  swipesBack_.cancel();
  swipesBack_ = after(kSwipesBackAfter, [this] {
    if (!gameObject()->activeInHierarchy()) return;
    giveBackWhenFree_ = true;
    TryGiveSwipesBack();
  });
}

bool GestureController::PointerDown() const {
  // A touch that lifts this frame still counts: the detector would read its release.
  const engine::Input& in = engine::Engine::instance().input();
  if (in.touchCount() > 0) return true;
  return in.mouseButton(engine::MouseButton::Left) || in.mouseButtonUp(engine::MouseButton::Left);
}

// A finger (or the left button) that went down while swipes were held back
// would be measured from a stale press when it lifts, so swipes come back
// only once nothing is pressed and no other gesture has started.
void GestureController::TryGiveSwipesBack() {
  if (!giveBackWhenFree_) return;
  if (!gameObject()->activeInHierarchy()) {
    giveBackWhenFree_ = false;
    return;
  }
  if (GestureRunning() || PointerDown()) return;
  giveBackWhenFree_ = false;
  if (!swipesHeld_) return;
  swipesHeld_ = false;
  SetSwipes(true);
}

// ------------------------------------------------------------ follow

bool GestureController::TokenVisible() const {
  if (!player || !player->body) return false;
  engine::GameObject* body = player->body;
  auto* sprite = body->getComponent<engine::SpriteRenderer>();
  if (!sprite || !sprite->isActiveAndEnabled()) return false;
  const engine::Bounds2 local = sprite->localBounds();
  const engine::Mat3 m = body->transform().worldMatrix();
  engine::Bounds2 b;
  if (local.empty()) {
    const Vec2 p = m.transformPoint({0, 0});
    b.add(p.x, p.y);
  } else {
    for (Vec2 c : {Vec2{local.minX, local.minY}, Vec2{local.maxX, local.minY},
                   Vec2{local.maxX, local.maxY}, Vec2{local.minX, local.maxY}}) {
      const Vec2 p = m.transformPoint(c);
      b.add(p.x, p.y);
    }
  }
  const engine::Screen& s = engine::Engine::instance().screen();
  for (engine::Camera* cam : engine::Camera::allCameras()) {
    if (!cam->sees(body->layer)) continue;
    const engine::Rect r = cam->visibleWorldRect(s.width, s.height);
    engine::Bounds2 view;
    view.add(r.x, r.y);
    view.add(r.x + r.width, r.y + r.height);
    if (view.overlaps(b)) return true;
  }
  return false;
}

void GestureController::FollowToken(float dt) {
  if (!mainCamera) return;
  engine::Transform& cam = mainCamera->transform();
  // Carry on the move of the last frames, unless someone else (the centre
  // button, the return at a clear) has moved the camera since.
  if (followLeft_ > 0) {
    const Vec2 now = cam.position().xy();
    if ((now - followSet_).length() > 1e-5f) {
      followLeft_ = 0;
    } else {
      const float step = std::min(dt, followLeft_);
      const Vec2 at = now + (followTo_ - now) * (step / followLeft_);
      followLeft_ -= step;
      cam.setPosition({at.x, at.y, kCameraZ});
      followSet_ = at;
    }
  }

  const bool running = TokenRunning();
  if (isCameraFollowed && running) {
    const Vec3 c = cam.position();
    const bool offCentre = !MathUtils::IsEqualFloat(c.x, 0) && !MathUtils::IsEqualFloat(c.y, 0);
    const bool follow = offCentre ||
                        mainCamera->orthographicSize < kMinimapBelow * _defaultCameraSize ||
                        !TokenVisible();
    if (follow) {
      // A new move every frame, so the camera trails the token by about 0.3 s.
      const Vec3 t = player->transform().position();
      followTo_ = {t.x, t.y};
      followLeft_ = kFollowPart * zoomDuration;
      followSet_ = c.xy();
    }
  }
  if (isCameraFollowed && !running)
    isCameraFollowed = false;
  else if (!isCameraFollowed && running)
    isCameraFollowed = true;
}

void GestureController::update(float dt) {
  if (!(ScreenSize() == placedFor_) && _defaultCameraSize > 0) PlaceMinimap();
  OnMouse();
  FollowToken(dt);
  TryGiveSwipesBack();
}

GestureController* makeGestureController(engine::GameObject* parent, engine::Camera* mainCamera,
                                         engine::Camera* minimapCamera) {
  engine::GameObject* go = engine::GameObject::create("GestureController", parent);
  auto* g = go->addComponent<GestureController>();
  g->mainCamera = mainCamera;
  g->minimapCamera = minimapCamera;
  if (minimapCamera) minimapCamera->viewport = {0, 0, 1, GestureController::kMinimapViewportTop};
  MinimapCard::Make(go, g);
  return g;
}
