/*
 * Counts bullet contacts down from the wall's health, refreshing the number on its child text
 * until the count runs out, then leaves a timed effect and removes the wall. Contacts from other
 * layers are ignored whatever their speed.
 */
#include "gameplay/props/DestructibleWall.h"

#include <string>

#include "core/GameData.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

void DestructibleWall::ShowHealth() {
  text = Object().GetComponentInChildren<engine::TextMesh>(true);
  SetBoxHealthSprite();
}

void DestructibleWall::SetBoxHealthSprite() {
  engine::TextMesh* number = text.Get();
  // The number is optional: without a text child the wall still counts hits.
  if (!number) return;
  number->sortingOrder = NUMBER_SORTING_ORDER;
  number->text = std::to_string(wallHealth);
}

void DestructibleWall::OnContactBegin(const engine::Contact2D& contact) {
  if (contact.OtherObject().Layer() == GameData::BULLET_LAYER()) OnWallHit();
}

void DestructibleWall::OnWallHit() {
  // Bullets landing in the same step as the last one hit a wall that is already coming down.
  if (Object().IsDestroying()) return;
  --wallHealth;
  // From health 3 the text goes to 2, then 1; the third bullet destroys the wall without showing
  // 0.
  if (wallHealth <= 0)
    DestroyWall();
  else
    SetBoxHealthSprite();
}

void DestructibleWall::DestroyWall() {
  PropEffects::SpawnFor(destructionParticles, GetTransform().Position(), DESTRUCTION_EFFECT_LIFETIME);
  GetScene().Destroy(&Object());
}
