/*
 * Picks the ground profile for the current world once, on the first frame, after creation has
 * settled which spline ground to change. The world id comes from whichever scene object implements
 * the current-world interface.
 */
#include "core/room/GroundVisualsUpdater.h"

#include "core/room/ICurrentWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void GroundVisualsUpdater::OnCreate() {
  // A ground assigned beforehand takes precedence over one on the same object.
  if (!spriteShape) spriteShape = GetComponent<engine::SplineGround>();
}

void GroundVisualsUpdater::OnFirstFrame() {
  engine::SplineGround* ground = spriteShape.Get();
  const ICurrentWorld* controller = GetScene().FindObjectOfType<ICurrentWorld>();
  if (!ground || !controller) return;
  const WorldsVisuals* looks = worldsVisuals.Get();
  if (!looks) {
    engine::Log::Error("the ground \"" + Object().Name() + "\" has no world looks");
    return;
  }
  if (const WorldVisuals* visuals = looks->GetVisuals(controller->CurrentWorldId()))
    ground->SetProfile(visuals->GroundSpriteShape);
}
