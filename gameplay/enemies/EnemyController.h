#pragma once

#include <memory>
#include <vector>

#include "core/DeathCause.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class NPCEntity;

// Base of every enemy and boss: announces the enemy to the game room and reports its death.
class EnemyController : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> deathSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> bigDeathSounds;
  engine::Ref<engine::AudioSource> enemyDeathSound;
  engine::Ref<NPCEntity> entity;

  void OnCreate() override;
  void OnFirstFrame() override;
  virtual void KillEnemy(DeathCause cause);

 protected:
  bool HasDeathSound() const;

 private:
  void PickDeathSound();
};
