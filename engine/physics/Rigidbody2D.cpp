/*
 * Owns the Box2D body behind a game object and keeps the two poses in agreement. Activation
 * creates the body, applies the explicit mass and takes over colliders whose nearest body it now
 * is; deactivation or removal releases them. Around a world step, SyncFromTransform carries
 * outside moves into Box2D, PrepareStep turns move targets into velocities, FinishStep gives a
 * kinematic body its own velocities back, and WritePose copies the result to the object.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/physics/B2Util.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

void Rigidbody2D::OnActivate() {
  CreateBody();
}

void Rigidbody2D::OnDeactivate() {
  DestroyBody();
}

void Rigidbody2D::OnRemoved() {
  DestroyBody();
}

// Starts at the object itself and climbs parent by parent. A Rigidbody2D whose body_ is null is
// passed over, so an inactive one claims no colliders.
Rigidbody2D* Rigidbody2D::NearestBody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->body_) return body;
  return nullptr;
}

void Rigidbody2D::CreateBody() {
  if (body_) return;
  world_ = &PhysicsWorld::Of(GetScene());
  // Box2D cannot create bodies while its world is stepping. Returning here leaves body_ null,
  // which the other methods check for.
  if (world_->B2().IsLocked()) {
    Log::Error("physics: a body cannot be made during the world step");
    return;
  }
  BodyPose pose = PoseOf(GetTransform());
  if (!PhysicsFinite(pose.position, "body position") || !PhysicsFinite(pose.angle, "body rotation"))
    pose = {};
  b2BodyDef def;
  def.type = ToB2(bodyType);
  def.position = engine::ToB2(pose.position);
  def.angle = pose.angle;
  def.gravityScale = std::isfinite(gravityScale) ? gravityScale : 1.0f;
  def.linearDamping = std::isfinite(linearDamping) ? std::max(0.0f, linearDamping) : 0.0f;
  def.angularDamping = std::isfinite(angularDamping) ? std::max(0.0f, angularDamping) : 0.0f;
  def.fixedRotation = fixedRotation;
  def.bullet = bullet;
  def.enabled = simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->B2().CreateBody(&def);
  residual_ = pose.residual;
  hasResidual_ = pose.hasResidual;
  // Marks this pose as already in the body, or the next SyncFromTransform would take it for an
  // outside move.
  syncedEpoch_ = GetTransform().ChainChangeEpoch();
  world_->AddBody(this);
  ApplyMass();
  // Colliders below that had no nearer body now belong to this one.
  for (Collider2D* collider : Object().GetComponentsInChildren<Collider2D>())
    if (collider->live_ && collider->attached_ != this && NearestBody(collider->Object()) == this) {
      collider->Detach();
      collider->Attach();
    }
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Copied because colliders_ is cleared below while the last loop still needs the entries. They
  // detach before the body goes, since Box2D frees a body's fixtures along with it.
  std::vector<Collider2D*> colliders = colliders_;
  for (Collider2D* collider : colliders) collider->Detach();
  world_->DestroyB2Body(body_);
  // Must be null before colliders attach again, so that NearestBody skips this component and looks
  // further up.
  body_ = nullptr;
  world_->RemoveBody(this);
  colliders_.clear();
  hasMoveTarget_ = hasMoveRotation_ = restoreVelocity_ = false;
  // Colliders that stay find the next body up, or stand alone.
  for (Collider2D* collider : colliders)
    if (collider->live_ && !collider->IsDestroying() && collider->Object().ActiveInHierarchy())
      collider->Attach();
}

// Rescales the mass Box2D holds for the body to the explicit one and keeps the centre of mass.
// Box2D gives and takes inertia about the body origin, so the part due to the centre's offset is
// removed, the rest scaled, and the part for the new mass added. With mass 2, centre (1, 0),
// inertia 3 and target 4: central 3 - 2 = 1, scaled to 2, plus 4 gives 6.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData data;
  body_->GetMassData(&data);
  const float target = mass > 0.0f && std::isfinite(mass) ? mass : 1.0f;
  const float offset2 = b2Dot(data.center, data.center);
  float inertia = 0.0f;
  if (data.mass > 0.0f) {
    float central = data.I - data.mass * offset2;
    inertia = central * (target / data.mass) + target * offset2;
    // Box2D asserts a positive central inertia; a shape too thin to have one cannot turn.
    if (!(inertia - target * offset2 > 0.0f)) inertia = 0.0f;
  } else {
    data.center.SetZero();
  }
  data.mass = target;
  data.I = inertia;
  body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // Box2D recomputes the mass from fixture densities on a type change, as it does when fixed
  // rotation changes; without this call the explicit mass would be lost.
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated = value;
  if (body_ && body_->IsEnabled() != value) body_->SetEnabled(value);
}

void Rigidbody2D::SetMass(float value) {
  if (!PhysicsFinite(value, "mass")) return;
  if (value <= 0.0f) {
    Log::Error("physics: a mass must be above zero");
    return;
  }
  mass = value;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float value) {
  if (!PhysicsFinite(value, "gravity scale")) return;
  gravityScale = value;
  if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::SetLinearDamping(float value) {
  if (!PhysicsFinite(value, "damping")) return;
  linearDamping = std::max(0.0f, value);
  if (body_) body_->SetLinearDamping(linearDamping);
}

void Rigidbody2D::SetAngularDamping(float value) {
  if (!PhysicsFinite(value, "damping")) return;
  angularDamping = std::max(0.0f, value);
  if (body_) body_->SetAngularDamping(angularDamping);
}

void Rigidbody2D::SetFixedRotation(bool value) {
  fixedRotation = value;
  if (!body_) return;
  body_->SetFixedRotation(value);
  ApplyMass();
}

void Rigidbody2D::SetBullet(bool value) {
  bullet = value;
  if (body_) body_->SetBullet(value);
}

Vec2 Rigidbody2D::Velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!body_ || !PhysicsFinite(velocity, "velocity")) return;
  if (body_->GetType() == b2_staticBody) return;
  body_->SetLinearVelocity(engine::ToB2(velocity));
  if (velocity.SqrLength() > 0.0f) body_->SetAwake(true);
  // Between PrepareStep and FinishStep a moved kinematic body runs on a borrowed velocity; without
  // this line FinishStep would overwrite the one set here.
  if (restoreVelocity_) savedVelocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * RAD2DEG : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!body_ || !PhysicsFinite(degreesPerSecond, "angular velocity")) return;
  if (body_->GetType() == b2_staticBody) return;
  body_->SetAngularVelocity(degreesPerSecond * DEG2RAD);
  if (degreesPerSecond != 0.0f) body_->SetAwake(true);
  if (restoreVelocity_) savedAngular_ = degreesPerSecond * DEG2RAD;
}

Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
  if (!body_ || !worldPoint.IsFinite()) return {};
  return FromB2(body_->GetLinearVelocityFromWorldPoint(engine::ToB2(worldPoint)));
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  return body_ ? FromB2(body_->GetWorldCenter()) : GetTransform().Position().XY();
}

Vec2 Rigidbody2D::Position() const {
  return body_ ? FromB2(body_->GetPosition()) : GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
  return body_ ? body_->GetAngle() * RAD2DEG : PoseOf(GetTransform()).angle * RAD2DEG;
}

void Rigidbody2D::SetPosition(Vec2 position) {
  if (!PhysicsFinite(position, "position")) return;
  Transform& t = GetTransform();
  t.SetPosition(Vec3(position, t.Position().z));
  if (!body_) return;
  body_->SetTransform(engine::ToB2(position), body_->GetAngle());
  body_->SetAwake(true);
  // Read after the transform was written, so that SyncFromTransform does not take this move for an
  // outside one.
  syncedEpoch_ = t.ChainChangeEpoch();
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!PhysicsFinite(degrees, "rotation")) return;
  Transform& t = GetTransform();
  t.SetRotation(RotationFromAngle(degrees * DEG2RAD, residual_, hasResidual_));
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * DEG2RAD);
  body_->SetAwake(true);
  syncedEpoch_ = t.ChainChangeEpoch();
}

// Only stores the target for PrepareStep; a second call before the step replaces the first.
void Rigidbody2D::MovePosition(Vec2 target) {
  if (!PhysicsFinite(target, "move target")) return;
  moveTarget_ = target;
  hasMoveTarget_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!PhysicsFinite(degrees, "move rotation")) return;
  moveRotation_ = degrees * DEG2RAD;
  hasMoveRotation_ = true;
}

// An impulse changes velocity at once, while a force acts through the next step. On a 2 kg body
// without damping, (4, 0) adds 2 m/s as an impulse, but 0.04 m/s as a force over a 0.02 s step.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || !PhysicsFinite(force, "force") || body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
  else
    body_->ApplyForceToCenter(engine::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || !PhysicsFinite(force, "force") || !PhysicsFinite(worldPoint, "force point")) return;
  if (body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
  else
    body_->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || !PhysicsFinite(torque, "torque") || body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  Transform& t = GetTransform();
  const std::uint64_t epoch = t.ChainChangeEpoch();
  if (epoch == syncedEpoch_) return;
  // Stored before the checks, so a non-finite pose is reported once per change and not on each
  // call; the body keeps its last pose meanwhile.
  syncedEpoch_ = epoch;
  ancestorTopology_ = 0;  // it may have a new parent
  BodyPose pose = PoseOf(t);
  if (!PhysicsFinite(pose.position, "object position") || !PhysicsFinite(pose.angle, "object rotation"))
    return;
  residual_ = pose.residual;
  hasResidual_ = pose.hasResidual;
  body_->SetTransform(engine::ToB2(pose.position), pose.angle);
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // A new scale on this object changes the shapes of its own colliders.
  const Vec3 scale = t.LossyScale();
  for (Collider2D* collider : std::vector<Collider2D*>(colliders_))
    if (&collider->Object() == &Object() && !(collider->builtScale_ == scale)) collider->Rebuild();
}

void Rigidbody2D::PrepareStep(float dt) {
  if (!body_ || (!hasMoveTarget_ && !hasMoveRotation_)) return;
  savedVelocity_ = FromB2(body_->GetLinearVelocity());
  savedAngular_ = body_->GetAngularVelocity();
  // Only a kinematic body gets its old velocity back; a dynamic one keeps what the solver left it
  // with.
  restoreVelocity_ = body_->GetType() == b2_kinematicBody;
  if (hasMoveTarget_)
    body_->SetLinearVelocity(engine::ToB2((moveTarget_ - FromB2(body_->GetPosition())) / dt));
  if (hasMoveRotation_) {
    // The difference is not wrapped, so going from 10 to 350 degrees asks for a turn of 340, not
    // -20.
    float delta = moveRotation_ - body_->GetAngle();
    body_->SetAngularVelocity(delta / dt);
  }
  body_->SetAwake(true);
  hasMoveTarget_ = hasMoveRotation_ = false;
}

void Rigidbody2D::FinishStep() {
  if (!restoreVelocity_ || !body_) return;
  // A kinematic body that was moved stops where it arrived unless it had a velocity of its own.
  body_->SetLinearVelocity(engine::ToB2(savedVelocity_));
  body_->SetAngularVelocity(savedAngular_);
  restoreVelocity_ = false;
}

// Searches again only when the world's body counter has changed or SyncFromTransform has reset the
// stamp to 0, a value below the counter's start of 1. world_ must be set.
Rigidbody2D* Rigidbody2D::AncestorBody() {
  if (ancestorTopology_ != world_->bodyTopology_) {
    ancestorTopology_ = world_->bodyTopology_;
    ancestor_ = Object().Parent() ? NearestBody(*Object().Parent()) : nullptr;
  }
  return ancestor_;
}

// Bodies may come in any order: each call climbs to its ancestor body first, and the stamp makes
// later calls in the same step return at once.
void Rigidbody2D::WritePose(std::uint64_t stamp) {
  if (!body_ || writtenStamp_ == stamp) return;
  writtenStamp_ = stamp;
  wroteLastStamp_ = false;
  if (body_->GetType() == b2_staticBody) return;
  // Parents first: a child's local pose is taken against its parent's new pose.
  bool parentMoved = false;
  if (Object().Parent()) {
    if (Rigidbody2D* parent = AncestorBody()) {
      parent->WritePose(stamp);
      // If the parent's object moved, a sleeping child must be written too, or it would be carried
      // along with the parent.
      parentMoved = parent->wroteLastStamp_;
    }
  }
  const b2Transform& xf = body_->GetTransform();
  // A sleeping body stands still, except in the step it fell asleep in.
  if (!body_->IsAwake() && !parentMoved && writtenPosition_ == FromB2(xf.p) &&
      writtenTurn_ == Vec2{xf.q.c, xf.q.s})
    return;
  // Both remembered values start as NaN, which equals nothing, so the first write is not skipped.
  writtenPosition_ = FromB2(xf.p);
  writtenTurn_ = {xf.q.c, xf.q.s};
  GetTransform().SetWorldPoseFromPhysics(Vec2(xf.p.x, xf.p.y),
                                         RotationFromCosSin(xf.q.c, xf.q.s, residual_, hasResidual_));
  wroteLastStamp_ = true;
}

}  // namespace engine
