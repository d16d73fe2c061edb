#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/enemies/BloodPartcilesObject.h"

namespace engine {
class SpriteRenderer;
}

// A wound zone of a body (a trigger box): the first bullet through it shows one of its wound
// pictures and may spray blood.
class EnemyWound : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> woundRenderers;
  engine::AssetRef<BloodPartcilesObject> bloodPartcilesList;
  bool reactOnBullet = true;
  engine::Ref<engine::SpriteRenderer> activeWound;

  // How long a spray stays in the level.
  static constexpr float BLOOD_LIFETIME = 2.0f;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void EnableWound(bool withParticles);
  void DisableWound();
  bool HasWound() const { return chosen_; }

 private:
  void EnsureTriggerZone();
  void SprayBlood();

  bool chosen_ = false;
};
