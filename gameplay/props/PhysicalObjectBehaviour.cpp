/*
 * Turns contact speed into knock volume; a knock still playing is never restarted.
 */
#include "gameplay/props/PhysicalObjectBehaviour.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"

void PhysicalObjectBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  engine::AudioSource* sound = hitSound.Get();
  if (!sound || sound->IsPlaying()) return;
  if (contact.OtherObject().Layer() == GameData::BULLET_LAYER()) return;
  const float speed = contact.RelativeSpeed();
  if (speed <= audioVelocityThreshold) return;
  // Speed 10 plays at 0.5 and 20 or more at 1; with the default threshold of 6 the quietest knock
  // is just above 0.3.
  sound->volume = std::min(1.0f, speed / FULL_VOLUME_SPEED);
  sound->Play();
}
