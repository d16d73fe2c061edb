/*
 * Plays the glass sound when a contact comes from the bullet layer at any speed, or from another
 * layer at more than 4; a knock of exactly 4 stays silent.
 */
#include "gameplay/props/BulletproofGlassBehaviour.h"

#include "core/GameData.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"

bool BulletproofGlassBehaviour::Rings(int otherLayer, float relativeSpeed) {
  return otherLayer == GameData::BULLET_LAYER() || relativeSpeed > HIT_SPEED;
}

void BulletproofGlassBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  if (!Rings(contact.OtherObject().Layer(), contact.RelativeSpeed())) return;
  if (engine::AudioSource* sound = hitGlassSound.Get()) sound->Play();
}
