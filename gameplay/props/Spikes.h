/*
 * Keeps the settings and state of a spike strip, along with the small component that lets other
 * bodies react to it. The zone callback and the physics step work from separate layer masks, so
 * each can be tuned without affecting the other.
 */
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Event.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/JointsAttacher.h"

class Ragdoll2D;

// On a body that reacts to spikes; the template binds the reaction.
class SpikesEffector : public engine::Component {
 public:
  engine::Event<> onSpikeEnter;

  void OnSpikeEnter() { onSpikeEnter.Raise(); }
};

// A spike strip: kills the characters that fall in and pins loose ragdoll parts to its body.
class Spikes : public engine::Component {
 public:
  static constexpr float MAX_JOINT_DISTANCE = 0.75f;
  static constexpr float DISTANCE_SCALE = 1.5f;
  // Counted per strip, since each strip keeps its own list of ragdolls.
  static constexpr std::size_t MAX_JOINTS_PER_RAGDOLL = 4;
  // Size of the query buffer, and so the most colliders one step can notify.
  static constexpr int MAX_OVERLAPS = 5;
  static constexpr float BLOOD_LIFETIME = 4.0f;

  using JointList = std::vector<engine::Ref<engine::DistanceJoint2D>>;

  // A mask of 0 matches no layer, so zone entries are ignored until it is set.
  engine::LayerMask enemiesLayer = 0;
  engine::Ref<engine::Rigidbody2D> connectBody;
  // Rebuilt in OnCreate from connectBody, which therefore has to be set before then.
  JointsAttacher jointAttacher;
  std::vector<engine::Ref<engine::SpriteRenderer>> spawnedSpikes;
  engine::AssetRef<engine::Template> bloodParticlesPrefab;
  engine::Ref<engine::BoxCollider2D> overlapingCollider;
  engine::LayerMask overlapingLayer = 0;

  void OnCreate() override;
  void PhysicsTick() override;
  void OnZoneEnter(engine::Collider2D& collider) override;

  JointList& GetOpponentJointsList(const Ragdoll2D& ragdoll);

 private:
  void Pin(engine::Collider2D& collider, JointList& joints);
  void Bleed(const engine::Bounds2D& caught);

  std::vector<std::pair<engine::Ref<Ragdoll2D>, JointList>> attachedOpponents;
  // Raw pointers, meaningful only during the step that filled them and only up to the returned
  // count.
  std::array<engine::Collider2D*, MAX_OVERLAPS> overlapColliders{};
};
