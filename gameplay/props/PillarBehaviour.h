#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// A pillar drawn as a sized sprite that grows upward and shrinks back, on its own cycle or on command.
// A box collider on the object, when there is one, keeps the sprite's shape.
class PillarBehaviour : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> PillarSR;
  bool enableOnStart = false;
  bool buttonAction = false;
  bool oneTimeUse = false;
  float activeTime = 3.0f;
  float inActiveTime = 3.0f;
  float movingTime = 1.0f;
  float size = 1.0f;  // extra height when extended, times the base height
  engine::Vec2 baseSize{1.62f, 2.4f};
  bool isActive = false;
  bool isMoving = false;

  void OnFirstFrame() override;
  void Tick() override;

  void setSize(float timeScale);
  bool switchActive() { return isActive = !isActive; }
  void ActivatePillar();

 private:
  engine::Routine StartWait();
  engine::Routine Change();
  void FitCollider(engine::Vec2 drawn);

  engine::Vec2 colliderPlace_;
};
