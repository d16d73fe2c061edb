/*
 * Mirrors the velocity of bullets and grenades entering the zone about the shield's own right
 * axis, then raises the board-hit action.
 */
#include "gameplay/enemies/ReflectShield.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

void ReflectShield::OnFirstFrame() {
  projectileMask = engine::LayerBit(GameData::BULLET_LAYER()) | engine::LayerBit(GameData::GRENADE_LAYER());
}

void ReflectShield::OnZoneEnter(engine::Collider2D& other) {
  if ((projectileMask & engine::LayerBit(other.Object().Layer())) == 0) return;
  if (engine::Rigidbody2D* body = other.AttachedRigidbody()) {
    const engine::Vec3 r = GetTransform().Right();
    const engine::Vec2 right = engine::Vec2(r.x, r.y).Normalized();
    const engine::Vec2 v = body->Velocity();
    // Flips the part of the velocity along right and keeps the rest, so speed is unchanged: right
    // (1,0) turns (3,4) into (-3,4).
    body->SetVelocity(v - right * (2.0f * engine::Dot(v, right)));
  }
  GameActions::OnCoachBoardHit.Invoke();
}
