#pragma once

#include "core/room/LevelBackgroundManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"

// Shakes the level camera (and the background with it) when an exploding box goes off: the camera runs
// in straight lines at a constant speed inside a shrinking disc around the origin, turning towards a new
// random point whenever it reaches the edge, and snaps back to rest when the time is up.
class CameraShake : public engine::Component {
 public:
  float shakeRange = 0.0f;  // world units
  float shakeTime = 0.0f;   // seconds
  float shakeSpeed = 0.0f;  // world units a second
  engine::Ref<LevelBackgroundManager> background;

  void OnCreate() override;
  void OnDestroyed() override;

  // Replaces a shake in progress; the replaced one does not put the camera back.
  void StartShake();
  void SetPosition(engine::Vec3 newPos);

  engine::Vec3 StartPos() const { return startPos; }

 private:
  engine::Routine Shake();

  engine::ObjectRef backgroundTransform;
  engine::Vec3 startPos;
  engine::RoutineHandle shakeRoutine;
};
