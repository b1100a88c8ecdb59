#pragma once
// Where the board camera looks, for the game controller.
//
// The fitted view frames the whole board in the part of the screen the bars
// leave free (below the top bar, the level label and the time bar, above the
// hint and centre buttons), with a margin, centred there. The centre button,
// the return after a clear and zooming fully out come back to it, and it is
// worked out again whenever the screen changes size or shape (a resized
// window, a turned phone). While the token runs, the camera moves only when
// the token would leave the free part of the screen, so a view the player
// has moved stays. On far-out views the token, the target and the token's
// arrows are drawn larger than their cells, never smaller than a fixed size
// on screen. While zoomed in, the overview keeps out from over the token and
// the target.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/gfx/Mesh.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine
class GestureController;
class Maze;
class Player;

class CameraDirector {
 public:
  // Sizes in canvas units (a canvas is 3120 units high, whatever the screen).
  static constexpr float kMargin = 40.0f;         // between the board and the free area's edges
  static constexpr float kMinTokenSize = 100.0f;  // the token and the target, at the least
  static constexpr float kMinArrowSize = 38.0f;   // one of the token's arrows, at the least
  static constexpr float kCameraZ = -10.0f;

  struct View {
    engine::Vec2 centre;
    float size = 0;  // orthographic size: half the visible height
  };

  // ---- configured by the game controller and the screen builder ----
  const engine::Object* owner = nullptr;  // the camera's tweens belong to it
  engine::Camera* mainCamera = nullptr;
  engine::Camera* minimapCamera = nullptr;
  GestureController* gestures = nullptr;
  std::vector<engine::RectTransform*> topBars;     // interface along the top edge
  std::vector<engine::RectTransform*> bottomBars;  // interface along the bottom edge

  // The fitting rule: the camera view on a screen of `screen` pixels that
  // shows `board` (world units) as large as the rectangle `area` (pixels,
  // y up) holds it, centred in that rectangle.
  static View FitView(const engine::Bounds2& board, const engine::Rect& area, engine::Vec2 screen);
  // The scale that makes a thing `worldSize` across at least `minPixels`
  // on screen at `pixelsPerUnit` (1 when it already is).
  static float Boost(float worldSize, float pixelsPerUnit, float minPixels);
  // The smallest shift of a point (pixels) that puts it inside `area`.
  static engine::Vec2 IntoArea(engine::Vec2 point, const engine::Rect& area);
  // What the board draws, in world units (the cells when nothing is drawn yet).
  static engine::Bounds2 BoardBounds(const Maze& maze);

  // The part of the screen between the bars (pixels, y up), and the same
  // less the margin: the rectangle the board is fitted into.
  engine::Rect OpenArea() const;
  engine::Rect FitArea() const;

  // A board is laid out: measure it, fit the view and put the camera there.
  void Frame(const Maze& maze, engine::GameObject* token, engine::GameObject* target);
  // The board goes: the token and the target get their own sizes back.
  void Forget();
  bool framing() const { return !board_.empty(); }
  const View& home() const { return home_; }
  const engine::Bounds2& boardBounds() const { return board_; }

  // Moves the camera back to the fitted view over `seconds` (out-cubic),
  // then calls `done` (on a later frame, even for no time at all). A refit
  // on the way goes on to the new view.
  void ReturnHome(float seconds, std::function<void()> done = {});
  bool returning() const;
  // A zoom step that just changed the camera's size from `sizeBefore`:
  // zooming out slides the view towards the fitted one in step, so the
  // fitted size is always the fitted, centred view.
  void AfterZoom(float sizeBefore);

  // Every frame: refit on a new screen size, the follow, the least sizes on
  // screen and the overview's corner.
  void Update();

  // How much the token and the target are drawn larger now.
  float tokenBoost() const { return tokenBoost_; }

 private:
  void Refit();
  void Follow();
  void KeepReadable();
  void KeepOverviewClear();
  void PlaceArrows(float more);
  // The follow move's length: a part of the gestures' zoom duration (0.3 s).
  float FollowSeconds() const;
  void Place(const View& v);
  View Current() const;
  engine::Vec2 ScreenSize() const;
  void Restore();

  engine::Bounds2 board_;
  View home_;
  engine::Vec2 fittedFor_;  // the screen size of the fit
  engine::Vec2 fitMiddle_;  // the fit area's middle then (pixels)
  // The return to the fitted view.
  engine::Tween return_;
  // The follow move, linear; followSet_ is where it last put the camera.
  engine::Tween follow_;
  engine::Vec2 followSet_;
  bool wasRunning_ = false;
  // The token and the target whose sizes are kept up, with their own scales.
  engine::GameObject* token_ = nullptr;
  engine::GameObject* arrows_ = nullptr;
  engine::GameObject* target_ = nullptr;
  Player* player_ = nullptr;
  float arrowsBase_ = 1, targetBase_ = 1;
  std::vector<std::pair<engine::GameObject*, engine::Vec2>> arrowPlaces_;  // their own places
  float tokenBoost_ = 1;
};
