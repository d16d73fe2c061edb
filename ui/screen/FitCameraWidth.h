#pragma once

#include "engine/scene/Component.h"

// On a camera: the visible width stays 2 x `CameraWidth` world units whatever the screen's shape.
class FitCameraWidth : public engine::Component {
 public:
  float CameraWidth = 8.1f;

  void OnCreate() override { CalculateCameraSize(); }
  void CalculateCameraSize();
};
