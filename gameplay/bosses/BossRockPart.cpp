/*
 * Turns detector events into the flags that the IBossAttackingPart queries report. Leaving the
 * zone sets _readyPunch, while a touch on the part goes through GetHit, which either kills the
 * character or calls the subclass's CounterHit, depending on _finishedPunch. The subclass ends its
 * counter with RetireZone, which sets _defeated.
 */
#include "gameplay/bosses/BossRockPart.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/bosses/BossPlayer.h"
#include "gameplay/bosses/BossTweens.h"

namespace {
constexpr float ICON_SETTLE_TIME = 0.1f;
constexpr float PULSE_TIME = 0.5f;
}  // namespace

void BossRockPart::SetActive(engine::ObjectRef object, bool active) {
  if (object) object->SetActive(active);
}

void BossRockPart::OnFirstFrame() {
  SetActive(dangerZone, false);
}

void BossRockPart::OnActivate() {
  if (BossRockCollDetector* detector = collDetectorZone.Get())
    leftConnection = detector->OnPlayerLeft.Connect(this, [this] { PlayerLeft(); });
}

void BossRockPart::OnDeactivate() {
  leftConnection.Disconnect();
}

engine::Connection BossRockPart::HitBy(const engine::Ref<BossRockCollDetector>& detector) {
  // An unset detector yields a default connection, so callers need no check of their own.
  if (BossRockCollDetector* d = detector.Get()) return d->OnPlayerHit.Connect(this, [this] { GetHit(); });
  return {};
}

void BossRockPart::BecomeVulnerable() {
  if (dangerZoneBack) BossTweens::Pulse(*dangerZoneBack, PULSE_TIME);
}

void BossRockPart::GetHit() {
  // Only the first touch counts, which matters because the head connects two detectors to this
  // method. A fatal touch uses up the one hit too.
  if (_gotHitByPlayer) return;
  _gotHitByPlayer = true;
  // A part still waiting or flying strikes the character first.
  if (!_finishedPunch) {
    BossPlayer::Kill(GetScene());
    return;
  }
  CounterHit();
}

void BossRockPart::SettleIcon() {
  if (!dangerZoneIcon) return;
  BossTweens::StopAll(dangerZoneIcon);
  BossTweens::FadeTo(*dangerZoneIcon, 1.0f, ICON_SETTLE_TIME);
}

void BossRockPart::FadeOutZone(float seconds) {
  for (engine::ObjectRef zonePart : {dangerZoneBack, dangerZoneIcon})
    if (zonePart) {
      // A pulse or blink still running would otherwise keep writing the same alpha as the fade.
      BossTweens::StopAll(zonePart);
      BossTweens::FadeTo(*zonePart, 0.0f, seconds);
    }
}

void BossRockPart::RetireZone() {
  SetActive(dangerZoneBack, false);
  SetActive(dangerZoneIcon, false);
  if (dangerZone) GetScene().Destroy(dangerZone.Get());
  _defeated = true;
}
