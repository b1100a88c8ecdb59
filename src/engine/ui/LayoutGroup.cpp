/*
 * A layout pass refreshes the group's own rectangle, collects the children that take part, lets
 * the subclass's arrange() compute rectangles, and writes these back to the children by index.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"

namespace engine::ui {

void LayoutGroup::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& ch : gameObject()->children()) {
    if (!ch->activeSelf() || ch->isDestroyed()) continue;
    if (auto* rt = ch->getComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

Vec2 childSize(const RectTransform& c) {
  if (c.anchorMin == c.anchorMax) return c.sizeDelta;
  return c.size();
}

void placeChild(RectTransform& child, const Rect& parentRect, const Rect& r) {
  // Positions count from the upper left corner. With a parent rectangle at (-100, -50) sized 200
  // by 100, the corner is (-100, 50); a 40 by 30 child at (-100, 20) with a centred pivot gets
  // (20, -15).
  const Vec2 corner{parentRect.x, parentRect.y + parentRect.height};
  child.setAnchors({0, 1});
  child.sizeDelta = {r.width, r.height};
  child.anchoredPosition =
      Vec2{r.x + child.pivot.x * r.width, r.y + child.pivot.y * r.height} - corner;
}

void LayoutGroup::layoutNow() {
  auto* rt = gameObject()->getComponent<RectTransform>();
  if (!rt) return;
  rt->refreshLayout();
  const Rect box = rt->rect();
  const std::vector<RectTransform*> kids = layoutChildren();
  const std::vector<Rect> rects = arrange(box, kids);
  for (std::size_t i = 0; i < kids.size() && i < rects.size(); ++i)
    placeChild(*kids[i], box, rects[i]);
}

}  // namespace engine::ui
