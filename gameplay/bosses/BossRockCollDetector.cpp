#include "gameplay/bosses/BossRockCollDetector.h"

#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/bosses/BossPlayer.h"

void BossRockCollDetector::OnContactBegin(const engine::Contact2D& contact) {
  if (contact.OtherObject().Layer() == GameData::PLAYER_LAYER()) OnPlayerHit.Raise();
}

void BossRockCollDetector::OnZoneExit(engine::Collider2D& other) {
  if (other.Object().Layer() != GameData::PLAYER_LAYER()) return;
  const engine::Collider2D* own = GetComponent<engine::Collider2D>();
  if (own && BossPlayer::StillInside(*own)) return;
  OnPlayerLeft.Raise();
}

void BossRockCollDetector::Tick() {
  // Only the zones look for the standing character: the solid parts meet it once it is thrown, as the
  // sliding body must pass the standing character unharmed.
  const engine::Collider2D* own = GetComponent<engine::Collider2D>();
  if (!own || !own->IsTrigger()) return;
  const BossPlayer::Touch touch = BossPlayer::StandingTouch(*own);
  // Once the character is thrown, Box2D reports it afresh: the standing overlap is forgotten quietly.
  if (touch == BossPlayer::Touch::Reported) {
    _standingInside = false;
    return;
  }
  const bool inside = touch == BossPlayer::Touch::Overlapping;
  if (inside == _standingInside) return;
  _standingInside = inside;
  if (!inside) OnPlayerLeft.Raise();
}
