#pragma once

#include <string>

#include "engine/data/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/HeadDangerZoneScaler.h"
#include "gameplay/bosses/IBossAttackingPart.h"

// The rock boss's head on its stretching neck: its zone grows toward the character, then it bites there.
class BossRockHead : public engine::Component, public IBossAttackingPart {
 public:
  enum class FaceType : int { Idle = 0, Hurt = 1, OpenMouth = 2, CloseMouth = 3 };

  AttackingPart attackingPart = AttackingPart::Head;
  engine::ObjectRef dangerZone;
  engine::ObjectRef dangerZoneBack;
  engine::ObjectRef dangerZoneIcon;
  engine::Ref<HeadDangerZoneScaler> dangerScaler;
  engine::ObjectRef head;
  engine::ObjectRef neckContainer;
  engine::ObjectRef neckVisuals;
  engine::Ref<engine::SpriteRenderer> faceSpriteRenderer;
  engine::Ref<BossRockCollDetector> collDetectorHead;
  engine::Ref<BossRockCollDetector> collDetectorNeck;
  engine::Ref<BossRockCollDetector> collDetectorZone;
  std::string idleFace;
  std::string hurtFace;
  std::string biteClosedFace;
  std::string biteOpenedFace;
  engine::ObjectRef hitPosition;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  AttackingPart Part() const override { return attackingPart; }
  bool DangerZoneReady() const override { return _dangerRdy; }
  bool PunchReady() const override { return _readyPunch; }
  bool FinishedPunch() const override { return _finishedPunch; }
  bool HitByPlayer() const override { return _gotHitByPlayer; }
  bool Defeated() const override { return _defeated; }
  void ShowDangerZone(bool show) override;
  void StartPunch() override;
  void BecomeVulnerable() override;

  void ChangeFace(FaceType faceType);
  void ChangeFace(int faceType) { ChangeFace(static_cast<FaceType>(faceType)); }
  void PlayerLeft() { _readyPunch = true; }
  void GetHit();
  // The neck's stretch for a bite at `target`.
  float NeckStretch(engine::Vec3 target) const;

 private:
  void OnDangerZoneReady();
  void OnHeadHit();
  void OnHeadReturned();
  void CounterHit();
  engine::Routine BitingFace();
  void TurnToward(engine::Vec3 target);

  engine::Vec3 _hitPos;
  engine::Vec3 _startPos;
  bool _dangerRdy = false;
  bool _finishedPunch = false;
  bool _readyPunch = false;
  bool _gotHitByPlayer = false;
  bool _defeated = false;
  engine::Connection headConnection;
  engine::Connection neckConnection;
  engine::Connection leftConnection;
};
