/*
 * Raises one collection action for the first touch on an accepted layer, then destroys the pickup.
 */
#include "meta/gym/GymMaterial.h"

#include "core/save/Globals.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "meta/gym/GymActions.h"

void GymMaterial::OnCreate() {
  if (!Globals::IsGymAllowed()) GetScene().Destroy(&Object());
}

void GymMaterial::OnZoneEnter(engine::Collider2D& other) {
  if (!canCollect || (triggerMask & engine::LayerBit(other.Object().Layer())) == 0) return;
  if (const engine::Template* fx = pickUpFX.Get()) {
    const engine::Vec3 at = GetTransform().Position();
    engine::Instantiate(GetScene(), *fx, nullptr, &at);
  }
  // Cleared before the action is raised, so another touch before the object is gone is not counted
  // twice.
  canCollect = false;
  GymActions::Raise(GymActions::GymMaterialCollected);
  GetScene().Destroy(&Object());
}
