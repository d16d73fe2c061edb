/*
 * Drives a boss through its stages. A hit reaches KillEnemy, which counts it only while _isHit is
 * down and then either kills the boss or calls NextStage: fade out, move to the stage's place,
 * fade in. Only IncStage raises _currStage, which CanDie and ActivateProperStage read, so a hit
 * that should move the boss on needs IncStage first. Input is off from the start of a change until
 * OnFadeIn.
 */
#include "gameplay/bosses/BossMoneyHeistController.h"

#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/VibrationController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/enemies/NPCEntity.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "ui/hud/UI_BossFightPanel.h"

void BossMoneyHeistController::OnFirstFrame() {
  DressInWorldLook();
  GameActions::OnInputEnableChanged.Rise(false);
  // The objects of the stages are put away first, so that only the current stage's are switched on
  // when the fight opens.
  for (BossStage& stage : stages) stage.ActivateObjects(false);
  ActivateProperStage();
  _isHit = false;
  // The banner starts the fight once it has played.
  if (!GetScene().FindObjectOfType<UI_BossFightPanel>()) StartFight();
}

// The enemies' first frame also dresses them in the world's look; a staged boss announces nothing, but
// must not fight in the player's colours.
void BossMoneyHeistController::DressInWorldLook() {
  if (NPCEntity* npc = entity.Get())
    if (Skins::EnemiesSkinsSetter* setter = npc->skinSetter.Get()) setter->OnEnemySpawn(Object());
}

void BossMoneyHeistController::StartFight() {
  GameActions::OnInputEnableChanged.Rise(true);
}

void BossMoneyHeistController::IncStage() {
  ++_currStage;
  const int count = StageCount();
  // With three stages the first call leaves (3 - 1) / 3, about 0.67; an empty list gives 0 instead
  // of dividing by zero.
  const float left = count > 0 ? static_cast<float>(count - _currStage) / static_cast<float>(count) : 0.0f;
  if (HealthBar* bar = hpBar.Get()) bar->UpdateBar(left);
}

void BossMoneyHeistController::ActivateProperStage() {
  // Past the last stage there is no place to go, so the boss stays where it is.
  if (_currStage < 0 || _currStage >= StageCount()) return;
  BossStage& stage = stages[static_cast<std::size_t>(_currStage)];
  engine::Transform& self = GetTransform();
  self.SetPosition(stage.Position());
  if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({0, 0});
  if (stage.ChangeRotation()) {
    // The flip is relative to the current facing: two stages in a row that ask for it turn the
    // boss back.
    engine::Vec3 scale = self.LocalScale();
    scale.x = -scale.x;
    self.SetLocalScale(scale);
  }
  if (_currStage > 0) stages[static_cast<std::size_t>(_currStage - 1)].DestroyObjects();
  stage.ActivateObjects(true);
}

void BossMoneyHeistController::NextStage() {
  if (engine::ParticleSystem* particles = teleportParticle.Get()) particles->Play();
  GameActions::OnInputEnableChanged.Rise(false);
  // Without a fader the remaining steps run straight through within this call.
  if (BodyFader* body = fader.Get())
    body->FadeOut(FADE_TIME, [this] { OnFadeOut(); });
  else
    OnFadeOut();
}

void BossMoneyHeistController::OnFadeOut() {
  ActivateProperStage();
  if (BodyFader* body = fader.Get())
    body->FadeIn(FADE_TIME, [this] { OnFadeIn(); });
  else
    OnFadeIn();
}

void BossMoneyHeistController::OnFadeIn() {
  _isHit = false;
  GameActions::OnInputEnableChanged.Rise(true);
}

void BossMoneyHeistController::OnBulletHitEnemy(engine::Collider2D& /*bulletCollider*/) {
  KillEnemy(DeathCause::Bullet);
}

void BossMoneyHeistController::KillEnemy(DeathCause cause) {
  // Further hits during a stage change are dropped here; Die leaves the flag up, so the death is
  // announced once.
  if (_isHit) return;
  _isHit = true;
  VibrationController::Haptic(engine::HapticType::MediumImpact);
  if (!CanDie()) {
    PlayHitSound();
    NextStage();
    return;
  }
  Die(cause);
}

void BossMoneyHeistController::Die(DeathCause cause) {
  if (HealthBar* bar = hpBar.Get()) bar->Hide();
  if (playHitSoundOnDeath) PlayHitSound();
  if (enemyDeathSound.Get()) AudioIndividualPlayer::CreateIndividualPlayer(enemyDeathSound.Get());
  Skins::EnemySkin* skin = enemySkin.Get();
  if (const Skins::SkinAtlas* atlas = overrideKilledAtlas.Get(); skin && atlas) skin->SetSkin(*atlas);
  if (engine::Animator* body = animator.Get()) body->SetEnabled(false);
  if (EnemyAnimation* reactions = enemyAnimation.Get()) reactions->SetEnabled(false);
  if (engine::GameObject* rig = ik.Get()) rig->SetActive(false);
  GameActions::OnSpecificEnemyDie.Invoke(*this);
  GameActions::OnEnemyDeath.Rise(cause);
}

void BossMoneyHeistController::PlayHitSound() const {
  if (engine::AudioSource* sound = hitSound.Get()) sound->Play();
}
