/*
 * Runs the rock boss's fight from entrance to death. OnCreate gathers the attacking parts,
 * StartFight slides the body in, and StartBattle unmasks it and starts the Attack routine, which
 * runs AttackWith for one part after another and then sends the body back and dies. The controller
 * asks a part for its state and waits for the answer, so the parts set the pace between the fixed
 * waits. A beaten part costs one health unit and moves the stage on.
 */
#include "gameplay/bosses/BossRockController.h"

#include <algorithm>

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/bosses/BossRockTutorial.h"
#include "gameplay/bosses/BossTweens.h"
#include "ui/hud/UI_BossFightPanel.h"
#include "ui/hud/UI_BossHealth.h"

// No NPC entity: the rock boss is fought through its parts, not hit as a body.
void BossRockController::OnCreate() {
  std::vector<IBossAttackingPart*> parts = Object().GetComponentsInChildren<IBossAttackingPart>();
  // The attack order follows the AttackingPart values; the stable sort keeps parts of one kind in
  // the order they were found.
  std::stable_sort(parts.begin(), parts.end(), [](const IBossAttackingPart* a, const IBossAttackingPart* b) {
    return a->Part() < b->Part();
  });
  _atkParts.assign(parts.begin(), parts.end());
  _tutorial = GetScene().FindObjectOfType<BossRockTutorial>();
  // Taken before the entrance moves the body, as this is where the body returns at the end.
  if (bodyMoveable) _hiddenPos = bodyMoveable->GetTransform().Position();
}

std::vector<IBossAttackingPart*> BossRockController::AttackingParts() const {
  std::vector<IBossAttackingPart*> parts;
  for (const auto& part : _atkParts)
    if (IBossAttackingPart* p = part.Get()) parts.push_back(p);
  return parts;
}

void BossRockController::OnFirstFrame() {
  EnemyController::OnFirstFrame();
  GameActions::OnInputEnableChanged.Rise(false);
  for (const BossStage& stage : stages) stage.ActivateObjects(false);
  ActivateProperStage();
  if (!GetScene().FindObjectOfType<UI_BossFightPanel>()) StartFight();
}

void BossRockController::StartFight() {
  // Without both objects there is no path to slide along, so the battle begins at once.
  if (!bodyMoveable || !readyPosition) {
    StartBattle();
    return;
  }
  BossTweens::MoveWorld(*bodyMoveable, readyPosition->GetTransform().Position(), ENTER_TIME,
                        engine::EaseType::Linear, [this] { StartBattle(); });
}

void BossRockController::StartBattle() {
  GameActions::OnInputEnableChanged.Rise(true);
  SetMasked(false);
  StartRoutine(Attack());
}

void BossRockController::ActivateProperStage() {
  // With three stages, the first frame opens stage 0 and leaves _currStage at 1; the first beaten
  // part destroys 0, opens 1 and leaves 2. After the third part 3 >= 3 returns, so the last
  // stage's objects stay.
  if (_currStage >= static_cast<int>(stages.size())) return;
  if (_currStage > 0) stages[static_cast<std::size_t>(_currStage - 1)].DestroyObjects();
  stages[static_cast<std::size_t>(_currStage)].ActivateObjects(true);
  ++_currStage;
}

void BossRockController::SetHealthBar(UI_BossHealth& healthBar) {
  _healthBar = &healthBar;
  healthBar.Initialize(HEALTH_UNITS);
  healthBar.MaxHealth();
}

void BossRockController::KillEnemy(DeathCause cause) {
  if (GameActions::OnSpecificEnemyDie.HasListeners()) GameActions::OnSpecificEnemyDie.Invoke(*this);
  GameActions::OnEnemyDeath.Rise(cause);
}

engine::Routine BossRockController::Attack() {
  // Join holds the loop until this part's routine has ended, so the parts attack one at a time.
  // The list is held across the waits and must not change meanwhile; an empty one leads straight
  // to the death.
  for (const engine::Ref<IBossAttackingPart>& part : _atkParts)
    co_await engine::Join(StartRoutine(AttackWith(part)));
  GameActions::OnInputEnableChanged.Rise(false);
  co_await engine::WaitSeconds(waitTimeBeforeDeath);
  SetMasked(true);
  if (engine::ParticleSystem* particle = deathParticle.Get()) particle->Play();
  if (bodyMoveable)
    BossTweens::MoveWorld(*bodyMoveable, _hiddenPos, LEAVE_TIME, engine::EaseType::Linear, [this] { Die(); });
  else
    Die();
}

// The reference is taken by value, so the coroutine keeps its own copy while suspended. The waits
// on the part also end when it is gone, as they would otherwise never finish.
engine::Routine BossRockController::AttackWith(engine::Ref<IBossAttackingPart> part) {
  // A part gone from the level is passed over.
  const auto gone = [part] { return !part; };
  co_await engine::WaitSeconds(timeBetwAttacks);
  if (gone()) co_return;
  part->ShowDangerZone(true);
  co_await engine::WaitUntil([part] { return !part || part->DangerZoneReady(); });
  StartTutorial(static_cast<int>(BossRockTutorial::TutorialType::Escape));
  co_await engine::WaitUntil([part] { return !part || part->PunchReady(); });
  StopTutorial();
  co_await engine::WaitSeconds(dangerZoneTime);
  if (gone()) co_return;
  // Read before the punch, so that choosing the sound does not need the part afterwards.
  const AttackingPart kind = part->Part();
  part->StartPunch();
  PlayAttackSound(kind);
  co_await engine::WaitUntil([part] { return !part || part->FinishedPunch(); });
  co_await engine::WaitSeconds(waitTimeAfterHit);
  if (gone()) co_return;
  part->BecomeVulnerable();
  StartTutorial(static_cast<int>(BossRockTutorial::TutorialType::Attack));
  co_await engine::WaitUntil([part] { return !part || part->HitByPlayer(); });
  StopTutorial();
  if (engine::AudioSource* sound = hitSound.Get()) sound->Play();
  if (UI_BossHealth* health = _healthBar.Get()) health->RemoveHealth();
  co_await engine::WaitUntil([part] { return !part || part->Defeated(); });
  ActivateProperStage();
}

void BossRockController::SetMasked(bool masked) {
  // Masked sprites show only inside the mask, which hides the body as it leaves; in battle they
  // are drawn in full.
  const auto interaction =
      masked ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
  for (const auto& sprite : spritesToUnmaskAfterMove)
    if (engine::SpriteRenderer* s = sprite.Get()) s->maskInteraction = interaction;
}

void BossRockController::PlayAttackSound(AttackingPart part) {
  const engine::Ref<engine::AudioSource>& sound = part == AttackingPart::Head ? headSound : fistSound;
  if (engine::AudioSource* s = sound.Get()) s->Play();
}

void BossRockController::StartTutorial(int type) {
  if (BossRockTutorial* tutorial = _tutorial.Get())
    tutorial->StartTutorial(static_cast<BossRockTutorial::TutorialType>(type));
}

void BossRockController::StopTutorial() {
  if (BossRockTutorial* tutorial = _tutorial.Get()) tutorial->StopTutorial();
}
