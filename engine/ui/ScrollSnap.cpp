/*
 * Lays the content's active children out as pages side by side and shifts the content horizontally
 * until one of them fills the view. SetUpPages fills pagePositions_, which SetPage and LerpToPage
 * look targets up in, so both do nothing until pages exist. A drag stops the animated move and
 * shifts the content directly; its end picks a page and leaves the rest to Tick, which eases
 * toward lerpTo_.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void ScrollSnap::OnCreate() {
  RequireRect(Object());
}

RectTransform* ScrollSnap::Content() const {
  if (auto* c = content.Get()) return c;
  GameObject* first = Object().GetChild(0);
  return first ? first->GetComponent<RectTransform>() : nullptr;
}

float ScrollSnap::PageWidth() const {
  return RequireRect(Object()).Size().x;
}

void ScrollSnap::OnFirstFrame() {
  SetUpPages();
  SetPage(startingPage);
}

void ScrollSnap::SetUpPages() {
  pagePositions_.clear();
  RectTransform* c = Content();
  if (!c) return;
  const float width = PageWidth();
  const Vec2 size = RequireRect(Object()).Size();
  int index = 0;
  for (GameObject* child : c->Object().Children()) {
    // Inactive children get no place, so a page index counts active pages and not siblings.
    if (!child->ActiveSelf()) continue;
    auto* page = child->GetComponent<RectTransform>();
    if (!page) continue;
    page->anchorMin = page->anchorMax = {0.5f, 0.5f};
    page->pivot = {0.5f, 0.5f};
    page->sizeDelta = size;
    page->anchoredPosition = {index * width, 0.0f};
    // The content moves opposite to the page: with a width of 300, page 2 sits at 600 and shows
    // when the content is at -600.
    pagePositions_.push_back(-index * width);
    ++index;
  }
  // There may be fewer pages than before.
  currentPage_ = ClampPage(currentPage_);
}

int ScrollSnap::ClampPage(int page) const {
  // The inner max keeps the range valid when there are no pages. The result is then 0, which is no
  // usable index, so callers check for an empty list first.
  return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

int ScrollSnap::NearestPage() const {
  RectTransform* c = Content();
  const float width = PageWidth();
  if (!c || width <= 0.0f) return 0;
  // A content x of -440 with pages 300 wide gives 1.47 and so page 1.
  return ClampPage(static_cast<int>(std::lround(-c->anchoredPosition.x / width)));
}

void ScrollSnap::SetPage(int pageIndex) {
  RectTransform* c = Content();
  if (!c || pagePositions_.empty()) return;
  currentPage_ = ClampPage(pageIndex);
  lerping_ = false;
  c->anchoredPosition = {pagePositions_[currentPage_], c->anchoredPosition.y};
}

void ScrollSnap::LerpToPage(int pageIndex) {
  if (!Content() || pagePositions_.empty()) return;
  currentPage_ = ClampPage(pageIndex);
  lerpTo_ = pagePositions_[currentPage_];
  lerping_ = true;
}

void ScrollSnap::Tick() {
  RectTransform* c = Content();
  if (!lerping_ || !c) return;
  const float dt = Time::DeltaTime();
  float x = c->anchoredPosition.x;
  // At a rate of 10, a 0.02 second frame covers a fifth of what is left; the cap keeps a long
  // frame from overshooting.
  x += (lerpTo_ - x) * std::min(1.0f, decelerationRate * dt);
  // Easing alone only creeps closer, so the last quarter unit is jumped to end the move.
  if (std::fabs(lerpTo_ - x) < 0.25f) {
    x = lerpTo_;
    lerping_ = false;
  }
  c->anchoredPosition = {x, c->anchoredPosition.y};
}

bool ScrollSnap::PointerLocalX(const PointerEvent& e, float& x) const {
  Vec2 local;
  if (!RequireRect(Object()).ScreenToLocal(UiScreen::PointerToOutput(e.position), local)) return false;
  x = local.x;
  return true;
}

void ScrollSnap::OnBeginDrag(const PointerEvent& e) {
  RectTransform* c = Content();
  if (!c || !PointerLocalX(e, pointerStartX_)) return;
  lerping_ = false;
  dragging_ = true;
  dragStartX_ = c->anchoredPosition.x;
  dragStartTime_ = Time::UnscaledNow();
}

void ScrollSnap::OnDrag(const PointerEvent& e) {
  RectTransform* c = Content();
  float x = 0.0f;
  if (!dragging_ || !c || !PointerLocalX(e, x)) return;
  c->anchoredPosition = {dragStartX_ + (x - pointerStartX_), c->anchoredPosition.y};
}

void ScrollSnap::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  // If the pointer cannot be mapped, moved stays 0 and the nearest page is taken.
  float x = pointerStartX_;
  PointerLocalX(e, x);
  const float moved = x - pointerStartX_;
  const bool fast = Time::UnscaledNow() - dragStartTime_ < fastSwipeThresholdTime &&
                    std::fabs(moved) > fastSwipeThresholdDistance;
  // Dragging leaves currentPage_ alone, so a fast swipe turns one page from where it began,
  // however far it went. LerpToPage clamps at both ends.
  if (fast) {
    // Dragging to the left brings the next page in.
    LerpToPage(moved < 0.0f ? currentPage_ + 1 : currentPage_ - 1);
  } else {
    LerpToPage(NearestPage());
  }
}

}  // namespace engine
