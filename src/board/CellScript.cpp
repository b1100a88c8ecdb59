/*
 * Keeps one cell's walls and fill state in step with its optional scene objects and turns moves
 * into fill animations. PassThrough decides whether a move fills or empties the cell, translates
 * the swipe into a direction code, and hands the change of progress to the animator, or applies it
 * at once when there is none. Colours come from the shared lineColorSource each time a fill starts
 * or is recoloured.
 */
#include "board/CellScript.h"

#include <cmath>
#include <sstream>

#include "data/GameHelper.h"
#include "engine/GameObject.h"

std::function<FillColor()> CellScript::lineColorSource = [] {
  // The chosen line colour; before any save data is loaded, the default.
  engine::Color c = GameHelper::hasGameData() ? GameHelper::GetLineColor() : GameHelper::lineColor;
  return FillColor{c.r, c.g, c.b, c.a};
};

// Changes this cell's side only; the neighbour's matching wall needs its own call. The shared
// counter goes up even if the wall already had this state.
void CellScript::SetWallOpen(Wall w, bool open) {
  wallOn_[static_cast<size_t>(w)] = !open;
  ++wallChanges;
  if (engine::GameObject* o = wallObjects[static_cast<size_t>(w)]) o->setActive(!open);
}

void CellScript::OnCreated() {
  fill.areaOn = false;
  if (paintArea) paintArea->setActive(false);
  fill.color = lineColorSource();
  fill.progress = 0.0f;
}

void CellScript::ChangeLineColor() {
  fill.color = lineColorSource();
}

int CellScript::ForwardCode(Swipe s) const {
  switch (kind_) {
    case CellKind::Grid:
    case CellKind::Circular:
      switch (s) {
        case Swipe::Right:
          return 0;
        case Swipe::Left:
          return 1;
        case Swipe::Up:
          return 2;
        case Swipe::Down:
          return 3;
        default:
          return -1;
      }
    case CellKind::Hex:
      switch (s) {
        case Swipe::Right:
          return 0;
        case Swipe::Left:
          return 1;
        case Swipe::UpRight:
          return 2;
        case Swipe::UpLeft:
          return 3;
        case Swipe::DownRight:
          return 4;
        case Swipe::DownLeft:
          return 5;
        default:
          return -1;
      }
  }
  return -1;
}

// A fill laid by moving Right has code 0. Moving back Left looks up Right again, so the fill
// shrinks along the path it grew on.
int CellScript::RetractCode(Swipe s) const {
  // The code of the opposite move: the code the fill had when it was laid.
  Swipe back = OppositeSwipe(s);
  if (kind_ != CellKind::Hex &&
      (s == Swipe::UpLeft || s == Swipe::UpRight || s == Swipe::DownLeft || s == Swipe::DownRight))
    return -1;
  return back == Swipe::None ? -1 : ForwardCode(back);
}

void CellScript::PassThrough(Swipe prevDir, Swipe dir, float duration, float delay, Easing easing,
                             bool goAhead, float fillAmount) {
  fill.color = lineColorSource();
  SetFillAreaOn(true);
  // An empty cell has nothing to take back, so it is filled even when goAhead is false.
  bool forward = goAhead || std::fabs(fill.progress) < 0.0001f;
  int code = forward ? ForwardCode(dir) : RetractCode(dir);
  if (code >= 0) fill.direction = code;
  if (kind_ == CellKind::Circular) {
    int prev = ForwardCode(prevDir);
    if (prev >= 0) fill.prevDirection = prev;
  }
  float to = forward ? fillAmount : 0.0f;
  if (animator) {
    animator->Animate(*this, to, duration, delay, easing, !forward);
  } else {
    fill.progress = to;
    if (!forward) SetFillAreaOn(false);
  }
}

// The other cell's kind picks the comparison, so both should be of one kind. Angles are compared
// without wrapping: 0 and 360 count as different.
bool CellScript::Equals(const CellScript* p) const {
  if (!p) return false;
  if (p->kind_ != CellKind::Circular) return x == p->x && y == p->y;
  return radius == p->radius && std::fabs(angle - p->angle) < 0.0001f;
}

std::string CellScript::ToString() const {
  std::ostringstream o;
  if (kind_ == CellKind::Circular)
    o << "(" << radius << ", " << angle << ")";
  else
    o << "(" << x << ", " << y << ")";
  return o.str();
}

void CellScript::SetFillAreaOn(bool on) {
  fill.areaOn = on;
  if (paintArea) paintArea->setActive(on);
}
