/*
 * Declares the fist, which fills in the steps BossRockPart leaves open: its zone placement, its
 * punch flight and its reaction to a counter.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/BossRockPart.h"

class BossRockHead;

// A fist of the rock boss: shows its zone at the character, punches into it and recoils when countered.
class BossRockHand : public BossRockPart {
 public:
  engine::Ref<BossRockHead> bossHead;
  engine::ObjectRef hand;
  // The three position objects are only read for their world position, at the moment each move
  // starts.
  engine::ObjectRef startPosition;
  engine::ObjectRef hurtPosition;
  engine::ObjectRef hitPosition;
  engine::Ref<BossRockCollDetector> collDetectorHand;
  engine::ObjectRef unharmedHand;
  engine::ObjectRef harmedHand;
  engine::Ref<engine::ParticleSystem> hitParticle;

  // RightHand is a default; attackingPart is public and can be set to LeftHand, so one class
  // serves both fists.
  BossRockHand() : BossRockPart(AttackingPart::RightHand) {}

  void OnActivate() override;
  void OnDeactivate() override;

  // The fist's zone has no growing phase, so it is ready at once.
  bool DangerZoneReady() const override { return true; }
  void ShowDangerZone(bool show) override;
  void StartPunch() override;

 private:
  void CounterHit() override;
  void OnHandHit();
  void OnHandMovedToHurtPos();
  void OnHandShaked();
  void OnHandHide();

  engine::Connection hitConnection;
};
