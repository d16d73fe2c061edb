#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Collider2D;

// A Box2D body for its object. The body exists while the component is active; colliders on this
// object and on descendants without a body of their own join it.
class Rigidbody2D : public Component {
 public:
  // Designer fields, read when the body is made; use the setters at run time.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  bool bullet = false;  // continuous collision against other moving bodies

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemoved() override;

  bool HasBody() const { return body_ != nullptr; }
  RigidbodyType2D BodyType() const { return bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool IsDynamic() const { return bodyType == RigidbodyType2D::Dynamic; }
  bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  bool Simulated() const { return simulated; }
  // A body that is not simulated keeps its place and takes part in no contact or query.
  void SetSimulated(bool value);
  // The explicit mass; it survives collider changes. Bodies that are not dynamic report it too.
  float Mass() const { return mass; }
  void SetMass(float value);
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float value);
  float LinearDamping() const { return linearDamping; }
  void SetLinearDamping(float value);
  float AngularDamping() const { return angularDamping; }
  void SetAngularDamping(float value);
  bool FixedRotation() const { return fixedRotation; }
  void SetFixedRotation(bool value);
  bool IsBullet() const { return bullet; }
  void SetBullet(bool value);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 PointVelocity(Vec2 worldPoint) const;
  Vec2 WorldCenterOfMass() const;

  // The body's pose; writes move the body and its object at once.
  Vec2 Position() const;
  float Rotation() const;  // degrees
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  // Reaches the target during the next step, by velocity, so contacts on the way are solved.
  void MovePosition(Vec2 target);
  void MoveRotation(float degrees);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  const std::vector<Collider2D*>& AttachedColliders() const { return colliders_; }

  // The nearest body on this object or an ancestor that exists in the world.
  static Rigidbody2D* NearestBody(const GameObject& object);

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;
  friend class Effector2D;
  friend class ContactTracker;

  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void SyncFromTransform();  // when code moved the object or an ancestor
  void PrepareStep(float dt);
  void FinishStep();
  void WritePose(std::uint64_t stamp);
  Rigidbody2D* AncestorBody();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  std::uint64_t syncedEpoch_ = 0;
  std::uint64_t writtenStamp_ = 0;
  bool wroteLastStamp_ = false;
  Vec2 writtenPosition_{NAN, NAN};  // the body pose last written to the object
  Vec2 writtenTurn_{NAN, NAN};      // cosine and sine
  Quat residual_;                   // rotation about x and y that the 2D body leaves alone
  bool hasResidual_ = false;
  Rigidbody2D* ancestor_ = nullptr;
  std::uint64_t ancestorTopology_ = 0;
  bool hasMoveTarget_ = false;
  bool hasMoveRotation_ = false;
  bool restoreVelocity_ = false;
  Vec2 moveTarget_;
  float moveRotation_ = 0.0f;
  Vec2 savedVelocity_;
  float savedAngular_ = 0.0f;
};

}  // namespace engine
