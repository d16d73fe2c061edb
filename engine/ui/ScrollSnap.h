#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;

// Horizontal pages as wide as the view, laid side by side in `content` (the view's first child unless
// set). Dragged freely; on release it snaps to the nearest page, or to the next one in the swipe's
// direction when the swipe was short and fast.
class ScrollSnap : public Component, public IDragTarget {
 public:
  Ref<RectTransform> content;
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;        // seconds
  float fastSwipeThresholdDistance = 100.0f;  // canvas units
  float decelerationRate = 10.0f;             // of the animated move, per second

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

  // Places the pages; done at the first frame, again after pages are added or removed.
  void SetUpPages();
  virtual void SetPage(int pageIndex);
  virtual void LerpToPage(int pageIndex);

  int CurrentPage() const { return currentPage_; }
  int PageCount() const { return static_cast<int>(pagePositions_.size()); }
  // The content's x for each page.
  const std::vector<float>& GetPagesPositions() const { return pagePositions_; }
  int NearestPage() const;
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const { return lerping_; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  float PageWidth() const;

 private:
  RectTransform* Content() const;
  bool PointerLocalX(const PointerEvent& e, float& x) const;
  int ClampPage(int page) const;

  std::vector<float> pagePositions_;
  int currentPage_ = 0;
  bool lerping_ = false;
  float lerpTo_ = 0.0f;
  bool dragging_ = false;
  float dragStartX_ = 0.0f;
  float pointerStartX_ = 0.0f;
  double dragStartTime_ = 0.0;
};

}  // namespace engine
