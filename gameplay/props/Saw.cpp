/*
 * Spins the blade by frame time and, on contact, kills the character that owns the struck body and
 * raises the struck object's saw event. The two reactions are independent, so an object without a
 * rigidbody can still get the event.
 */
#include "gameplay/props/Saw.h"

#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/NPCEntity.h"

void Saw::Tick() {
  if (engine::GameObject* blade = rotationTransform.Get())
    blade->GetTransform().Rotate(rotationSpeed * engine::Time::DeltaTime());
}

void Saw::OnContactBegin(const engine::Contact2D& contact) {
  if (engine::Rigidbody2D* body = contact.otherRigidbody)
    if (auto* npc = body->Object().GetComponentInParent<NPCEntity>())
      npc->Kill(contact.points[0].point, contact.relativeVelocity);
  if (auto* callback = contact.OtherObject().GetComponent<SawCallback>()) callback->Rise();
}
