#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Action.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Button;

// Pages side by side, one in view at a time: the children of `content`, each
// made as wide and high as the view. A horizontal swipe flips to the next or
// previous page (a short slow drag springs back); the previous and next
// buttons flip too. onPageChanged tells the new page whenever it changes.
//
//   auto* pages = go->addComponent<ui::PagedView>();
//   pages->content = contentRect;
//   pages->previousButton = prev;
//   pages->nextButton = next;
//   pages->onPageChanged = [this](int page) { RefreshButton(page); };
class PagedView : public Component, public PointerHandler, public RaycastTarget {
 public:
  ObjectRef<RectTransform> content;
  ObjectRef<Button> previousButton;
  ObjectRef<Button> nextButton;
  // Seconds a flip takes (out-cubic).
  float transitionTime = 0.3f;
  // A drag flips when it went this fraction of the page width...
  float flipFraction = 0.2f;
  // ...or was released faster than this (canvas units per second).
  float flipSpeed = 900.0f;
  // Flipping past the last page starts again at the first (and back).
  bool wrapAround = false;
  Action<int> onPageChanged;

  int currentPage() const { return page_; }
  int pageCount() const;
  // Flips to `page` (clamped); at once when not animated.
  void goToPage(int page, bool animate = true);
  void nextPage();
  void previousPage();
  // Whether a flip or a drag is under way.
  bool isMoving() const { return dragging_ || animating_; }
  // The view's horizontal offset in canvas units (page × width when at rest).
  float offset() const { return offset_; }

  void awake() override;
  void start() override;
  void lateUpdate(float dt) override;

  bool takesDrag() const override { return true; }
  // Up-and-down drags are left to what is around the pages.
  bool acceptsDrag(Vec2 way) const override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  bool hitTest(Vec2 pixel) const override;

 private:
  float pageWidth() const;
  void placePages();
  void setPage(int page);

  int page_ = 0;
  float offset_ = 0;
  bool dragging_ = false;
  float dragVelocity_ = 0;
  float dragStartOffset_ = 0;
  bool animating_ = false;
  float animFrom_ = 0, animTo_ = 0, animTime_ = 0;
  bool boundButtons_ = false;
};

}  // namespace engine::ui
