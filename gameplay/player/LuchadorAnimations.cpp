#include "gameplay/player/LuchadorAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

void LuchadorAnimations::OnCreate() {
  if (!animator) animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void LuchadorAnimations::OnFirstFrame() {
  StartRoutine(Impatience());
}

void LuchadorAnimations::OnAimBegin(engine::Vec3 /*point*/) {
  // Once the player has aimed, the character never grows impatient again.
  StopAllRoutines();
  if (engine::Animator* a = animator.Get()) a->ResetTrigger(IMPATIENT_TRIGGER);
}

bool LuchadorAnimations::AnimatorEnabled() const {
  const engine::Animator* a = animator.Get();
  return a && a->Enabled();
}

engine::Routine LuchadorAnimations::Impatience() {
  co_await engine::WaitSeconds(impatientDelay);
  // The launch disables the animator, which ends this loop at its next check.
  while (AnimatorEnabled()) {
    co_await engine::WaitSeconds(impatientDelay);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(IMPATIENT_TRIGGER);
  }
}
