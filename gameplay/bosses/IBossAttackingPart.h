#pragma once

#include <cstdint>

// The rock boss's attacking parts, in the order they attack.
enum class AttackingPart : std::int32_t {
  RightHand = 0,
  LeftHand = 1,
  Head = 2,
};

// One attacking part of the rock boss, driven phase by phase by the boss's fight routine.
class IBossAttackingPart {
 public:
  virtual ~IBossAttackingPart() = default;
  virtual AttackingPart Part() const = 0;
  virtual bool DangerZoneReady() const = 0;
  virtual bool PunchReady() const = 0;
  virtual bool FinishedPunch() const = 0;
  virtual bool HitByPlayer() const = 0;
  virtual bool Defeated() const = 0;
  virtual void ShowDangerZone(bool show) = 0;
  virtual void StartPunch() = 0;
  virtual void BecomeVulnerable() = 0;
};
