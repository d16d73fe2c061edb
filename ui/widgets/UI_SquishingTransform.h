#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"

// Squishes its target at intervals to draw the eye: wider and flatter, then back.
class UI_SquishingTransform : public engine::Component {
 public:
  engine::ObjectRef targetTransform;
  engine::Vec3 startingScale{1.0f, 1.0f, 1.0f};
  float squishStrength = 0.2f;
  float squishingTime = 0.4f;
  float squishingStartDelay = 1.0f;
  float squishingIntersectionDelay = 1.0f;
  engine::EaseType squishEase = engine::EaseType::OutBack;

  void OnFirstFrame() override;

  void SquishSkinButton(bool squish);
  void SquishingTween(float value);

 private:
  engine::Routine Loop();
};
