/*
 * Builds the backdrop and view frame that the overview camera draws with the board. After set-up
 * the work happens in the late update: while the overview camera is active, it remeasures the
 * backdrop if the board or fitted camera size differs from the last build, or if the overview was
 * off in between. The frame is then redrawn from the main camera's visible rectangle, clipped to
 * the backdrop's bounds, which therefore have to be current first.
 */
#include "play/gestures/MinimapCard.h"

#include <algorithm>

#include "board/Maze.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Polyline.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "play/CameraDirector.h"
#include "play/GameUi.h"
#include "play/gestures/GestureController.h"
#include "player/Player.h"

using engine::Bounds2;

// The cameras must already be set on `gestures`: the culling masks are changed only here, and a
// null camera is skipped.
MinimapCard* MinimapCard::Make(engine::GameObject* parent, GestureController* gestures) {
  engine::GameObject* go = engine::GameObject::create("MinimapCard", parent);
  go->layer = kLayer;
  auto* self = go->addComponent<MinimapCard>();
  self->gestures = gestures;
  self->card = go->addComponent<engine::ShapeRenderer>();
  self->card->sortingLayer = -1;  // under the whole board
  engine::GameObject* frame = engine::GameObject::create("MinimapView", go);
  frame->layer = kLayer;
  self->view = frame->addComponent<engine::ShapeRenderer>();
  self->view->sortingLayer = 1;  // over the token and the trail
  if (gestures) {
    if (gestures->minimapCamera) gestures->minimapCamera->cullingMask |= 1u << kLayer;
    if (gestures->mainCamera) gestures->mainCamera->cullingMask &= ~(1u << kLayer);
  }
  return self;
}

void MinimapCard::Rebuild(const Bounds2& board, float unit) {
  const float margin = 0.06f * unit;
  // Starts from empty bounds, since adding to the old ones would keep the previous board's extent.
  cardBounds_ = {};
  cardBounds_.add(board.minX - margin, board.minY - margin);
  cardBounds_.add(board.maxX + margin, board.maxY + margin);
  engine::Mesh& m = card->editMesh();
  m.clear();
  const float w = cardBounds_.maxX - cardBounds_.minX, h = cardBounds_.maxY - cardBounds_.minY;
  const float edge = 0.02f * unit;
  engine::Color rim = GameUi::kLavender;
  rim.a = 0.55f;
  // The rim goes in first so the fill lies over it and leaves only a thin edge. With a unit of 10
  // the edge is 0.2 and the corner radii are 2.0 and 1.8, so both outlines curve around the same
  // centres.
  engine::shapes::addRoundedRect(m, cardBounds_.minX - edge, cardBounds_.minY - edge, w + 2 * edge,
                                 h + 2 * edge, 3 * margin + edge, rim);
  engine::Color fill = GameUi::kNightDeep;
  engine::shapes::addRoundedRect(m, cardBounds_.minX, cardBounds_.minY, w, h, 3 * margin, fill);
}

void MinimapCard::lateUpdate(float) {
  if (!gestures || !gestures->minimapCamera || !gestures->mainCamera) return;
  if (!gestures->minimapCamera->isActiveAndEnabled()) {
    boardOf_ = nullptr;  // measured again the next time it shows
    return;
  }
  const Maze* maze = gestures->player ? gestures->player->maze : nullptr;
  const float unit = gestures->defaultCameraSize();
  if (!maze || !maze->gameObject() || unit <= 0) return;
  if (maze != boardOf_ || unit != unitOf_ || cardBounds_.empty()) {
    Rebuild(CameraDirector::BoardBounds(*maze), unit);
    boardOf_ = maze;
    unitOf_ = unit;
  }

  // The main camera's view, cut to the card.
  const engine::Screen& s = engine::Engine::instance().screen();
  const engine::Rect r = gestures->mainCamera->visibleWorldRect(s.width, s.height);
  viewBounds_ = {};
  const float x0 = std::max(r.x, cardBounds_.minX), y0 = std::max(r.y, cardBounds_.minY);
  const float x1 = std::min(r.x + r.width, cardBounds_.maxX),
              y1 = std::min(r.y + r.height, cardBounds_.maxY);
  engine::Mesh& m = view->editMesh();
  m.clear();
  // With no overlap the frame's mesh and bounds stay empty, as both were cleared above.
  if (x1 <= x0 || y1 <= y0) return;
  viewBounds_.add(x0, y0);
  viewBounds_.add(x1, y1);
  engine::PolylineStyle style;
  // Tied to the fitted size rather than the current zoom, so zooming the main camera does not
  // change the line's thickness.
  style.width = 0.035f * unit;
  style.startColor = style.endColor = GameUi::kGold;
  style.cornerVertices = 4;
  style.loop = true;
  engine::addPolyline(m, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, style);
}
