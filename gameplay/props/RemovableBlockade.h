#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

// A blockade that drops out of the way on command and, when set to, comes back after a while.
class RemovableBlockade : public engine::Component {
 public:
  static constexpr engine::Vec3 HIDDEN_PLACE{0.0f, -0.75f, 0.0f};

  engine::ObjectRef visualBlockadeTransform;
  bool canAppearAgain = false;
  float timeToAppearAgain = 3.0f;
  engine::Ref<engine::Collider2D> collider;
  engine::Vec2 startPosition{};

  void OnCreate() override;

  void HideBlockade();
  void AppearBlockade();

 private:
  engine::Routine AppearLater(float delay);
};
