/*
 * Moves a mole's body, collider and cap from tween values and plays its sounds and particles.
 * OnCreate connects both tweens to MoveAnimStep, so appearing and hiding share one motion, and
 * lowers the body by its own height. AppearMole and HideMole start the tweens; OnMoleHit hides
 * early and interrupts the timer.
 */
#include "gameplay/props/MoleController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
void Play(const engine::Ref<engine::AudioSource>& sound) {
  if (auto* s = sound.Get()) s->Play();
}
}  // namespace

void MoleController::OnCreate() {
  // The tweens are members, so the captured this lasts as long as the tween that calls it.
  appearanceTween.update.Connect(this, [this](float v) { MoveAnimStep(v); });
  hideTween.update.Connect(this, [this](float v) { MoveAnimStep(v); });
  hideTween.completed.Connect(this, [this] { OnMoleHideCompleted(); });
  if (auto* sprite = body.Get()) {
    // The sprite's original height, read before MoveAnimStep starts to stretch the sprite.
    maxMovementSize = sprite->size.y;
    sprite->GetTransform().SetLocalPosition({0.0f, -maxMovementSize, 0.0f});
  }
  timeTrigger = Object().GetComponent<TimeTrigger>();
}

void MoleController::AppearMole() {
  Play(AppearSound);
  appearanceTween.Start(*this);
}

void MoleController::HideMole(bool) {
  Play(HideSound);
  if (auto* dust = groundParticles.Get()) dust->Play();
  // A second call during a dive repeats sound and dust but does not restart the motion.
  if (!hideTween.isBusy) hideTween.Start(*this);
}

void MoleController::OnMoleHideCompleted() {
  if (auto* dust = groundParticles.Get()) dust->Stop();
}

void MoleController::OnMoleHit(engine::Vec2) {
  Play(HitSound);
  HideMole(false);
  if (auto* trigger = timeTrigger.Get()) trigger->InterruptOnDownEvent();
  SetupDustParticles();
}

void MoleController::SetupDustParticles() {
  auto* dust = dustParticles.Get();
  auto* sprite = body.Get();
  if (!dust || !sprite) return;
  const engine::Transform& t = sprite->GetTransform();
  // Half the target height along the body's own up: targetSize 2 puts the burst one unit from its
  // origin.
  dust->GetTransform().SetPosition(t.Position() + t.Up() * (targetSize * 0.5f));
  dust->Play();
}

// Below its own height the body rises out of the ground; beyond it, it stretches upward.
void MoleController::MoveAnimStep(float value) {
  // With targetSize 2 and a body 1.5 high, value 0.5 gives a = 1: the body sits at y = -0.5,
  // unstretched. Value 1 gives a = 2: y = 0, height 2.
  const float a = targetSize * value;
  if (auto* sprite = body.Get()) {
    engine::Transform& t = sprite->GetTransform();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, std::min(a - maxMovementSize, 0.0f), p.z});
    const float h = std::max(a, maxMovementSize);
    sprite->size = {sprite->size.x, h};
    if (auto* box = collider.Get()) {
      box->SetSize({sprite->size.x, h});
      // Half the height as offset keeps the box's bottom edge at the body's origin while it grows.
      box->SetOffset({0.0f, h / 2.0f});
    }
  }
  // The cap goes once the stretch reaches capHideHeight: 0.5 beyond the body's height hides it at
  // the default 0.2.
  if (engine::GameObject* decoration = cap.Get()) decoration->SetActive(a - maxMovementSize < capHideHeight);
}
