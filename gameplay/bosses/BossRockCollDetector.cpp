#include "gameplay/bosses/BossRockCollDetector.h"

#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"

void BossRockCollDetector::OnContactBegin(const engine::Contact2D& contact) {
  if (contact.OtherObject().Layer() == GameData::PLAYER_LAYER()) OnPlayerHit.Raise();
}

void BossRockCollDetector::OnZoneExit(engine::Collider2D& other) {
  if (other.Object().Layer() == GameData::PLAYER_LAYER()) OnPlayerLeft.Raise();
}
