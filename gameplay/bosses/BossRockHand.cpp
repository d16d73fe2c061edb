/*
 * Runs one fist's attack as a chain of tweens in which each completion callback starts the next
 * step. StartPunch flies the fist to hitPosition and OnHandHit marks the punch as landed; from
 * then on a first touch reaches CounterHit through the base class's GetHit. CounterHit leads
 * through recoil, shake and return, and only the last step retires the zone.
 */
#include "gameplay/bosses/BossRockHand.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/bosses/BossPlayer.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/bosses/BossTweens.h"

namespace {
constexpr float ZONE_FADE_TIME = 0.2f;
constexpr float PUNCH_TIME = 0.25f;
constexpr float RECOIL_TIME = 0.05f;
constexpr float SHAKE_TIME = 1.0f;
constexpr float RETURN_TIME = 1.0f;
const engine::Vec3 SHAKE_AMOUNT{5.0f, 5.0f, 5.0f};
// The fist lines up just below the character's height.
constexpr float BELOW_CHARACTER = 1.0f;
}  // namespace

void BossRockHand::OnActivate() {
  hitConnection = HitBy(collDetectorHand);
  BossRockPart::OnActivate();
}

void BossRockHand::OnDeactivate() {
  hitConnection.Disconnect();
  BossRockPart::OnDeactivate();
}

void BossRockHand::ShowDangerZone(bool show) {
  engine::Transform& t = GetTransform();
  const engine::Vec3 at = t.Position();
  // Moves the whole part, not just the zone, and in y alone: with the character at y 3 it goes to
  // y 2. This also happens when hiding.
  t.SetPosition({at.x, BossPlayer::Position(GetScene()).y - BELOW_CHARACTER, at.z});
  SetActive(dangerZone, show);
  if (!show) return;
  if (dangerZoneBack) BossTweens::FadeIn(*dangerZoneBack, ZONE_FADE_TIME);
  if (dangerZoneIcon) BossTweens::Blink(*dangerZoneIcon, ZONE_FADE_TIME);
}

void BossRockHand::StartPunch() {
  // Cleared first, so a touch during the flight kills the character instead of countering.
  _finishedPunch = false;
  SettleIcon();
  if (!hand || !hitPosition) return;
  BossTweens::MoveWorld(*hand, hitPosition->GetTransform().Position(), PUNCH_TIME, engine::EaseType::Linear,
                        [this] { OnHandHit(); });
}

void BossRockHand::OnHandHit() {
  if (engine::ParticleSystem* particle = hitParticle.Get()) particle->Play();
  _finishedPunch = true;
}

// The counter takes about 2.05 seconds: 0.05 of recoil, 1 of shaking and 1 of return. The part
// counts as beaten only after that.
void BossRockHand::CounterHit() {
  if (BossRockHead* head = bossHead.Get()) head->ChangeFace(BossRockHead::FaceType::Hurt);
  SetActive(unharmedHand, false);
  SetActive(harmedHand, true);
  FadeOutZone(ZONE_FADE_TIME);
  if (!hand || !hurtPosition) return;
  BossTweens::MoveWorld(*hand, hurtPosition->GetTransform().Position(), RECOIL_TIME,
                        engine::EaseType::OutExpo, [this] { OnHandMovedToHurtPos(); });
}

void BossRockHand::OnHandMovedToHurtPos() {
  engine::TweenSystem::Of(GetScene()).ShakeRotation(*hand, SHAKE_AMOUNT, SHAKE_TIME).OnComplete([this] {
    OnHandShaked();
  });
}

void BossRockHand::OnHandShaked() {
  // Without startPosition the fist tweens to where it already is, so OnHandHide still runs after
  // RETURN_TIME.
  const engine::Vec3 rest =
      startPosition ? startPosition->GetTransform().Position() : hand->GetTransform().Position();
  BossTweens::MoveWorld(*hand, rest, RETURN_TIME, engine::EaseType::OutExpo, [this] { OnHandHide(); });
}

void BossRockHand::OnHandHide() {
  if (BossRockHead* head = bossHead.Get()) head->ChangeFace(BossRockHead::FaceType::Idle);
  RetireZone();
}
