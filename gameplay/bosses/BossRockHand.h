#pragma once

#include "engine/data/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/IBossAttackingPart.h"

class BossRockHead;

// A fist of the rock boss: shows its zone at the character, punches into it and recoils when countered.
class BossRockHand : public engine::Component, public IBossAttackingPart {
 public:
  AttackingPart attackingPart = AttackingPart::RightHand;
  engine::Ref<BossRockHead> bossHead;
  engine::ObjectRef dangerZone;
  engine::ObjectRef dangerZoneBack;
  engine::ObjectRef dangerZoneIcon;
  engine::ObjectRef hand;
  engine::ObjectRef startPosition;
  engine::ObjectRef hurtPosition;
  engine::ObjectRef hitPosition;
  engine::Ref<BossRockCollDetector> collDetectorHand;
  engine::Ref<BossRockCollDetector> collDetectorZone;
  engine::ObjectRef unharmedHand;
  engine::ObjectRef harmedHand;
  engine::Ref<engine::ParticleSystem> hitParticle;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  AttackingPart Part() const override { return attackingPart; }
  bool DangerZoneReady() const override { return true; }
  bool PunchReady() const override { return _readyPunch; }
  bool FinishedPunch() const override { return _finishedPunch; }
  bool HitByPlayer() const override { return _gotHitByPlayer; }
  bool Defeated() const override { return _defeated; }
  void ShowDangerZone(bool show) override;
  void StartPunch() override;
  void BecomeVulnerable() override;

  void PlayerLeft() { _readyPunch = true; }
  void GetHit();

 private:
  void OnHandHit();
  void CounterHit();
  void OnHandMovedToHurtPos();
  void OnHandShaked();
  void OnHandHide();

  bool _readyPunch = false;
  bool _finishedPunch = false;
  bool _gotHitByPlayer = false;
  bool _defeated = false;
  engine::Connection hitConnection;
  engine::Connection leftConnection;
};
