#pragma once

#include "engine/data/Event.h"
#include "engine/ui/ScrollSnap.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The paged view of the mode carousel: tells its listeners of every page it goes to, the same page
// again included, and of each frame of a drag.
class ScrollSnapRectExtended : public engine::ScrollSnap {
 public:
  engine::Event<int> onChangePageAction;
  // (current page, x where the drag started, the page container)
  engine::Event<int, float, engine::RectTransform*> onDraggingUpdate;

  void Tick() override;
  void SetPage(int aPageIndex) override;
  void LerpToPage(int aPageIndex) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;

 private:
  engine::RectTransform* Pages() const;

  float dragStartX_ = 0.0f;
};
