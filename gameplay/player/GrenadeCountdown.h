#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

class GrenadeBehaviour;

// The seconds left over a grenade, drawn in the world above everything else on the field.
class GrenadeCountdown : public engine::Component {
 public:
  static constexpr int TEXT_SORTING_ORDER = 1200;

  engine::Vec2 offset{0.0f, 0.5f};
  engine::ObjectRef grenadeTransform;
  engine::Ref<GrenadeBehaviour> grenadeController;
  engine::Ref<engine::TextMesh> text;

  void OnCreate() override;
  void Tick() override;

  void Follow(GrenadeBehaviour& grenade);
};
