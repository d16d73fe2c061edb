/*
 * Keeps a panel as tall as its content, within the root canvas's height less that of its siblings.
 * References are filled on creation, the siblings are measured once on the first frame, and the
 * height is set again in every LateTick. A sibling that changes height after the first frame does
 * not change the limit.
 */
#include "ui/screen/FitRectToChild.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

void FitRectToChild::OnCreate() {
  FillReferences();
}

void FitRectToChild::FillReferences() {
  // References already set are kept; an empty one falls back to the first child, the object itself
  // or its parent.
  if (!childRect && !Object().Children().empty())
    childRect = Object().Children().front()->GetComponent<engine::RectTransform>();
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (!parentRect && Object().Parent()) parentRect = Object().Parent()->GetComponent<engine::RectTransform>();
}

void FitRectToChild::OnFirstFrame() {
  engine::GameObject* parent = Object().Parent();
  if (!parent) return;
  for (engine::GameObject* sibling : parent->Children()) {
    if (sibling == &Object()) continue;
    // Siblings without a rect take no room.
    if (auto* r = sibling->GetComponent<engine::RectTransform>()) siblingsHeight += r->Size().y;
  }
}

float FitRectToChild::MaximalHeight() const {
  auto* canvas = Object().GetComponentInParent<engine::Canvas>();
  if (!canvas) return 0.0f;
  auto* rootRect = canvas->RootCanvas()->GetComponent<engine::RectTransform>();
  return (rootRect ? rootRect->Size().y : 0.0f) - siblingsHeight;
}

void FitRectToChild::ResizePanel() {
  engine::RectTransform* own = rect.Get();
  engine::RectTransform* child = childRect.Get();
  if (!own || !child) return;
  const float maximal = MaximalHeight();
  const float oldHeight = own->Size().y;
  const float childHeight = child->Size().y;
  // With a canvas of 1920 and siblings of 300 the limit is 1620: content of 500 gives 500, content
  // of 2000 gives 1620.
  own->SetHeight(std::min(childHeight, maximal));
  engine::LayoutRebuilder::MarkLayoutForRebuild(*own);
  if (oldHeight <= maximal && childHeight > maximal) onChildReachedMaxSize.Raise();
}
