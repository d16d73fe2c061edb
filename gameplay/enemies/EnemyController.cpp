/*
 * Links an enemy to its NPCEntity and passes its life and death on to the rest of the game.
 * OnCreate finds the entity, subscribes to its deadly collisions and picks a death sound; the
 * first frame announces the spawn, and KillEnemy plays the sound and raises the death events.
 */
#include "gameplay/enemies/EnemyController.h"

#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/VibrationController.h"
#include "engine/platform/Random.h"
#include "gameplay/enemies/NPCEntity.h"
#include "meta/skins/EnemiesSkinsSetter.h"

void EnemyController::OnCreate() {
  entity = GetComponent<NPCEntity>();
  NPCEntity* npc = entity.Get();
  if (!npc) return;
  // KillEnemy is virtual, so a deadly collision reaches the override of a derived enemy, such as
  // the one that sheds armour.
  npc->OnDeadlyCollision.Connect(this, [this](DeathCause cause) { KillEnemy(cause); });
  PickDeathSound();
}

bool EnemyController::HasDeathSound() const {
  const NPCEntity* npc = entity.Get();
  return npc && (npc->enemyType == EnemyType::Standard || npc->enemyType == EnemyType::Big);
}

void EnemyController::PickDeathSound() {
  if (!HasDeathSound()) return;
  const auto& clips = entity->enemyType == EnemyType::Big ? bigDeathSounds : deathSounds;
  engine::AudioSource* source = enemyDeathSound.Get();
  // Without clips the source keeps the clip it already has.
  if (clips.empty() || !source) return;
  source->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
}

void EnemyController::OnFirstFrame() {
  GameActions::OnEnemySpawned.Invoke(*this);
  // The living look of the world being played.
  if (NPCEntity* npc = entity.Get())
    if (Skins::EnemiesSkinsSetter* setter = npc->skinSetter.Get()) setter->OnEnemySpawn(Object());
}

void EnemyController::KillEnemy(DeathCause cause) {
  if (HasDeathSound()) AudioIndividualPlayer::CreateIndividualPlayer(enemyDeathSound.Get());
  VibrationController::Haptic(engine::HapticType::MediumImpact);
  GameActions::OnSpecificEnemyDie.Invoke(*this);
  GameActions::OnEnemyDeath.Rise(cause);
}
