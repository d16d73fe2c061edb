/*
 * Lengthens the zone along its local x by a fixed step each tick until it meets the character,
 * then adds a margin and calls back. Two paths lead to Reached: a measured overlap in Tick and the
 * trigger event in OnZoneEnter.
 */
#include "gameplay/bosses/HeadDangerZoneScaler.h"

#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/bosses/BossPlayer.h"

void HeadDangerZoneScaler::StartScaleToPlayer(std::function<void()> onScaledCallback) {
  _onScaledCallback = std::move(onScaledCallback);
  _scale = true;
}

void HeadDangerZoneScaler::Tick() {
  if (!_scale) return;
  // A standing character is found by measuring; a thrown one arrives through OnZoneEnter.
  const engine::Collider2D* zone = GetComponent<engine::Collider2D>();
  if (zone && BossPlayer::StandingTouch(*zone) == BossPlayer::Touch::Overlapping) {
    Reached();
    return;
  }
  // The step is not scaled by elapsed time: from 1.0, ten ticks reach 2.0, and Reached then makes
  // it 2.2.
  GrowBy(GROWTH_PER_FRAME);
}

void HeadDangerZoneScaler::OnZoneEnter(engine::Collider2D& other) {
  if (!_scale || other.Object().Layer() != GameData::PLAYER_LAYER()) return;
  Reached();
}

void HeadDangerZoneScaler::Reached() {
  // Cleared first, so the other path cannot report the same reach a second time.
  _scale = false;
  GrowBy(REACH_MARGIN);
  if (_onScaledCallback) _onScaledCallback();
}

void HeadDangerZoneScaler::GrowBy(float amount) {
  engine::Transform& t = GetTransform();
  engine::Vec3 scale = t.LocalScale();
  scale.x += amount;
  t.SetLocalScale(scale);
}
