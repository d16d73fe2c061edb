/*
 * Answers each query by walking from the object to the top of its tree on every call, with nothing
 * cached, so changes to a group or a parent count at once.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

float CanvasGroup::AlphaAt(const GameObject& object) {
  float a = 1.0f;
  for (const GameObject* o = &object; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) a *= std::clamp(g->alpha, 0.0f, 1.0f);
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
