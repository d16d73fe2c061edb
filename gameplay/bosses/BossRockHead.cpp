/*
 * Aims the head's danger zone, bites at it and pulls the head back when countered. ShowDangerZone
 * stores the character's position in _hitPos and starts the scaler, whose callback
 * OnDangerZoneReady reveals the zone and makes DangerZoneReady true. StartPunch then flies the
 * head to the stored position, saving _startPos for the way back, while BitingFace flaps the mouth
 * until OnHeadHit sets _finishedPunch. CounterHit relies on that earlier StartPunch, since it
 * returns the head to _startPos.
 */
#include "gameplay/bosses/BossRockHead.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/bosses/BossPlayer.h"
#include "gameplay/bosses/BossTweens.h"

namespace {
constexpr float ZONE_FADE_TIME = 1.0f;
constexpr float ICON_BLINK_TIME = 0.2f;
constexpr float HURT_FADE_TIME = 0.2f;
constexpr float BITE_TIME = 0.5f;
constexpr float SHAKE_TIME = 1.0f;
constexpr float FACE_TIME = 0.1f;
constexpr float NECK_STRETCH = 1.25f;
constexpr float NECK_FOLDED = 0.1f;
const engine::Vec3 SHAKE_AMOUNT{5.0f, 5.0f, 5.0f};
constexpr float RAD_TO_DEG = 57.29578f;

// Switches the renderer rather than the object, so the object itself stays active while unseen.
void ShowSprite(engine::ObjectRef object, bool show) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(show);
}

// The zone is turned toward the character and stretched along its length, and a child keeping its world
// turn under it comes out stretched and sheared. So the icon takes the zone's quarter turn nearest upright
// and undoes the stretch on those axes: it stays square, its size kept, within 45 degrees of upright.
void PutIconInZone(engine::GameObject& icon, engine::GameObject& zone) {
  // Read before SetParent, so the zone's stretch is not part of it.
  const float size = icon.GetTransform().LossyScale().x;
  icon.SetParent(&zone);
  const engine::Vec3 right = zone.GetTransform().Right();
  // With the zone at 120 degrees, -120 / 90 rounds to -1, so the icon gets a local turn of -90 and
  // stands at 30 degrees. One quarter is odd, so its x axis runs along the zone's y axis: for a
  // zone scale of (4, 1) and size 1 the local scale becomes (1, 0.25).
  const float quarters = std::round(-std::atan2(right.y, right.x) * RAD_TO_DEG / 90.0f);
  const engine::Vec3 stretch = zone.GetTransform().LossyScale();
  const bool acrossZone = static_cast<int>(std::fabs(quarters)) % 2 == 1;
  const float alongX = acrossZone ? stretch.y : stretch.x;
  const float alongY = acrossZone ? stretch.x : stretch.y;
  if (alongX == 0.0f || alongY == 0.0f) return;
  engine::Transform& t = icon.GetTransform();
  t.SetLocalEulerAngles({0.0f, 0.0f, quarters * 90.0f});
  t.SetLocalScale({size / alongX, size / alongY, t.LocalScale().z});
}
}  // namespace

void BossRockHead::OnActivate() {
  headConnection = HitBy(collDetectorHead);
  neckConnection = HitBy(collDetectorNeck);
  BossRockPart::OnActivate();
}

void BossRockHead::OnDeactivate() {
  headConnection.Disconnect();
  neckConnection.Disconnect();
  BossRockPart::OnDeactivate();
}

void BossRockHead::ChangeFace(FaceType faceType) {
  engine::SpriteRenderer* face = faceSpriteRenderer.Get();
  if (!face) return;
  // A value outside the four faces, possible through the int overload, leaves the current sprite
  // in place.
  switch (faceType) {
    case FaceType::Idle:
      face->sprite = idleFace;
      break;
    case FaceType::Hurt:
      face->sprite = hurtFace;
      break;
    case FaceType::OpenMouth:
      face->sprite = biteOpenedFace;
      break;
    case FaceType::CloseMouth:
      face->sprite = biteClosedFace;
      break;
  }
}

void BossRockHead::TurnToward(engine::Vec3 target) {
  // The zone and the neck point their right side along the line from the character to the head.
  const engine::Vec3 along = GetTransform().Position() - target;
  // A head at (5, 5) and a character at (2, 2) give (3, 3), hence 45 degrees.
  const float degrees = std::atan2(along.y, along.x) * RAD_TO_DEG;
  for (engine::ObjectRef turned : {dangerZone, neckContainer})
    if (turned) turned->GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
}

void BossRockHead::ShowDangerZone(bool show) {
  const engine::Vec3 character = BossPlayer::Position(GetScene());
  TurnToward(character);
  SetActive(dangerZone, show);
  if (!show) return;
  // Kept for the bite, which lands here even if the character has moved on.
  _hitPos = character;
  ShowSprite(dangerZoneBack, false);
  ShowSprite(dangerZoneIcon, false);
  if (HeadDangerZoneScaler* scaler = dangerScaler.Get())
    scaler->StartScaleToPlayer([this] { OnDangerZoneReady(); });
}

void BossRockHead::OnDangerZoneReady() {
  _dangerRdy = true;
  ShowSprite(dangerZoneBack, true);
  ShowSprite(dangerZoneIcon, true);
  if (dangerZoneIcon && dangerZone) PutIconInZone(*dangerZoneIcon, *dangerZone);
  if (dangerZoneBack) BossTweens::FadeIn(*dangerZoneBack, ZONE_FADE_TIME);
  if (dangerZoneIcon) BossTweens::Blink(*dangerZoneIcon, ICON_BLINK_TIME);
}

// Scales NECK_STRETCH, the stretch for a bite at hitPosition, by distance: a target 10 away with
// hitPosition 5 away gives 10 / 5 * 1.25 = 2.5. A missing object or a zero reference distance
// falls back to 1.25.
float BossRockHead::NeckStretch(engine::Vec3 target) const {
  if (!head || !hitPosition) return NECK_STRETCH;
  const engine::Vec3 from = head->GetTransform().Position();
  const float reference = (hitPosition->GetTransform().Position() - from).Length();
  if (reference <= 0.0f) return NECK_STRETCH;
  return (target - from).Length() / reference * NECK_STRETCH;
}

void BossRockHead::StartPunch() {
  _finishedPunch = false;
  SettleIcon();
  StartRoutine(BitingFace());
  if (!head) return;
  _startPos = head->GetTransform().Position();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // The stretch is measured before the head moves, and both tweens share BITE_TIME and linear
  // easing so that neck and head keep pace.
  if (neckVisuals)
    tweens.ScaleTo(*neckVisuals, {1.0f, NeckStretch(_hitPos), 1.0f}, BITE_TIME)
        .SetEase(engine::EaseType::Linear);
  BossTweens::MoveWorld(*head, _hitPos, BITE_TIME, engine::EaseType::Linear, [this] { OnHeadHit(); });
}

engine::Routine BossRockHead::BitingFace() {
  // The flag is checked once per open and close, so with a bite of 0.5 seconds the last cycle
  // starts near 0.4 and ends near 0.6.
  while (!_finishedPunch) {
    ChangeFace(FaceType::OpenMouth);
    co_await engine::WaitSeconds(FACE_TIME);
    ChangeFace(FaceType::CloseMouth);
    co_await engine::WaitSeconds(FACE_TIME);
  }
  ChangeFace(FaceType::CloseMouth);
}

void BossRockHead::OnHeadHit() {
  _finishedPunch = true;
  if (head) engine::TweenSystem::Of(GetScene()).ShakeRotation(*head, SHAKE_AMOUNT, SHAKE_TIME);
}

void BossRockHead::CounterHit() {
  ChangeFace(FaceType::Hurt);
  FadeOutZone(HURT_FADE_TIME);
  if (!head) return;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens.ShakeRotation(*head, SHAKE_AMOUNT, SHAKE_TIME);
  if (neckVisuals)
    tweens.ScaleTo(*neckVisuals, {1.0f, NECK_FOLDED, 1.0f}, BITE_TIME).SetEase(engine::EaseType::Linear);
  BossTweens::MoveWorld(*head, _startPos, BITE_TIME, engine::EaseType::Linear, [this] { OnHeadReturned(); });
}

void BossRockHead::OnHeadReturned() {
  // Stops whatever still animates the zone before RetireZone destroys it.
  BossTweens::StopAll(dangerZoneBack);
  BossTweens::StopAll(dangerZoneIcon);
  BossTweens::StopAll(dangerZone);
  RetireZone();
}
