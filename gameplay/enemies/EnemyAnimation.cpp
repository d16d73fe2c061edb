/*
 * Drives the enemy's animator from the player's aim and from the loss of a level. The first frame
 * finds the animator and the Luchador and registers with the aim input, which then reports each
 * aim update; IsScared turns the aimed point into the Aiming flag. Deactivation undoes both
 * subscriptions.
 */
#include "gameplay/enemies/EnemyAnimation.h"

#include <cmath>

#include "core/GameActions.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/IAimInput.h"
#include "gameplay/player/IThrowIndicator.h"
#include "gameplay/player/Luchador.h"

void EnemyAnimation::OnFirstFrame() {
  animator = Object().GetComponentInChildren<engine::Animator>();
  luchador = GetScene().FindObjectOfType<Luchador>();
  if (IAimInput* input = Input()) {
    input->Register(*this);
    registered = true;
  }
}

IAimInput* EnemyAnimation::Input() const {
  const Luchador* character = luchador.Get();
  return character ? character->Input() : nullptr;
}

void EnemyAnimation::OnActivate() {
  GameActions::OnLevelUnfinished.Add(Observable::Callback<>::Of(this, &EnemyAnimation::OnLevelUnfinished));
}

void EnemyAnimation::OnDeactivate() {
  GameActions::OnLevelUnfinished.Remove(Observable::Callback<>::Of(this, &EnemyAnimation::OnLevelUnfinished));
  // Only an object that did register is taken off the input.
  if (!registered) return;
  if (IAimInput* input = Input()) input->Unregister(*this);
  registered = false;
}

void EnemyAnimation::OnLevelUnfinished() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(ON_LOSE_TRIGGER);
}

void EnemyAnimation::OnAimBegin(engine::Vec3) {}

void EnemyAnimation::OnAimUpdate(engine::Vec3 point) {
  const bool scared = IsScared(point);
  engine::Animator* a = animator.Get();
  if (!a) return;
  // The index is set before the flag, so the animator already has its variant when Aiming turns
  // on. It is drawn again on each scared update.
  if (scared && scareAnimationAmount > 0)
    a->SetInteger(AIMING_INDEX, engine::Random::Range(0, scareAnimationAmount));
  a->SetBool(AIMING_BOOL, scared);
}

void EnemyAnimation::OnAimEnd(engine::Vec3) {
  if (engine::Animator* a = animator.Get()) a->SetBool(AIMING_BOOL, false);
}

bool EnemyAnimation::IsScared(engine::Vec3 point) const {
  const Luchador* character = luchador.Get();
  IAimInput* input = Input();
  if (!character || !input) return false;
  const engine::Vec3 head = GetTransform().Position() + GetTransform().Up();
  // When there is an indicator, its overlap test alone decides and the point is not used.
  if (const IThrowIndicator* indicator = character->ThrowIndicator()) return indicator->IsOverlapping(head);
  const engine::Vec2 toHead = (head.XY() - input->AimPosition().XY()).Normalized();
  const float d = engine::Dot(toHead, point.XY().Normalized());
  // Both vectors have unit length, so d is 1 when they agree. With the default offset of 0.05, d
  // must exceed 0.95, an angle of about 18 degrees.
  return std::abs(1.0f - d) < scareOffset;
}
