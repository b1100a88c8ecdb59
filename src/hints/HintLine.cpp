/*
 * Keeps the hint line's points and looks in shape_ and copies them to the object's line renderer
 * through Sync. A route is gathered with InitLine and AddLine, then turned into allHints by
 * Simplify, none of which draws the finished route; ShowHint later cuts the visible stretch out of
 * allHints.
 */
#include "hints/HintLine.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/LineRenderer.h"
#include "foundation/GameEvent.h"
#include "hints/HintStretch.h"

HintLine* HintLine::CreateObject(engine::GameObject* parent, int sortingOrder,
                                 const std::string& name) {
  auto* go = engine::GameObject::create(name, parent);
  auto* drawing = go->addComponent<engine::LineRenderer>();
  drawing->sortingOrder = sortingOrder;
  drawing->useWorldSpace = true;
  auto* line = go->addComponent<HintLine>();
  // Starts the line hidden and also passes the default width and vertex counts to the new
  // renderer.
  line->Clear();
  return line;
}

void HintLine::InitLine(const HintPoint& start, const HintColor& color) {
  _originHints.clear();
  SetColors(color);
  shape_.positions.assign(1, start);
  Sync();
}

void HintLine::AddLine(const HintPoint& end) {
  _originHints.push_back(end);
}

void HintLine::Simplify(HintBoardKind mazeType) {
  if (!board) {
    allHints.clear();
    return;
  }
  // Indexed by the enum's value, so the order must follow HintBoardKind.
  static const char* const kNames[] = {"Grid", "Hex", "Circular"};
  const std::string name = kNames[static_cast<int>(mazeType)];
  Log("Start_" + name);
  // Each cell can be taken once per reset; without this, cells used by an earlier build would be
  // missing from the new route.
  board->ResetLookup();
  HintPointBuilder builder(*board);
  allHints = builder.Build(mazeType, _originHints);
  if (mazeType == HintBoardKind::Circular) Log("allHints: " + std::to_string(allHints.size()));
  Log("End_" + name);
}

void HintLine::SetColors(const HintColor& color) {
  shape_.startColor = color;
  shape_.endColor = color;
  Sync();
}

void HintLine::ShowHint(const HintPoint& playerPos) {
  SetColors(kShownColor);
  const bool all = GameHelper::isShowAllHints;
  auto shown = VisibleHintPoints(allHints, playerPos, all);
  // Emptied before the test, so a token off the route also makes the old stretch disappear.
  shape_.positions.clear();
  if (shown) {
    waitingShowHint = false;
    shape_.positions = std::move(*shown);
    Sync();
    return;
  }
  // The token is off the known route: show the hint once a fresh route
  // from its position has been built.
  waitingShowHint = true;
  Sync();
  RefreshHints();
}

void HintLine::RefreshHints() {
  pEventBus::GameEvent e;
  e.state = pEventBus::GameEvent::State::RefreshHints;
  pEventBus::EventBus<pEventBus::GameEvent>::Raise(e);
}

void HintLine::Clear() {
  // Must come before SetColors, whose Sync then sends both the empty line and the transparent
  // colour.
  shape_.positions.clear();
  SetColors(kHiddenColor);
}

void HintLine::SetLooks(float width, int cornerVertices, int capVertices) {
  shape_.width = width;
  shape_.cornerVertices = cornerVertices;
  shape_.capVertices = capVertices;
  Sync();
}

void HintLine::Sync() {
  engine::GameObject* go = gameObject();
  if (!go) return;
  auto* line = go->getComponent<engine::LineRenderer>();
  if (!line) return;
  std::vector<engine::Vec2> points;
  points.reserve(shape_.positions.size());
  for (const auto& p : shape_.positions) points.push_back({p.x, p.y});
  line->useWorldSpace = true;
  line->setPositions(std::move(points));
  line->setColors(shape_.startColor, shape_.endColor);
  line->setWidth(shape_.width);
  line->setCornerVertices(shape_.cornerVertices);
  line->setCapVertices(shape_.capVertices);
}
