/*
 * Grows and shrinks a pillar's sprite and box collider between its base height and an extended
 * height. Change performs one movement plus the hold after it, and isMoving admits one Change at a
 * time. Tick starts the next Change when no flag holds the pillar back, while StartWait and
 * ActivatePillar handle the delayed and commanded starts.
 */
#include "gameplay/props/PillarBehaviour.h"

#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

void PillarBehaviour::OnFirstFrame() {
  PillarSR = GetComponent<engine::SpriteRenderer>();
  // The sprite's size replaces the configured baseSize, which then counts only when there is no
  // sprite.
  if (engine::SpriteRenderer* sprite = PillarSR.Get()) baseSize = sprite->size;
  // The collider keeps the place on the sprite it was given: its centre as a fraction of the size.
  if (const auto* box = GetComponent<engine::BoxCollider2D>(); box && baseSize.x > 0.0f && baseSize.y > 0.0f)
    colliderPlace_ = {box->Offset().x / baseSize.x, box->Offset().y / baseSize.y};
  if (enableOnStart) {
    switchActive();
    setSize(1.0f);
  }
  StartRoutine(StartWait());
}

void PillarBehaviour::Tick() {
  // A pillar with no orders cycles by itself.
  if (!isMoving && !enableOnStart && !oneTimeUse && !buttonAction) StartRoutine(Change());
}

void PillarBehaviour::setSize(float timeScale) {
  // timeScale runs from 0 for retracted to 1 for extended: base height 2.4 and size 1 give 3.0 at
  // 0.25 and 4.8 at 1.
  const engine::Vec2 drawn{baseSize.x, baseSize.y + baseSize.y * size * timeScale};
  if (engine::SpriteRenderer* sprite = PillarSR.Get()) sprite->size = drawn;
  FitCollider(drawn);
}

void PillarBehaviour::FitCollider(engine::Vec2 drawn) {
  auto* box = GetComponent<engine::BoxCollider2D>();
  if (!box) return;
  box->SetSize(drawn);
  // Scaling the offset with the height keeps the collider in place on the sprite: a centre at half
  // of 2.4 sits at 1.2, and at 2.4 when the height is 4.8.
  box->SetOffset({colliderPlace_.x * drawn.x, colliderPlace_.y * drawn.y});
}

void PillarBehaviour::ActivatePillar() {
  StartRoutine(StartWait());
  if (!oneTimeUse) buttonAction = false;
  StartRoutine(Change());
}

engine::Routine PillarBehaviour::StartWait() {
  // Read before the wait, because isActive may flip while it runs.
  const bool wasActive = isActive;
  co_await engine::WaitSeconds(wasActive ? activeTime : inActiveTime);
  // Releases Tick to begin cycling once the initial extended time is over.
  if (wasActive) enableOnStart = false;
  if (oneTimeUse) StartRoutine(Change());
}

engine::Routine PillarBehaviour::Change() {
  // isMoving also covers the hold at the end, so a command given then is dropped, not queued.
  if (isMoving) co_return;
  isMoving = true;
  // A change that takes no time jumps to its end.
  if (movingTime <= 0.0f) setSize(isActive ? 0.0f : 1.0f);
  float timer = 0.0f;
  while (timer <= movingTime) {
    // A movingTime of 0 still enters the loop, as 0 <= 0, and the test avoids dividing zero by
    // zero.
    const float progress = movingTime > 0.0f ? std::clamp(timer / movingTime, 0.0f, 1.0f) : 1.0f;
    setSize(isActive ? 1.0f - progress : progress);
    co_await engine::NextFrame{};
    timer += engine::Time::DeltaTime();
  }
  // switchActive returns the new state, so the hold matches the position just reached.
  const bool extended = switchActive();
  co_await engine::WaitSeconds(extended ? activeTime : inActiveTime);
  isMoving = false;
}
