/*
 * Derives the orthographic size, which is half the visible height, from the wanted half width: 8.1
 * at an aspect of 0.5625 gives 14.4.
 */
#include "ui/screen/FitCameraWidth.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

void FitCameraWidth::CalculateCameraSize() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Error("FitCameraWidth on \"" + Object().Name() + "\" has no Camera");
    return;
  }
  const float aspect = camera->Aspect();
  // Written as a negation so that a NaN is turned away along with zero and negative aspects.
  if (!(aspect > 0.0f)) return;
  camera->orthographicSize = CameraWidth / aspect;
}
