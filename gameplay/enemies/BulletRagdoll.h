#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/enemies/NPCEntity.h"

// The push of a bullet that struck a character's zone: along its flight, or none when it has no body.
inline Ragdoll2D* RagdollFromBullet(NPCEntity& npc, const engine::Collider2D& bullet) {
  if (const engine::Rigidbody2D* body = bullet.AttachedRigidbody()) return npc.CreateRagdoll(*body);
  return npc.CreateRagdoll({0, 0}, bullet.GetTransform().Position());
}
