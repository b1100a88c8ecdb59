#include "play/CameraDirector.h"

#include <algorithm>
#include <cmath>

#include "board/CellScript.h"
#include "board/Maze.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/Renderable.h"
#include "engine/gfx/SpriteRenderer.h"
#include "play/gestures/GestureController.h"
#include "player/Player.h"
#include "player/TokenFactory.h"

using engine::Bounds2;
using engine::Rect;
using engine::Vec2;

namespace {

// World bounds of everything an object and its children draw.
void AddDrawn(const engine::GameObject& go, Bounds2& out) {
  if (!go.activeInHierarchy()) return;
  const engine::Mat3 world = go.transform().worldMatrix();
  for (const auto& c : go.components()) {
    auto* r = dynamic_cast<engine::Renderable*>(c.get());
    if (!r || !r->enabled()) continue;
    const Bounds2 b = r->localBounds();
    if (b.empty()) continue;
    const engine::Mat3 m = r->boundsInWorld() ? engine::Mat3::identity() : world;
    for (Vec2 p :
         {Vec2{b.minX, b.minY}, Vec2{b.maxX, b.minY}, Vec2{b.maxX, b.maxY}, Vec2{b.minX, b.maxY}}) {
      const Vec2 q = m.transformPoint(p);
      out.add(q.x, q.y);
    }
  }
  for (const auto& ch : go.children()) AddDrawn(*ch, out);
}

Rect Shrunk(const Rect& r, float by) {
  const float dx = std::min(by, r.width * 0.5f), dy = std::min(by, r.height * 0.5f);
  return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

float SpriteWidth(const engine::GameObject* go) {
  if (!go) return 0;
  const auto* s = go->getComponent<engine::SpriteRenderer>();
  return s ? s->size.x : 0;
}

// Only a real change is written, so a view at rest stays unchanged.
void SetScale(engine::GameObject* go, float s) {
  if (!go) return;
  const engine::Vec3 now = go->transform().localScale();
  if (now.x != s || now.y != s) go->transform().setLocalScale(engine::Vec3{s, s, now.z});
}

}  // namespace

// ------------------------------------------------------------ rules

CameraDirector::View CameraDirector::FitView(const Bounds2& board, const Rect& area, Vec2 screen) {
  View v;
  if (board.empty() || area.width <= 0 || area.height <= 0 || screen.y <= 0) return v;
  const float bw = std::max(board.maxX - board.minX, 1e-4f);
  const float bh = std::max(board.maxY - board.minY, 1e-4f);
  // The largest scale (pixels per world unit) at which the board fits both ways.
  const float ppu = std::min(area.width / bw, area.height / bh);
  v.size = screen.y / (2 * ppu);
  // The board's centre goes to the area's centre; the camera's to the screen's.
  const Vec2 boardCentre{(board.minX + board.maxX) * 0.5f, (board.minY + board.maxY) * 0.5f};
  const Vec2 offset = area.center() - screen * 0.5f;
  v.centre = boardCentre - offset * (1 / ppu);
  return v;
}

float CameraDirector::Boost(float worldSize, float pixelsPerUnit, float minPixels) {
  const float shown = worldSize * pixelsPerUnit;
  if (!(shown > 0) || shown >= minPixels) return 1;
  return minPixels / shown;
}

Vec2 CameraDirector::IntoArea(Vec2 p, const Rect& a) {
  Vec2 d{0, 0};
  if (p.x < a.x) d.x = a.x - p.x;
  if (p.x > a.x + a.width) d.x = a.x + a.width - p.x;
  if (p.y < a.y) d.y = a.y - p.y;
  if (p.y > a.y + a.height) d.y = a.y + a.height - p.y;
  return d;
}

Bounds2 CameraDirector::BoardBounds(const Maze& maze) {
  Bounds2 b;
  if (maze.gameObject()) AddDrawn(*maze.gameObject(), b);
  if (b.empty()) {
    // Not drawn yet: the cells' centres, half a cell out.
    for (const CellScript* c : maze.allCellScripts) {
      b.add(c->position.x - 0.5f, c->position.y - 0.5f);
      b.add(c->position.x + 0.5f, c->position.y + 0.5f);
    }
  }
  return b;
}

// ------------------------------------------------------------ the free part

Vec2 CameraDirector::ScreenSize() const {
  const engine::Screen& s = engine::Engine::instance().screen();
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Rect CameraDirector::OpenArea() const {
  const Vec2 screen = ScreenSize();
  float low = 0, high = screen.y;
  for (engine::RectTransform* rt : topBars) {
    Rect r;
    if (rt && rt->screenRect(r)) high = std::min(high, r.y);
  }
  for (engine::RectTransform* rt : bottomBars) {
    Rect r;
    if (rt && rt->screenRect(r)) low = std::max(low, r.y + r.height);
  }
  if (high < low) high = low;
  return {0, low, screen.x, high - low};
}

Rect CameraDirector::FitArea() const {
  const float unit = ScreenSize().y / engine::Canvas::MAX_HEIGHT;
  return Shrunk(OpenArea(), kMargin * unit);
}

// ------------------------------------------------------------ the board

void CameraDirector::Frame(const Maze& maze, engine::GameObject* token,
                           engine::GameObject* target) {
  Restore();
  board_ = BoardBounds(maze);
  token_ = token;
  player_ = token ? token->getComponent<Player>() : nullptr;
  arrows_ = player_ ? player_->arrowContainerTransform : nullptr;
  arrowsBase_ = arrows_ ? arrows_->transform().localScale().x : 1;
  arrowPlaces_.clear();
  if (arrows_)
    for (const auto& a : arrows_->children())
      arrowPlaces_.emplace_back(a.get(), a->transform().localPosition().xy());
  target_ = target;
  targetBase_ = target ? target->transform().localScale().x : 1;
  return_.kill();
  follow_.kill();
  fittedFor_ = ScreenSize();
  fitMiddle_ = FitArea().center();
  home_ = FitView(board_, FitArea(), fittedFor_);
  if (home_.size <= 0 && mainCamera) home_ = Current();
  Place(home_);
  if (gestures) {
    gestures->minimapFloor = OpenArea().y;
    gestures->setDefaultCameraSize(home_.size);
  }
  KeepReadable();
}

void CameraDirector::Restore() {
  SetScale(token_, 1);
  if (arrows_) SetScale(arrows_, arrowsBase_);
  PlaceArrows(1);
  if (target_) SetScale(target_, targetBase_);
  tokenBoost_ = 1;
}

void CameraDirector::Forget() {
  Restore();
  board_ = {};
  token_ = arrows_ = target_ = nullptr;
  player_ = nullptr;
  return_.kill();
  follow_.kill();
  wasRunning_ = false;
}

CameraDirector::View CameraDirector::Current() const {
  if (!mainCamera) return home_;
  return {mainCamera->transform().position().xy(), mainCamera->orthographicSize};
}

void CameraDirector::Place(const View& v) {
  if (!mainCamera || v.size <= 0) return;
  mainCamera->transform().setPosition({v.centre.x, v.centre.y, kCameraZ});
  mainCamera->orthographicSize = v.size;
}

// A new screen size: the fitted view of the new screen. A view at (or on its
// way back to) the fitted one becomes the new fitted one; a zoomed view keeps
// its zoom and what it showed in the middle of the free part.
void CameraDirector::Refit() {
  const Vec2 before = fittedFor_;
  const Vec2 screen = ScreenSize();
  fittedFor_ = screen;
  if (!mainCamera || board_.empty() || screen.x <= 0 || screen.y <= 0) return;
  const View now = Current();
  const View old = home_;
  const Vec2 oldMiddle = fitMiddle_;
  fitMiddle_ = FitArea().center();
  const View fresh = FitView(board_, FitArea(), screen);
  if (fresh.size <= 0) return;
  home_ = fresh;
  const float lastSize = gestures ? gestures->lastCameraSize : now.size;
  if (gestures) {
    gestures->minimapFloor = OpenArea().y;
    gestures->setDefaultCameraSize(fresh.size);
  }
  follow_.kill();
  const bool atHome = std::abs(now.size - old.size) <= 1e-4f * old.size &&
                      (now.centre - old.centre).length() <= 1e-4f * old.size;
  if (returning()) return;  // the return goes on to the new view
  if (atHome || old.size <= 0 || before.y <= 0) {
    Place(fresh);
    return;
  }
  // What was in the middle of the free part stays there, as far in.
  const float oldPpu = before.y / (2 * now.size);
  const Vec2 world = now.centre + (oldMiddle - before * 0.5f) * (1 / oldPpu);
  const float size = std::clamp(now.size / old.size * fresh.size, 0.1f * fresh.size, fresh.size);
  const float ppu = screen.y / (2 * size);
  const Vec2 offset = fitMiddle_ - screen * 0.5f;
  Place({world - offset * (1 / ppu), size});
  if (gestures)
    gestures->lastCameraSize =
        std::clamp(lastSize / old.size * fresh.size, 0.1f * fresh.size, fresh.size);
}

// ------------------------------------------------------------ moves

void CameraDirector::ReturnHome(float seconds, std::function<void()> done) {
  follow_.kill();
  return_.kill();
  const View from = Current();
  // Towards the fitted view of the moment, so a refit on the way goes on to the new one.
  return_ = engine::Tween::value(owner, 0, 1, seconds,
                                 [this, from](float k) {
                                   Place({from.centre + (home_.centre - from.centre) * k,
                                          from.size + (home_.size - from.size) * k});
                                 })
                .ease(engine::Ease::OutCubic)
                .onComplete(std::move(done));
}

float CameraDirector::FollowSeconds() const {
  return gestures ? GestureController::kFollowPart * gestures->zoomDuration : 0.3f;
}

bool CameraDirector::returning() const {
  return return_.isActive();
}

void CameraDirector::AfterZoom(float sizeBefore) {
  if (!mainCamera || home_.size <= 0) return;
  const float size = mainCamera->orthographicSize;
  if (size <= sizeBefore) return;  // zooming in goes where the fingers say
  const float gap = home_.size - sizeBefore;
  const float k = gap > 1e-6f ? std::clamp((size - sizeBefore) / gap, 0.0f, 1.0f) : 1.0f;
  const Vec2 at = mainCamera->transform().position().xy();
  Place({at + (home_.centre - at) * k, size});
}

// Only when the token would leave the free part of the screen does the
// camera move, and then by enough to bring it a little way back in (a sixth
// of that part), so the camera leads the token rather than chase its edge.
// While the whole board is in view the camera stays.
void CameraDirector::Follow() {
  if (!mainCamera) return;
  engine::Transform& cam = mainCamera->transform();
  // A gesture that moved the camera since ends the follow move.
  if (follow_.isActive() && (cam.position().xy() - followSet_).length() > 1e-5f) follow_.kill();
  const bool running = player_ && player_->isBeingMoved;
  if (gestures) gestures->isCameraFollowed = running && wasRunning_;
  if (running && wasRunning_ && token_ && !returning()) {
    const Rect open = OpenArea();
    const Vec2 lo = mainCamera->worldToScreenPoint({board_.minX, board_.minY});
    const Vec2 hi = mainCamera->worldToScreenPoint({board_.maxX, board_.maxY});
    const bool wholeBoard = open.contains(lo) && open.contains(hi);
    const float ppu = ScreenSize().y / (2 * mainCamera->orthographicSize);
    const float half = 0.5f * SpriteWidth(player_->body) * tokenBoost_ * ppu;
    const Rect keep = Shrunk(open, half);
    const Vec2 p = mainCamera->worldToScreenPoint(token_->transform().position().xy());
    if (!wholeBoard && !keep.contains(p)) {
      const Rect lead = Shrunk(keep, std::min(keep.width, keep.height) / 6);
      // The camera moves against the shift the token needs on screen.
      const Vec2 to = cam.position().xy() - IntoArea(p, lead) * (1 / ppu);
      followSet_ = cam.position().xy();
      follow_.kill();
      follow_ = engine::Tween::to(
                    owner, [this] { return followSet_; },
                    [this](Vec2 at) {
                      engine::Transform& t = mainCamera->transform();
                      if ((t.position().xy() - followSet_).length() > 1e-5f) return;
                      t.setPosition({at.x, at.y, kCameraZ});
                      followSet_ = at;
                    },
                    to, FollowSeconds())
                    .ease(engine::Ease::Linear);
    }
  }
  wasRunning_ = running;
}

// ------------------------------------------------------------ readable at any zoom

void CameraDirector::KeepReadable() {
  if (!mainCamera || !token_ || !player_ || mainCamera->orthographicSize <= 0) return;
  const float screenH = ScreenSize().y;
  const float ppu = screenH / (2 * mainCamera->orthographicSize);
  const float unit = screenH / engine::Canvas::MAX_HEIGHT;
  tokenBoost_ = Boost(SpriteWidth(player_->body), ppu, kMinTokenSize * unit);
  SetScale(token_, tokenBoost_);
  if (arrows_) {
    const float arrow = TokenFactory::kArrowWidth * TokenFactory::kArrowScale * arrowsBase_;
    const float more = Boost(arrow * tokenBoost_, ppu, kMinArrowSize * unit);
    SetScale(arrows_, arrowsBase_ * more);
    PlaceArrows(more);
  }
  if (target_)
    SetScale(target_,
             targetBase_ * Boost(SpriteWidth(target_) * targetBase_, ppu, kMinTokenSize * unit));
}

// Arrows drawn `more` times larger stay as near the token's body as before:
// only as much further out as they grew.
void CameraDirector::PlaceArrows(float more) {
  for (auto& [arrow, place] : arrowPlaces_) {
    const float d = place.length();
    if (d <= 0) continue;
    const float grown = 0.5f * TokenFactory::kArrowLength * 1.5f * TokenFactory::kArrowScale;
    const float out = (d + grown * (more - 1)) / (more * d);
    const engine::Vec3 at = arrow->transform().localPosition();
    if (at.x != place.x * out || at.y != place.y * out)
      arrow->transform().setLocalPosition({place.x * out, place.y * out, at.z});
  }
}

// While zoomed in, the overview takes the first corner where it covers
// neither the token nor the target, and stays out of sight when none is free.
void CameraDirector::KeepOverviewClear() {
  if (!gestures || !minimapCamera || !mainCamera || !token_) return;
  if (!minimapCamera->gameObject()->activeInHierarchy()) {
    if (gestures->minimapCorner() != 0) gestures->SetMinimapCorner(0);
    return;
  }
  const float ppu = ScreenSize().y / (2 * mainCamera->orthographicSize);
  // Only what the player sees of them counts (not what is under the bars).
  const Rect open = OpenArea();
  std::vector<Rect> keepClear;
  auto keep = [&](const engine::GameObject* go, float width) {
    const Vec2 c = mainCamera->worldToScreenPoint(go->transform().position().xy());
    const float h = 0.5f * width * ppu;
    const Vec2 lo{std::max(c.x - h, open.x), std::max(c.y - h, open.y)};
    const Vec2 hi{std::min(c.x + h, open.x + open.width), std::min(c.y + h, open.y + open.height)};
    if (lo.x < hi.x && lo.y < hi.y) keepClear.push_back(Rect::fromMinMax(lo, hi));
  };
  keep(token_, SpriteWidth(player_->body) * tokenBoost_);
  if (target_ && target_->activeInHierarchy())
    keep(target_, SpriteWidth(target_) * target_->transform().localScale().x);
  auto clear = [&](int corner) {
    const Rect r = gestures->MinimapRectAt(corner);
    if (r.width <= 0) return true;  // not measured yet
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const Rect& k) { return r.overlaps(k); });
  };
  const int now = gestures->minimapCorner();
  if (now >= 0 && clear(now)) return;
  for (int corner = 0; corner < 4; ++corner)
    if (clear(corner)) {
      gestures->SetMinimapCorner(corner);
      return;
    }
  gestures->SetMinimapCorner(-1);
}

// ------------------------------------------------------------ every frame

void CameraDirector::Update() {
  if (board_.empty()) return;
  if (!(ScreenSize() == fittedFor_)) Refit();
  Follow();
  KeepReadable();
  KeepOverviewClear();
}
