/*
 * Dims the screen and lifts chosen objects above the dim layer through the sorting orders of their
 * canvases. GreyoutExceptObjects undoes any earlier lift, records in visibleObjects what each
 * object had, and SetOrderInLayer then lifts them by those records. RevertOrderInLayer puts
 * recorded orders back, removes canvases that were added and empties the list, so a second revert
 * touches no object.
 */
#include "ui/tutorial/TutorialGreyOut.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// A canvas already on its way out (taken off by an earlier revert this frame) no longer counts.
engine::Canvas* OwnCanvas(engine::GameObject& object) {
  for (auto& component : object.Components())
    if (auto* c = dynamic_cast<engine::Canvas*>(component.get()); c && !c->IsDestroying()) return c;
  return nullptr;
}

}  // namespace

void TutorialGreyOut::OnFirstFrame() {
  TakeOwnParts();
}

// Asked again on use, as a button may grey out before this layer's first frame.
void TutorialGreyOut::TakeOwnParts() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void TutorialGreyOut::GreyoutExceptObjects(const std::vector<engine::ObjectRef>& exceptions) {
  // This must come before the new records are taken; otherwise a raised order would be stored as
  // the object's own, and an added canvas as one it always had.
  RevertOrderInLayer();
  // The dim layer now takes the touches, so what lies under it cannot be pressed.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
  for (const engine::ObjectRef& ref : exceptions) {
    engine::GameObject* object = ref.Get();
    if (!object) continue;
    const engine::Canvas* own = OwnCanvas(*object);
    visibleObjects.push_back({ref, own != nullptr, own ? own->sortingOrder : 0});
  }
  SetOrderInLayer();
}

// In this interface a canvas takes touches by itself, so a lifted object needs only its canvas.
void TutorialGreyOut::SetOrderInLayer() {
  FadePanel(true);
  const engine::Canvas* dim = canvas.Get();
  const int base = dim ? dim->sortingOrder : 0;
  int number = 0;
  for (const TutorialGameObject& lifted : visibleObjects) {
    // Counted before the checks, so an object that is gone leaves a gap. With the dim layer at
    // order 10, three objects get 11, 12 and 13, and later ones draw above earlier ones.
    ++number;
    engine::GameObject* object = lifted.gameObject.Get();
    if (!object) continue;
    engine::Canvas* own = lifted.hadCanvas ? OwnCanvas(*object) : object->AddComponent<engine::Canvas>();
    if (!own) continue;
    // Set only on an added canvas; one the object already had keeps its setting, which the revert
    // does not restore.
    if (!lifted.hadCanvas) own->overrideSorting = true;
    own->sortingOrder = base + number;
  }
}

void TutorialGreyOut::RevertOrderInLayer() {
  TakeOwnParts();
  for (const TutorialGameObject& lifted : visibleObjects) {
    engine::GameObject* object = lifted.gameObject.Get();
    if (!object) continue;
    engine::Canvas* own = OwnCanvas(*object);
    if (!own) continue;
    if (lifted.hadCanvas)
      own->sortingOrder = lifted.canvasOrder;
    else
      GetScene().Destroy(own);
  }
  visibleObjects.clear();
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
  FadePanel(false);
}

void TutorialGreyOut::FadePanel(bool fadesIn) {
  const engine::CanvasGroup* group = canvasGroup.Get();
  // Starts from the alpha on screen, as an earlier fade may not have finished; without a group it
  // starts at 0.
  const float from = group ? group->alpha : 0.0f;
  const engine::Ref<TutorialGreyOut> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, fadesIn ? 1.0f : 0.0f,
          [self](float value) {
            if (auto* greyOut = self.Get()) greyOut->FadingTween(value);
          },
          FADE_TIME)
      .SetEase(engine::EaseType::Linear);
}

void TutorialGreyOut::FadingTween(float value) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = value;
}
