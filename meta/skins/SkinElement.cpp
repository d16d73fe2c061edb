/*
 * Forwards an atlas to the setter on the same object. A missing setter is logged once at creation,
 * after which Set does nothing.
 */
#include "meta/skins/SkinElement.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/skins/ISkinSetter.h"

namespace Skins {

void SkinElement::OnCreate() {
  if (!Setter()) engine::Log::Error("the skin element on \"" + Object().Name() + "\" has no skin setter");
}

void SkinElement::Set(const SkinAtlas& atlas) {
  if (ISkinSetter* setter = Setter()) setter->Set(atlas);
}

// The lookup is by interface, so either kind of setter component can answer.
ISkinSetter* SkinElement::Setter() const {
  return Object().GetComponent<ISkinSetter>();
}

}  // namespace Skins
