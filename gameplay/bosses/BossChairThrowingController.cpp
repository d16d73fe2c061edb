/*
 * Replaces the base boss's fade between stages with a fall. KillEnemy in the base calls NextStage,
 * which starts a routine that cuts input, drops the body as a ragdoll, moves the boss to its
 * stage, swaps in a new body and gives input back. The hit flag raised by KillEnemy stays up until
 * ClearHit, so hits during the 0.5 + 0.2 seconds are not counted.
 */
#include "gameplay/bosses/BossChairThrowingController.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/Ragdoll2D.h"

void BossChairThrowingController::OnCreate() {
  BossMoneyHeistController::OnCreate();
  _ragdoll = GetComponent<Ragdoll2D>();
  _body = Object().FindChild(BODY_NAME);
}

void BossChairThrowingController::SetBulletList(UI_BulletsList& bulletsList) {
  _bulletList = engine::Ref<UI_BulletsList>(&bulletsList);
  bulletsList.InitializeBulletSprites(StageCount(), 0, bulletSprites);
}

void BossChairThrowingController::NextStage() {
  StartRoutine(StageChange());
}

engine::Routine BossChairThrowingController::StageChange() {
  GameActions::OnInputEnableChanged.Rise(false);
  TurnOnRagdoll(true);
  co_await engine::WaitSeconds(FALL_TIME);
  if (engine::ParticleSystem* particles = teleportParticle.Get()) particles->Play();
  if (UI_BulletsList* row = _bulletList.Get()) row->MaxNormalBullets();
  ActivateProperStage();
  TurnOnRagdoll(false);
  co_await engine::WaitSeconds(STAND_UP_TIME);
  ClearHit();
  GameActions::OnInputEnableChanged.Rise(true);
}

void BossChairThrowingController::TurnOnRagdoll(bool turnOn) {
  if (turnOn) {
    // The rig and the animator stop first, so that they do not pull on the bones while the ragdoll
    // moves them.
    if (engine::GameObject* rig = ik.Get()) rig->SetActive(false);
    if (engine::Animator* body = animator.Get()) body->SetEnabled(false);
    if (EnemyAnimation* reactions = enemyAnimation.Get()) reactions->SetEnabled(false);
    if (Ragdoll2D* ragdoll = _ragdoll.Get()) ragdoll->EnableRagdoll();
    return;
  }
  if (Ragdoll2D* ragdoll = _ragdoll.Get()) ragdoll->DisableRagdoll();
  ChangeBody();
  if (EnemyAnimation* reactions = enemyAnimation.Get()) reactions->SetEnabled(true);
}

void BossChairThrowingController::ChangeBody() {
  engine::Scene& scene = GetScene();
  // The old body goes before the new one is created, so the two never hang under the boss
  // together; without a prefab the boss is left with no body.
  if (engine::GameObject* old = _body.Get()) scene.DestroyNow(old);
  _body = engine::ObjectRef();
  const engine::Template* prefab = bodyPrefab.Get();
  engine::GameObject* body = prefab ? engine::Instantiate(*prefab, &Object()) : nullptr;
  if (!body) return;
  _body = body;
  // ik, animator and the animator held by the reactions belonged to the destroyed body, so they
  // are pointed at the new one.
  ik = TransformDeepChildExtension::FindDeepChild(body, IK_NAME);
  if (Skins::EnemySkin* skin = enemySkin.Get()) skin->InitializeSkinElements();
  DressInWorldLook();
  engine::Animator* bodyAnimator = body->GetComponentInChildren<engine::Animator>();
  animator = bodyAnimator;
  if (EnemyAnimation* reactions = enemyAnimation.Get()) reactions->animator = bodyAnimator;
  if (bodyAnimator) bodyAnimator->SetEnabled(true);
  if (Ragdoll2D* ragdoll = _ragdoll.Get()) ragdoll->Init();
}
