#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/IBossAttackingPart.h"

// What every attacking part of the rock boss shares: the danger zone the character must leave, the punch it
// lands there, and the one hit that decides it: before the punch lands it kills, after it counters.
class BossRockPart : public engine::Component, public IBossAttackingPart {
 public:
  AttackingPart attackingPart;
  engine::ObjectRef dangerZone;
  engine::ObjectRef dangerZoneBack;
  engine::ObjectRef dangerZoneIcon;
  engine::Ref<BossRockCollDetector> collDetectorZone;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  AttackingPart Part() const override { return attackingPart; }
  bool PunchReady() const override { return _readyPunch; }
  bool FinishedPunch() const override { return _finishedPunch; }
  bool HitByPlayer() const override { return _gotHitByPlayer; }
  bool Defeated() const override { return _defeated; }
  void BecomeVulnerable() override;

  void PlayerLeft() { _readyPunch = true; }
  void GetHit();

 protected:
  explicit BossRockPart(AttackingPart part) : attackingPart(part) {}

  // A designer may leave any of the part's objects unset.
  static void SetActive(engine::ObjectRef object, bool active);
  // Connects a detector whose touch is the character hitting this part.
  engine::Connection HitBy(const engine::Ref<BossRockCollDetector>& detector);
  // The icon stops blinking and stays lit while the punch flies.
  void SettleIcon();
  void FadeOutZone(float seconds);
  // The zone goes for good and the part counts as beaten.
  void RetireZone();
  virtual void CounterHit() = 0;

  bool _finishedPunch = false;

 private:
  bool _readyPunch = false;
  bool _gotHitByPlayer = false;
  bool _defeated = false;
  engine::Connection leftConnection;
};
