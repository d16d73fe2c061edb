/*
 * Shows a squashed sprite when a body enters the zone and keeps the sprite and both colliders
 * equally wide. A fast body starts a timed squash that ends on the normal sprite; a slower one
 * just sets the squashed look.
 */
#include "gameplay/props/TrampolineZelt.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

void TrampolineZelt::OnCreate() {
  SRenderer = Object().GetComponentInChildren<engine::SpriteRenderer>();
  // A collider assigned beforehand is kept; the other two handles are looked up afresh.
  if (!detectionCollider) detectionCollider = GetComponent<engine::BoxCollider2D>();
  bouncingCollider = Object().GetComponentInChildren<engine::BoxCollider2D>();
}

void TrampolineZelt::OnZoneEnter(engine::Collider2D& other) {
  const engine::Rigidbody2D* body = other.AttachedRigidbody();
  if (!body) return;
  const float speed = body->Velocity().Length();
  if (speed > SQUASH_SPEED) {
    // A second routine would have its squash cut short by the end of the first.
    if (!isBouncing) StartRoutine(Squash());
  } else {
    ShowSprite(SquashedSprite);
  }
}

void TrampolineZelt::ShowSprite(const std::string& look) {
  if (engine::SpriteRenderer* sprite = SRenderer.Get()) sprite->sprite = look;
}

engine::Routine TrampolineZelt::Squash() {
  isBouncing = true;
  ShowSprite(SquashedSprite);
  co_await engine::WaitSeconds(SQUASH_TIME);
  ShowSprite(NormalSprite);
  isBouncing = false;
}

void TrampolineZelt::SetSize(float newSize) {
  // std::clamp needs a minimum no greater than the maximum; with the defaults 0.8 becomes 1.2 and
  // 6 becomes 5.
  trampolineSize = std::clamp(newSize, minTrampolineSize, maxTrampolineSize);
  if (engine::SpriteRenderer* sprite = SRenderer.Get()) sprite->size.x = trampolineSize;
  for (engine::BoxCollider2D* box : {detectionCollider.Get(), bouncingCollider.Get()})
    if (box) box->SetSize({trampolineSize, box->Size().y});
}
