/*
 * Describes the physics components to the registry by pairing strings with member pointers, so
 * fields and setters can be reached by name. Plain value structs are entered as records, and
 * components as registered types. Fields shared by a family are added by the With... templates,
 * which hand the builder back so that each type can chain its own fields after them. A member that
 * is not listed here is not described to the registry by this code.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Adds the part common to the collider types. It is a template over the concrete type, so the
// builder that comes back is still for that type and accepts its own members, such as a box's
// size.
template <class T>
TypeBuilder<T> WithCollider(TypeBuilder<T> b) {
  return b.Field("isTrigger", &T::isTrigger)
      .Field("offset", &T::offset)
      .Field("material", &T::material)
      .Operation("SetTrigger", &T::SetTrigger);
}

// Adds the members that Joint2D declares. Of the setters in that base only SetBreakForce is
// offered as an operation; the bodies and anchors are described as fields alone.
template <class T>
TypeBuilder<T> WithJoint(TypeBuilder<T> b) {
  return b.Field("connectedBody", &T::connectedBody)
      .Field("anchor", &T::anchor)
      .Field("connectedAnchor", &T::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &T::autoConfigureConnectedAnchor)
      .Field("enableCollision", &T::enableCollision)
      .Field("breakForce", &T::breakForce)
      .Operation("SetBreakForce", &T::SetBreakForce);
}

// `colliderMask` is the one field the two effector types are given in common.
template <class T>
TypeBuilder<T> WithEffector(TypeBuilder<T> b) {
  return b.Field("colliderMask", &T::colliderMask);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& r) {
  r.Record<PhysicsMaterial2D>("PhysicsMaterial2D")
      .Field("friction", &PhysicsMaterial2D::friction)
      .Field("bounciness", &PhysicsMaterial2D::bounciness);
  // These two structs are the types of HingeJoint2D's `limits` and `motor` fields. The names are
  // written apart from the C++ members, so renaming a member leaves its string unchanged until it
  // is edited here too.
  r.Record<JointAngleLimits2D>("JointAngleLimits2D")
      .Field("min", &JointAngleLimits2D::min)
      .Field("max", &JointAngleLimits2D::max);
  r.Record<JointMotor2D>("JointMotor2D")
      .Field("motorSpeed", &JointMotor2D::motorSpeed)
      .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);

  r.Register<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("simulated", &Rigidbody2D::simulated)
      .Field("mass", &Rigidbody2D::mass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("linearDamping", &Rigidbody2D::linearDamping)
      .Field("angularDamping", &Rigidbody2D::angularDamping)
      .Field("fixedRotation", &Rigidbody2D::fixedRotation)
      .Field("bullet", &Rigidbody2D::bullet)
      .Operation("SetSimulated", &Rigidbody2D::SetSimulated)
      .Operation("SetBodyType", &Rigidbody2D::SetBodyType)
      .Operation("SetGravityScale", &Rigidbody2D::SetGravityScale)
      .Operation("SetFixedRotation", &Rigidbody2D::SetFixedRotation)
      .Operation("SetVelocity", &Rigidbody2D::SetVelocity)
      .Operation("SetAngularVelocity", &Rigidbody2D::SetAngularVelocity)
      .Operation("WakeUp", &Rigidbody2D::WakeUp)
      .Operation("Sleep", &Rigidbody2D::Sleep);

  WithCollider(r.Register<BoxCollider2D>("BoxCollider2D")).Field("size", &BoxCollider2D::size);
  WithCollider(r.Register<CircleCollider2D>("CircleCollider2D")).Field("radius", &CircleCollider2D::radius);
  WithCollider(r.Register<CapsuleCollider2D>("CapsuleCollider2D"))
      .Field("size", &CapsuleCollider2D::size)
      .Field("direction", &CapsuleCollider2D::direction);
  WithCollider(r.Register<EdgeCollider2D>("EdgeCollider2D")).Field("points", &EdgeCollider2D::points);
  WithCollider(r.Register<PolygonCollider2D>("PolygonCollider2D")).Field("paths", &PolygonCollider2D::paths);

  WithJoint(r.Register<HingeJoint2D>("HingeJoint2D"))
      .Field("useLimits", &HingeJoint2D::useLimits)
      .Field("limits", &HingeJoint2D::limits)
      .Field("useMotor", &HingeJoint2D::useMotor)
      .Field("motor", &HingeJoint2D::motor)
      .Operation("SetUseLimits", &HingeJoint2D::SetUseLimits)
      .Operation("SetUseMotor", &HingeJoint2D::SetUseMotor);
  // The shared autoConfigureConnectedAnchor starts false on this type, set by its constructor,
  // while a hinge keeps the base's true. `distance` is a starting value that the anchors' distance
  // replaces when autoConfigureDistance is on.
  WithJoint(r.Register<DistanceJoint2D>("DistanceJoint2D"))
      .Field("distance", &DistanceJoint2D::distance)
      .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
      .Operation("SetDistance", &DistanceJoint2D::SetDistance);

  WithEffector(r.Register<PointEffector2D>("PointEffector2D"))
      .Field("forceMagnitude", &PointEffector2D::forceMagnitude)
      .Field("forceMode", &PointEffector2D::forceMode)
      .Field("distanceScale", &PointEffector2D::distanceScale);
  WithEffector(r.Register<AreaEffector2D>("AreaEffector2D"))
      .Field("forceAngle", &AreaEffector2D::forceAngle)
      .Field("forceMagnitude", &AreaEffector2D::forceMagnitude)
      .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle);
}

}  // namespace engine
