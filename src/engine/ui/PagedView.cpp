/*
 * Slides a strip of equally wide pages by a single offset. A drag, a flip animation or, at rest,
 * page index times width sets offset_, and placePages() turns it into positions. Buttons, released
 * drags and direct calls all meet in goToPage(), which bounds or wraps the index, picks the target
 * offset and announces the change. Dragging and animating exclude each other, because starting one
 * clears the other.
 */
#include "engine/ui/PagedView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void PagedView::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  EventSystem::ensure();
}

void PagedView::start() {
  if (!gameObject()->getComponent<RectMask>()) gameObject()->addComponent<RectMask>();
  // A second subscription would make one click flip two pages, so the flag lets the buttons be
  // bound only once.
  if (!boundButtons_) {
    boundButtons_ = true;
    if (Button* b = previousButton.get()) b->onClickInternal += [this] { previousPage(); };
    if (Button* b = nextButton.get()) b->onClickInternal += [this] { nextPage(); };
  }
  placePages();
}

int PagedView::pageCount() const {
  RectTransform* c = content.get();
  if (!c) return 0;
  // Counts inactive children too, by the same test as placePages(), so indices and positions
  // agree.
  int n = 0;
  for (auto& ch : c->gameObject()->children())
    if (ch->getComponent<RectTransform>()) ++n;
  return n;
}

float PagedView::pageWidth() const {
  auto* rt = gameObject()->getComponent<RectTransform>();
  if (!rt) return 0;
  rt->refreshLayout();
  return rt->size().x;
}

void PagedView::setPage(int page) {
  if (page == page_) return;
  page_ = page;
  onPageChanged.invoke(page_);
}

void PagedView::goToPage(int page, bool animate) {
  const int n = pageCount();
  if (n <= 0) return;
  // The remainder keeps its sign in C++: page -1 of 4 gives -1, and adding 4 before the second
  // remainder makes it 3.
  if (wrapAround)
    page = ((page % n) + n) % n;
  else
    page = std::clamp(page, 0, n - 1);
  const float target = static_cast<float>(page) * pageWidth();
  dragging_ = false;
  if (animate && transitionTime > 0 && isActiveAndEnabled()) {
    animating_ = true;
    // Starting from the present offset lets a flip continue smoothly from a drag or from another
    // flip.
    animFrom_ = offset_;
    animTo_ = target;
    animTime_ = 0;
  } else {
    animating_ = false;
    offset_ = target;
  }
  // Listeners hear of the page as the slide begins, not when it ends; springing back to the same
  // page tells them nothing.
  setPage(page);
  placePages();
}

void PagedView::nextPage() {
  goToPage(page_ + 1);
}
void PagedView::previousPage() {
  goToPage(page_ - 1);
}

// Pages are laid edge to edge inside the content, which slides by the offset.
void PagedView::placePages() {
  RectTransform* c = content.get();
  if (!c) return;
  const float w = pageWidth();
  int i = 0;
  for (auto& ch : c->gameObject()->children()) {
    auto* p = ch->getComponent<RectTransform>();
    if (!p) continue;
    // The anchors span the parent's height, so a sizeDelta.y of 0 means full height, while x is
    // the plain width.
    p->setAnchors({0, 0}, {0, 1});
    p->sizeDelta = {w, 0};
    p->anchoredPosition = {static_cast<float>(i) * w + p->pivot.x * w, 0};
    ++i;
  }
  auto* self = gameObject()->getComponent<RectTransform>();
  // The content is sized and moved only when it is a direct child of the view; otherwise just its
  // pages are laid out.
  if (c->gameObject()->parent() == gameObject() && self) {
    c->setAnchors({0, 0}, {0, 1});
    c->sizeDelta = {static_cast<float>(i) * w, 0};
    c->anchoredPosition = {c->pivot.x * static_cast<float>(i) * w - offset_, 0};
  }
}

void PagedView::lateUpdate(float dt) {
  if (animating_) {
    animTime_ += dt;
    const float t = transitionTime > 0 ? clamp01(animTime_ / transitionTime) : 1.0f;
    // Halfway through the time, e is 1 - 0.125 = 0.875, so most of the way is covered early.
    const float e = 1.0f - std::pow(1.0f - t, 3.0f);  // out-cubic
    offset_ = lerp(animFrom_, animTo_, e);
    if (t >= 1.0f) animating_ = false;
  } else if (!dragging_) {
    // Keep the page in place if the view changed size.
    offset_ = static_cast<float>(page_) * pageWidth();
  }
  // Raising to the power dt makes the decay independent of frame rate: the velocity halves about
  // every 0.1 seconds.
  if (dragging_)
    dragVelocity_ *= std::pow(0.001f, dt);  // a resting finger stops counting as a flick
  placePages();
}

void PagedView::onBeginDrag(PointerEvent&) {
  dragging_ = true;
  animating_ = false;
  dragVelocity_ = 0;
  // Taken from the resting place of page_, not from offset_, so catching a running flip counts the
  // distance still left to its target.
  dragStartOffset_ = static_cast<float>(page_) * pageWidth();
}

void PagedView::onDrag(PointerEvent& e) {
  if (!dragging_) return;
  const float dx = screenDeltaToLocal(*gameObject(), e.delta).x;
  const float w = pageWidth();
  const float last = std::max(0.0f, static_cast<float>(pageCount() - 1) * w);
  // Moving the pointer right reveals earlier pages, so the offset runs against it.
  float step = -dx;
  // Past the first or last page the pages follow at half speed.
  if (!wrapAround && ((offset_ < 0 && step < 0) || (offset_ > last && step > 0))) step *= 0.5f;
  offset_ += step;
  if (e.deltaTime > 0) {
    const float v = step / e.deltaTime;
    // Smooths the velocity over frames: at 60 frames per second a new sample weighs 0.2, and the
    // cap stops long frames from overshooting it.
    dragVelocity_ += (v - dragVelocity_) * std::min(1.0f, e.deltaTime * 12.0f);
  }
  placePages();
}

void PagedView::onEndDrag(PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  const float w = pageWidth();
  int target = page_;
  if (w > 0) {
    // With pages 800 wide and a flipFraction of 0.2, more than 160 units flips. Speed can also
    // decide, but distance forward is tested before speed backward.
    const float moved = offset_ - dragStartOffset_;
    if (moved > w * flipFraction || dragVelocity_ > flipSpeed)
      target = page_ + 1;
    else if (moved < -w * flipFraction || dragVelocity_ < -flipSpeed)
      target = page_ - 1;
    // A long drag can pass more than one page.
    const int far = static_cast<int>(std::lround(offset_ / w));
    // From page 0, an offset of 1900 rounds to page 2 and replaces the single step.
    if (std::abs(far - page_) > 1) target = far;
  }
  const int n = pageCount();
  // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs ordered
  // bounds. With wrapAround, goToPage() wraps the raw index instead.
  if (!wrapAround) target = std::clamp(target, 0, std::max(0, n - 1));
  goToPage(target, true);
}

bool PagedView::acceptsDrag(Vec2 way) const {
  // An exact diagonal counts as horizontal.
  return std::abs(way.x) >= std::abs(way.y);
}

bool PagedView::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
