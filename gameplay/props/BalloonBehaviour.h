#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// A drone that flies at a constant velocity, whatever knocks it, until a hard enough hit brings it down.
class BalloonBehaviour : public engine::Component {
 public:
  engine::Vec2 balloonVelocity{0.0f, 1.0f};
  float balloonDestroyVelocityThreshold = 2.0f;
  engine::AssetRef<engine::Template> destroyObjectParticles;
  engine::Ref<engine::AudioSource> droneHitSound;
  engine::Ref<engine::Rigidbody2D> _rgBody;

  void OnCreate() override { _rgBody = GetComponent<engine::Rigidbody2D>(); }
  void OnFirstFrame() override;
  void PhysicsTick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;

  void DestroyBalloon();
  void SetVelocityX(float vleocity) { balloonVelocity.x = vleocity; }
  void SetVelocityY(float vleocity) { balloonVelocity.y = vleocity; }
};
