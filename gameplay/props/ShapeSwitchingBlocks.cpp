/*
 * Swaps the ground profile of level blocks together with their part in physics. The first class
 * switches its collider both ways through one shared update, while the other two go one way and
 * switch the simulation of the rigidbody instead. Those two look up their components on the first
 * frame, so commands should come after it.
 */
#include "gameplay/props/ShapeSwitchingBlocks.h"

#include "engine/scene/GameObject.h"

void AppearingPhysicalObject::OnCreate() {
  spriteController = Object().GetComponent<engine::SplineGround>();
  collider = Object().GetComponent<engine::Collider2D>();
}

void AppearingPhysicalObject::OnFirstFrame() {
  // Replaces a state set between creation and the first frame, so startAppeared decides how the
  // block begins.
  appeared = startAppeared;
  UpdateObject();
}

// Applies the flag to look and collider together, so the two agree after a change.
void AppearingPhysicalObject::UpdateObject() {
  if (auto* sprite = spriteController.Get())
    sprite->SetProfile(appeared ? appearedSpriteMaterial : disappeardSpriteMaterial);
  if (auto* own = collider.Get()) own->SetEnabled(appeared);
}

void AppearingPhysicalObject::ToggleAppear() {
  appeared = !appeared;
  UpdateObject();
}

void AppearingPhysicalObject::SetAppear(bool appear) {
  appeared = appear;
  UpdateObject();
}

void SpawningBlockBehaviour::OnFirstFrame() {
  rigThis = Object().GetComponent<engine::Rigidbody2D>();
  sprCtrl = Object().GetComponent<engine::SplineGround>();
}

void SpawningBlockBehaviour::spawnBlock() {
  if (auto* sprite = sprCtrl.Get()) sprite->SetProfile(SpawnedBlock);
  if (auto* body = rigThis.Get()) body->SetSimulated(true);
}

void DespawningBlockBehaviour::OnFirstFrame() {
  rig = Object().GetComponent<engine::Rigidbody2D>();
  sprCtrl = Object().GetComponent<engine::SplineGround>();
}

void DespawningBlockBehaviour::DespawnObject() {
  if (auto* sprite = sprCtrl.Get()) sprite->SetProfile(outlineSprite);
  if (auto* body = rig.Get()) body->SetSimulated(false);
}
