#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/JointsAttacher.h"

// A sticky prop: bodies that enter its zone are tied on with short distance joints. The player's
// character is let go at every launch and is not caught again for a moment after it.
class Glue : public engine::Component {
 public:
  static constexpr int MAX_JOINTS = 3;
  static constexpr float COOLDOWN = 0.1f;
  static constexpr float MAX_JOINT_DISTANCE = 0.5f;
  static constexpr float DISTANCE_SCALE = 1.25f;
  static constexpr float OTHER_MAX_JOINT_DISTANCE = 0.25f;

  engine::LayerMask playerLayer = 0;
  engine::LayerMask connectionLayer = 0;
  std::vector<engine::Ref<engine::Joint2D>> playerJoints;
  std::vector<engine::Ref<engine::Joint2D>> connectedJoints;
  engine::Ref<engine::Rigidbody2D> localBody;
  float lastThrowTime = 0.0f;  // seconds since the level was loaded
  JointsAttacher playerJointsAttacher;
  JointsAttacher connectedJointsAttacher;
  engine::AssetRef<engine::Template> particlesPrefab;
  engine::Ref<engine::AudioSource> glueSound;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void AttachPlayerBody(engine::Rigidbody2D& body, const engine::Collider2D& collider);
  void AttachBody(engine::Rigidbody2D& body, const engine::Collider2D& collider);
  void DetachPlayerJoints();
  void SpawnEffects(const engine::Rigidbody2D& body);

 private:
  static float Now();
};
