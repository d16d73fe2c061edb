/*
 * Declares the common frame of a staged boss: a hit flag and a stage number kept private here,
 * with NextStage as the step a derived boss may replace. KillEnemy raises the flag and the stage
 * change must lower it, so the flag marks the time in which hits do not count.
 */
#pragma once

#include <vector>

#include "core/bosses/BossStage.h"
#include "core/bosses/IBoss.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "gameplay/bosses/BodyFader.h"
#include "gameplay/bosses/HealthBar.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "meta/skins/EnemySkin.h"
#include "meta/skins/SkinData.h"

// A boss fought in stages: each counted hit but the last sends it to the next stage's place.
class BossMoneyHeistController : public StandardEnemy, public IBoss {
 public:
  // Used for each half of a stage change, so the two fades take about a second together.
  static constexpr float FADE_TIME = 0.5f;

  bool playHitSoundOnDeath = false;
  engine::Ref<engine::AudioSource> hitSound;
  engine::Ref<BodyFader> fader;
  engine::AssetRef<Skins::SkinAtlas> overrideKilledAtlas;
  engine::Ref<engine::ParticleSystem> teleportParticle;
  engine::Ref<HealthBar> hpBar;
  engine::Ref<engine::Animator> animator;
  engine::Ref<EnemyAnimation> enemyAnimation;
  engine::Ref<Skins::EnemySkin> enemySkin;
  engine::ObjectRef ik;
  engine::Ref<engine::Rigidbody2D> rb;
  std::vector<BossStage> stages;

  void OnFirstFrame() override;
  void KillEnemy(DeathCause cause) override;
  void OnBulletHitEnemy(engine::Collider2D& bulletCollider) override;

  void StartFight() override;
  BossType Boss() const override { return BossType::MoneyHeist; }

  bool IsHit() const { return _isHit; }
  // An empty stage list leaves nothing to lose: the first counted hit kills.
  bool CanDie() const { return _currStage >= StageCount(); }
  int CurrentStage() const { return _currStage; }

  void IncStage();
  void ActivateProperStage();

 protected:
  // An override must call ActivateProperStage, then ClearHit, and turn input back on, or the boss
  // takes no more hits.
  virtual void NextStage();
  void ClearHit() { _isHit = false; }
  void DressInWorldLook();
  int StageCount() const { return static_cast<int>(stages.size()); }

 private:
  void OnFadeOut();
  void OnFadeIn();
  void Die(DeathCause cause);
  void PlayHitSound() const;

  // Index into stages; equal to their count once the last one is lost.
  int _currStage = 0;
  // Up until OnFirstFrame lowers it, so a hit before then is ignored.
  bool _isHit = true;
};
