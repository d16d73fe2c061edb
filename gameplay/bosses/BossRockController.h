/*
 * Declares a boss fought through its parts instead of by hits on its body. The times set by the
 * designer pace the Attack routine, and the parts are held as references that may turn empty, so
 * they are tested before use. StartFight leads to StartBattle, which must run once, as it starts
 * the routine.
 */
#pragma once

#include <vector>

#include "core/bosses/BossStage.h"
#include "core/bosses/IBoss.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "gameplay/bosses/IBossAttackingPart.h"
#include "gameplay/enemies/EnemyController.h"
#include "ui/hud/IBossHealthBarUser.h"

class BossRockTutorial;
class UI_BossHealth;

// The rock boss: slides in from behind its mask, attacks with each part in turn and dies when all fell.
class BossRockController : public EnemyController, public IBoss, public IBossHealthBarUser {
 public:
  // One unit goes for each part hit, so three parts empty the bar.
  static constexpr int HEALTH_UNITS = 3;
  static constexpr float ENTER_TIME = 1.0f;
  static constexpr float LEAVE_TIME = 0.5f;

  // Waited before each part's turn, the first included.
  float timeBetwAttacks = 0.0f;
  // Waited after the part reports PunchReady, so it comes on top of the part's own preparation.
  float dangerZoneTime = 0.0f;
  float waitTimeAfterHit = 0.0f;
  float waitTimeBeforeDeath = 0.0f;
  std::vector<BossStage> stages;
  engine::ObjectRef bodyMoveable;
  engine::ObjectRef readyPosition;
  engine::Ref<engine::ParticleSystem> deathParticle;
  std::vector<engine::Ref<engine::SpriteRenderer>> spritesToUnmaskAfterMove;
  engine::Ref<engine::AudioSource> hitSound;
  engine::Ref<engine::AudioSource> fistSound;
  engine::Ref<engine::AudioSource> headSound;

  void OnCreate() override;
  void OnFirstFrame() override;
  void KillEnemy(DeathCause cause) override;
  void StartFight() override;
  BossType Boss() const override { return BossType::Rock; }
  void SetHealthBar(UI_BossHealth& healthBar) override;

  void StartBattle();
  void ActivateProperStage();
  void Die() { KillEnemy(DeathCause::OtherObject); }

  int CurrentStage() const { return _currStage; }
  std::vector<IBossAttackingPart*> AttackingParts() const;

 private:
  engine::Routine Attack();
  engine::Routine AttackWith(engine::Ref<IBossAttackingPart> part);
  void SetMasked(bool masked);
  void PlayAttackSound(AttackingPart part);
  // Takes an int because TutorialType is nested in BossRockTutorial, which is only
  // forward-declared here.
  void StartTutorial(int type);
  void StopTutorial();

  std::vector<engine::Ref<IBossAttackingPart>> _atkParts;
  engine::Ref<BossRockTutorial> _tutorial;
  engine::Ref<UI_BossHealth> _healthBar;
  engine::Vec3 _hiddenPos;
  // Number of stages opened so far, and so the index of the next one.
  int _currStage = 0;
};
