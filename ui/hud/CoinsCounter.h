#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The coins collected in this level, with a pulse of the plank and a tilt of the coin per coin that
// stack up to their caps when coins come quickly.
class CoinsCounter : public engine::Component {
 public:
  float plankScaleRetractModifier = 8.0f;
  float imageScaleRetractModifier = 8.0f;
  float plankRotationRetractModifier = 8.0f;
  float plankMaxScale = 1.2f;
  float imageMaxScale = 1.5f;
  float plankMaxAngle = 30.0f;
  float angleGain = 12.0f;
  float plankScaleModifier = 1.08f;
  float imageScaleModifier = 1.2f;
  float rotationDelay = 0.05f;
  float scaleDelay = 0.02f;
  engine::Ref<engine::RectTransform> CounterPlank;
  engine::Ref<engine::RectTransform> CounterImage;
  engine::Ref<engine::Text> CounterText;

  void OnCreate() override;
  void Tick() override;

  void IncrementCounter();
  void UpdateCounter();
  int CoinsCount() const { return counterValue_; }

 private:
  void Pulse();
  void Tilt();
  void Retract(float dt);

  int counterValue_ = 0;
  engine::Vec3 baseScale_{1.0f, 1.0f, 1.0f};
  engine::Quat baseRotation_;
};
