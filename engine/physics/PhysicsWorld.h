#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneSystem.h"

class b2World;
class b2Body;

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
class Joint2D;
class Effector2D;
class ContactTracker;
class WorldListeners;

// The Box2D world of one scene (1 unit = 1 m). Each fixed step: effectors, world step, joint breaks,
// body poses to their objects (parents first), then the contact notices of that step.
class PhysicsWorld : public SceneSystem {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;
  // Casts without a length use this one (Box2D needs a finite ray).
  static constexpr float MAX_CAST_DISTANCE = 100000.0f;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The scene's world, made on first use.
  static PhysicsWorld& Of(Scene& scene);

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  PhysicsLayers& Layers() const { return layers_; }

  void FixedStep(float dt) override;
  void OnLayerChanged(GameObject& object) override;
  void OnObjectDestroying(GameObject& object) override;

  // Ray casts. A ray of zero length or direction hits nothing.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = MAX_CAST_DISTANCE,
                       QueryFilter filter = {}) const;
  // Hits sorted nearest first, one per collider, at most results.size(); returns the count.
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> results,
                 QueryFilter filter = {}) const;
  // Sweeps a circle; a collider overlapping the start is hit at distance 0.
  RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = MAX_CAST_DISTANCE,
                          QueryFilter filter = {}) const;
  int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                    std::span<RaycastHit2D> results, QueryFilter filter = {}) const;

  // Overlap tests; the first form returns one collider (or none), the second fills the buffer.
  Collider2D* OverlapPoint(Vec2 point, QueryFilter filter = {}) const;
  int OverlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter = {}) const;
  Collider2D* OverlapCircle(Vec2 center, float radius, QueryFilter filter = {}) const;
  int OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results,
                       QueryFilter filter = {}) const;
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, QueryFilter filter = {}) const;
  int OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider2D*> results,
                    QueryFilter filter = {}) const;

  // Closest points between two enabled colliders (invalid when either has no shape in the world).
  ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b) const;

  // A hash of every body's pose, for replay tests.
  std::uint64_t TransformHash() const;
  std::size_t BodyCount() const { return bodies_.size(); }
  // Joints that exist in the Box2D world (not joint components waiting for a body).
  std::size_t JointCount() const;
  std::uint64_t StepCount() const { return stepCount_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  friend class Effector2D;
  friend class PhysicsLayers;
  friend class WorldListeners;

  b2World& B2() const { return *world_; }
  b2Body* Ground() const { return ground_; }
  void RefilterAll();

  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void Watch(Collider2D* collider);
  void Unwatch(Collider2D* collider);
  void QueueJoint(Joint2D* joint);
  // A component removed on its own: drop every reference to it before it is freed.
  void ForgetCollider(const Collider2D* collider);
  void ForgetJoint(const Joint2D* joint);
  void AddEffector(Effector2D* effector);
  void RemoveEffector(Effector2D* effector);
  // Box2D tells its destruction listener which joints die with a body; this says which body it is.
  void DestroyB2Body(b2Body* body);

  void SyncBeforeStep();
  void CreatePendingJoints();
  void ApplyEffectors();
  void CheckJointBreaks(float dt);
  void WritePosesAfterStep();

  Scene& scene_;
  PhysicsLayers& layers_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<WorldListeners> listeners_;
  b2Body* ground_ = nullptr;
  b2Body* dyingBody_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;         // creation order
  std::vector<Collider2D*> watched_;         // colliders whose pose is not their body's object's
  std::vector<Collider2D*> watchedScratch_;  // kept so the walk before each step allocates nothing
  std::vector<Ref<Joint2D>> pendingJoints_;
  std::vector<Effector2D*> effectors_;
  std::uint64_t stepCount_ = 0;
  std::uint64_t bodyTopology_ = 1;  // raised whenever a body is made or removed
  int breakableJoints_ = 0;         // joints with a finite break force; none means no check after the step
};

}  // namespace engine
