/*
 * Starts the panel's two animations by setting animator triggers and reports their ends to the
 * caller. Each Play method keeps one callback, and the matching end method runs it when the
 * animation's event arrives. The callback stays stored afterwards, and an empty one is skipped.
 */
#include "ui/promo/AdsAnimationsController.h"

#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace NetworkAds {

void AdsAnimationsController::OnCreate() {
  animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void AdsAnimationsController::PlayApearAnimation(std::function<void()> callback) {
  // Stored before the trigger is set, so the end event finds the new callback.
  onApearAnimationEndCallback = std::move(callback);
  // The panel starts with its canvas off, and our animations cannot switch a component on.
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  if (engine::Animator* a = animator.Get()) a->SetTrigger(apearAnimationTrigger);
}

void AdsAnimationsController::PlayDisapearAnimation(std::function<void()> callback) {
  onDisapearAnimationEndCallback = std::move(callback);
  if (engine::Animator* a = animator.Get()) a->SetTrigger(disapearAnimationTrigger);
}

void AdsAnimationsController::OnApearAnimationEnd() {
  if (onApearAnimationEndCallback) onApearAnimationEndCallback();
}

void AdsAnimationsController::OnDisapearAnimationEnd() {
  if (onDisapearAnimationEndCallback) onDisapearAnimationEndCallback();
}

}  // namespace NetworkAds
