/*
 * Adds notifications to the engine's snapping scroll view. Both ways of going to a page run the
 * base behaviour first and then raise the index, and a drag raises an update every frame with its
 * starting x.
 */
#include "ui/modes/ScrollSnapRectExtended.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScrollSnapRectExtended::Tick() {
  engine::ScrollSnap::Tick();
  if (IsDragging()) onDraggingUpdate.Raise(CurrentPage(), dragStartX_, Pages());
}

void ScrollSnapRectExtended::SetPage(int aPageIndex) {
  engine::ScrollSnap::SetPage(aPageIndex);
  // Listeners get the index exactly as requested, so they check its range themselves.
  onChangePageAction.Raise(aPageIndex);
}

void ScrollSnapRectExtended::LerpToPage(int aPageIndex) {
  engine::ScrollSnap::LerpToPage(aPageIndex);
  onChangePageAction.Raise(aPageIndex);
}

void ScrollSnapRectExtended::OnBeginDrag(const engine::PointerEvent& e) {
  engine::ScrollSnap::OnBeginDrag(e);
  dragStartX_ = e.pressPosition.x;
}

engine::RectTransform* ScrollSnapRectExtended::Pages() const {
  if (engine::RectTransform* pages = content.Get()) return pages;
  // Without an assigned container the first child stands in for it; the result may still be null.
  engine::GameObject* first = Object().GetChild(0);
  return first ? first->GetComponent<engine::RectTransform>() : nullptr;
}
