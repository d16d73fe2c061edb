/*
 * Declares the head, whose attack has one phase more than the fist's: the zone must first grow to
 * the character, so DangerZoneReady reports a flag instead of a constant.
 */
#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/BossRockPart.h"
#include "gameplay/bosses/HeadDangerZoneScaler.h"

// The rock boss's head on its stretching neck: its zone grows toward the character, then it bites there.
class BossRockHead : public BossRockPart {
 public:
  enum class FaceType : int { Idle = 0, Hurt = 1, OpenMouth = 2, CloseMouth = 3 };

  engine::Ref<HeadDangerZoneScaler> dangerScaler;
  engine::ObjectRef head;
  engine::ObjectRef neckContainer;
  engine::ObjectRef neckVisuals;
  engine::Ref<engine::SpriteRenderer> faceSpriteRenderer;
  engine::Ref<BossRockCollDetector> collDetectorHead;
  engine::Ref<BossRockCollDetector> collDetectorNeck;
  // The four faces are sprite names that ChangeFace assigns to the renderer.
  std::string idleFace;
  std::string hurtFace;
  std::string biteClosedFace;
  std::string biteOpenedFace;
  // Reference point for NeckStretch only; the bite itself goes to _hitPos.
  engine::ObjectRef hitPosition;

  BossRockHead() : BossRockPart(AttackingPart::Head) {}

  void OnActivate() override;
  void OnDeactivate() override;

  bool DangerZoneReady() const override { return _dangerRdy; }
  void ShowDangerZone(bool show) override;
  void StartPunch() override;

  void ChangeFace(FaceType faceType);
  // Casts without a range check; the switch in the other overload ignores unknown values.
  void ChangeFace(int faceType) { ChangeFace(static_cast<FaceType>(faceType)); }
  // The neck's stretch for a bite at `target`.
  float NeckStretch(engine::Vec3 target) const;

 private:
  void CounterHit() override;
  void OnDangerZoneReady();
  void OnHeadHit();
  void OnHeadReturned();
  engine::Routine BitingFace();
  void TurnToward(engine::Vec3 target);

  // The character's position, taken when the zone is shown.
  engine::Vec3 _hitPos;
  // World position of the head when the bite starts, and the goal of its return after a counter.
  engine::Vec3 _startPos;
  bool _dangerRdy = false;
  engine::Connection headConnection;
  engine::Connection neckConnection;
};
