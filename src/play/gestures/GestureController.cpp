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
#include "play/CameraDirector.h"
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
  home_ = {-p.x, p.y};
  // Another corner: the same picture moved across or down on screen.
  const Vec2 shift = CornerShift(corner_ < 0 ? 0 : corner_);
  const float upp = minimapCamera->worldUnitsPerPixel(static_cast<int>(res.y));
  t.setLocalPosition({home_.x - shift.x * upp, home_.y - shift.y * upp, kCameraZ});
  minimapCamera->setEnabled(corner_ >= 0);
}

Vec2 GestureController::CornerShift(int corner) const {
  const engine::Rect r = MinimapRectAt(0);
  if (corner <= 0 || r.width <= 0) return {0, 0};
  const Vec2 res = placedFor_;
  Vec2 d{0, 0};
  // Across: as far from the right edge as it was from the left.
  if (corner & 1) d.x = res.x - (r.x + r.width) - r.x;
  // Down: as far above the bottom bar as it was below the overview's top.
  if (corner & 2) {
    const float gap = kMinimapViewportTop * res.y - (r.y + r.height);
    d.y = minimapFloor + gap - r.y;
  }
  return d;
}

engine::Rect GestureController::MinimapRectAt(int corner) const {
  if (!minimapCamera || !card || card->cardBounds().empty()) return {};
  const Vec2 res = placedFor_;
  if (res.x <= 0 || res.y <= 0 || minimapCamera->orthographicSize <= 0) return {};
  // The card seen from the overview's place in the upper left corner.
  const engine::Rect view =
      minimapCamera->pixelRect(static_cast<int>(res.x), static_cast<int>(res.y));
  const float ppu = view.height / (2 * minimapCamera->orthographicSize);
  const engine::Bounds2& b = card->cardBounds();
  const Vec2 lo = view.center() + (Vec2{b.minX, b.minY} - home_) * ppu;
  const Vec2 hi = view.center() + (Vec2{b.maxX, b.maxY} - home_) * ppu;
  engine::Rect r = engine::Rect::fromMinMax(lo, hi);
  if (corner > 0) {
    const Vec2 d = CornerShift(corner);
    r.x += d.x;
    r.y += d.y;
  }
  return r;
}

void GestureController::SetMinimapCorner(int corner) {
  if (corner == corner_) return;
  corner_ = corner;
  PlaceMinimap();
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

// Zooms to `newSize` (within the limits) about a point of the screen, which
// stays where it is; zooming out also slides the view towards the fitted one.
void GestureController::ZoomTowards(Vec2 screenPoint, float newSize) {
  if (!mainCamera) return;
  const float s = mainCamera->orthographicSize;
  ZoomOrthoCamera(*mainCamera, mainCamera->screenToWorldPoint(screenPoint), s - newSize);
  if (director) director->AfterZoom(s);
  lastCameraSize = mainCamera->orthographicSize;
  ShowMinimapForSize();
}

void GestureController::OnPinch(engine::GestureRecognizer& r) {
  if (TokenRunning()) return;
  auto& pinch = static_cast<engine::PinchRecognizer&>(r);
  switch (pinch.state()) {
    case GestureState::Executing:
      HoldSwipes();
      // The view grows and shrinks with the fingers' spread, about the
      // point between them.
      if (mainCamera && pinch.scaleMultiplier > 0)
        ZoomTowards({pinch.focusX, pinch.focusY},
                    mainCamera->orthographicSize / pinch.scaleMultiplier);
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
    ZoomTowards(m, mainCamera->orthographicSize / std::pow(kWheelNotchZoom, notches));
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

void GestureController::update(float) {
  if (!(ScreenSize() == placedFor_) && _defaultCameraSize > 0) PlaceMinimap();
  OnMouse();
  TryGiveSwipesBack();
}

GestureController* makeGestureController(engine::GameObject* parent, engine::Camera* mainCamera,
                                         engine::Camera* minimapCamera) {
  engine::GameObject* go = engine::GameObject::create("GestureController", parent);
  auto* g = go->addComponent<GestureController>();
  g->mainCamera = mainCamera;
  g->minimapCamera = minimapCamera;
  if (minimapCamera) minimapCamera->viewport = {0, 0, 1, GestureController::kMinimapViewportTop};
  g->card = MinimapCard::Make(go, g);
  return g;
}
