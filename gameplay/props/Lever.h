#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

// A two-state switch flipped by whatever touches it; the level binds what each state does.
class Lever : public engine::Component {
 public:
  static constexpr float MIN_TOGGLE_TIME = 0.0001f;

  engine::ObjectRef handleTransform;
  engine::Vec2 handleRotationMinMax{};
  float toggleTime = 0.3f;
  engine::Event<> OnPressed;
  engine::Event<> OnUnpressed;
  engine::Ref<engine::AudioSource> leverOffSound;
  engine::Ref<engine::AudioSource> leverOnSound;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool isPressed = false;
  bool canBePressed = false;
  bool achievementProgressUpdated = false;
  float toggleSpeed = 0.0f;
  int weaponLayer = -1;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void ToggleLever();

 private:
  engine::Routine Swing(float fromDegrees, float toDegrees);
  void TurnHandle(float degrees);
};

// A trigger on the handle that hands its touches to the lever above it.
class LeverHandleTrigger : public engine::Component {
 public:
  void OnZoneEnter(engine::Collider2D& other) override;
};

namespace lever_detail {
// The z angle between two angles along the shorter arc, at fraction t.
float SlerpZ(float fromDegrees, float toDegrees, float t);
bool IsWeapon(const engine::Collider2D& other);
}  // namespace lever_detail
