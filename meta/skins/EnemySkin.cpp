/*
 * Gathers the body's enabled skin elements and passes a given atlas to each one that still exists.
 * A list filled beforehand is kept at creation.
 */
#include "meta/skins/EnemySkin.h"

#include "engine/scene/GameObject.h"

namespace Skins {

void EnemySkin::OnCreate() {
  if (skinElements.empty()) InitializeSkinElements();
}

void EnemySkin::SetSkin(const SkinAtlas& atlas) {
  for (const auto& element : skinElements)
    if (SkinElement* e = element.Get()) e->Set(atlas);
}

void EnemySkin::InitializeSkinElements() {
  // Clearing first lets the operation be run again without listing an element twice.
  skinElements.clear();
  for (SkinElement* element : Object().GetComponentsInChildren<SkinElement>())
    if (element->Enabled()) skinElements.emplace_back(element);
}

}  // namespace Skins
