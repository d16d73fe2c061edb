/*
 * Turns the death of a character into a lost level and manages its speech bubble and death cry.
 * Deaths arrive either through the entity's OnDeadlyCollision signal or directly through
 * OnBulletHit, and both end in KillHostage. The bubble's side is chosen in OnCreate, because
 * OnFirstFrame needs that choice to create it.
 */
#include "gameplay/enemies/HostageController.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/BulletRagdoll.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/HostageBubble.h"
#include "gameplay/enemies/NPCEntity.h"

void HostageController::OnCreate() {
  SetUpBubbleHolder();
  entity = GetComponent<NPCEntity>();
  if (NPCEntity* npc = entity.Get())
    npc->OnDeadlyCollision.Connect(this, [this](DeathCause cause) { KillAndDestroyHostage(cause); });
}

// A hostage on the left gets the mirrored bubble, so it always opens toward the middle.
void HostageController::SetUpBubbleHolder() {
  targetScale = GetTransform().LocalScale();
  if (GetTransform().LocalPosition().x > 0.0f) {
    bubbleToInstantiate = &bubblePrefab;
  } else {
    // A hostage at exactly x = 0 also gets this one.
    bubbleToInstantiate = &bubblePrefab_Reversed;
    // Flipping the holder's x scale goes with the reversed prefab: a local scale of (1, 1, 1)
    // becomes (-1, 1, 1).
    targetScale.x = -targetScale.x;
  }
  if (engine::GameObject* holder = BubbleHolder.Get()) holder->GetTransform().SetLocalScale(targetScale);
}

void HostageController::OnFirstFrame() {
  // One bubble in the scene is enough, so later hostages find it and stay silent.
  if (GetScene().FindObjectOfType<HostageBubble>(true)) return;
  const engine::Template* bubble = bubbleToInstantiate ? bubbleToInstantiate->Get() : nullptr;
  if (bubble) engine::Instantiate(*bubble, BubbleHolder.Get());
}

void HostageController::KillAndDestroyHostage(DeathCause /*cause*/) {
  KillHostage();
}

void HostageController::KillHostage() {
  GameActions::OnHostageDie.Rise();
  LeaveBubbleBehind();
  PlayDieSound();
}

// The body tumbles once it falls; the plea stays where it was made, upright, and still shrinks away.
void HostageController::LeaveBubbleBehind() {
  engine::GameObject* holder = BubbleHolder.Get();
  // Hostages that made no bubble find none here and have nothing to detach.
  HostageBubble* bubble = holder ? holder->GetComponentInChildren<HostageBubble>(true) : nullptr;
  if (bubble) bubble->Object().SetParent(nullptr);
}

// The cry outlives the body: it leaves the hostage and goes when the clip ends.
void HostageController::PlayDieSound() {
  engine::AudioSource* audio = onDieAudio.Get();
  if (!audio || !audio->clip) return;
  audio->Play();
  audio->Object().SetParent(nullptr);
  // The delay equals the clip's length, so the detached object is removed once the sound has
  // played through.
  GetScene().Destroy(&audio->Object(), audio->clip->Length());
}

void HostageController::OnBulletHit(engine::Collider2D& bullet) {
  NPCEntity* npc = entity.Get();
  // A body already dead must not report the loss again, and the bullet is left alone.
  if (!npc || npc->IsDead()) return;
  // Destruction waits for the end of the frame, so the bullet can still be read for the ragdoll
  // below.
  GetScene().Destroy(&bullet.Object());
  RagdollFromBullet(*npc, bullet);
  KillHostage();
  GameActions::OnJudgeHitWithBall.Invoke();
}

void HostageController::OnHostageKilled() {
  engine::GameObject& self = Object();
  engine::Scene& scene = GetScene();
  if (auto* animator = self.GetComponentInChildren<engine::Animator>()) scene.Destroy(animator);
  if (engine::GameObject* ik = TransformDeepChildExtension::FindDeepChild(&self, "IK")) ik->SetActive(false);
  if (auto* animation = self.GetComponent<EnemyAnimation>()) scene.Destroy(animation);
  if (auto* npc = entity.Get()) scene.Destroy(npc);
  if (auto* bubble = self.GetComponent<HostageBubble>()) bubble->HideBuble();
  // The controller removes itself last, after the animator, the animation and the entity are
  // marked for destruction.
  scene.Destroy(this);
}
