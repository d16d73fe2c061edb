/*
 * Runs one Box2D world for a scene and keeps engine components and Box2D objects in step. A fixed
 * step copies outside changes in, retries waiting joints, applies forces, steps Box2D, then breaks
 * overloaded joints, writes poses back and dispatches contacts. Components are held as plain
 * pointers in the lists here, so they must be taken out before they die; waiting joints are held
 * as Ref instead. User data on joints and fixtures leads from Box2D back to the owners, and the
 * destruction listener uses it to clear their pointers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/B2Util.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PoseHash.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Box2D's destruction listener: joints and fixtures that die with a body let go of their owners.
class WorldListeners : public b2DestructionListener {
 public:
  explicit WorldListeners(PhysicsWorld& world) : world_(world) {}

  // Box2D calls this only for joints that die along with a body, not for those removed by
  // DestroyJoint. `dyingBody_` tells which end went: losing the connected body drops the joint for
  // good, while any other case queues it to be made again.
  void SayGoodbye(b2Joint* joint) override {
    auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    if (!owner || owner->joint_ != joint) return;
    owner->joint_ = nullptr;
    owner->CountBreakable(false);
    if (world_.dyingBody_ && world_.dyingBody_ == owner->connectedB2_ &&
        owner->connectedB2_ != world_.ground_) {
      owner->Dropped();
    } else {
      // Its own body went away (deactivated): the joint comes back with it.
      world_.QueueJoint(owner);
    }
  }

  void SayGoodbye(b2Fixture* fixture) override {
    auto* tag = reinterpret_cast<detail::FixtureTag*>(fixture->GetUserData().pointer);
    if (tag && tag->collider) std::erase(tag->collider->fixtures_, fixture);
  }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      layers_(PhysicsLayers::Global()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      contacts_(std::make_unique<ContactTracker>(layers_)),
      listeners_(std::make_unique<WorldListeners>(*this)) {
  world_->SetContactFilter(contacts_.get());
  world_->SetContactListener(contacts_.get());
  world_->SetDestructionListener(listeners_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  // Refreshed first, so the gravity read next is current and replaces the one the world was built
  // with. The world joins the table's list last, once it can be refiltered.
  layers_.Refresh();
  world_->SetGravity(ToB2(layers_.Gravity()));
  layers_.AddWorld(this);
}

PhysicsWorld::~PhysicsWorld() {
  layers_.RemoveWorld(this);
  // Components outliving the world (none in a normal teardown) must not touch freed Box2D objects.
  for (Rigidbody2D* body : bodies_) {
    body->body_ = nullptr;
    body->world_ = nullptr;
  }
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (auto* tag = reinterpret_cast<detail::FixtureTag*>(f->GetUserData().pointer); tag && tag->collider) {
        tag->collider->fixtures_.clear();
        tag->collider->holder_ = nullptr;
        tag->collider->world_ = nullptr;
      }
  for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext())
    if (auto* owner = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) {
      owner->joint_ = nullptr;
      owner->world_ = nullptr;
    }
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_.reset();
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) return *world;
  return scene.AddSystem<PhysicsWorld>(scene);
}

Vec2 PhysicsWorld::Gravity() const {
  return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (PhysicsFinite(gravity, "gravity")) world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::FixedStep(float dt) {
  // Written as a negation so that NaN is refused together with zero and negative steps.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  // The project table may have changed since the last step; never inside Box2D's step.
  layers_.Refresh();
  SyncBeforeStep();
  CreatePendingJoints();
  for (Rigidbody2D* body : bodies_) body->PrepareStep(dt);
  ApplyEffectors();
  world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  ++stepCount_;
  for (Rigidbody2D* body : bodies_) body->FinishStep();
  CheckJointBreaks(dt);
  WritePosesAfterStep();
  // Comes last, when Box2D is no longer locked and the poses have been written.
  contacts_->Dispatch();
}

void PhysicsWorld::SyncBeforeStep() {
  // Walked by index, so a body added to the list during the call does not invalidate the loop.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
  // Rebuilding unwatches a collider and watches it again at the end: walk a copy.
  watchedScratch_.assign(watched_.begin(), watched_.end());
  for (Collider2D* collider : watchedScratch_)
    if (collider->watched_) collider->CheckMoved();
}

void PhysicsWorld::CreatePendingJoints() {
  if (pendingJoints_.empty()) return;
  // The list is moved out first, so joints queued during the loop go into a fresh list and wait
  // for the next step instead of growing the one being walked. A Ref whose joint is gone gives
  // null and falls away.
  std::vector<Ref<Joint2D>> pending = std::move(pendingJoints_);
  pendingJoints_.clear();
  for (Ref<Joint2D>& ref : pending)
    if (Joint2D* joint = ref.Get(); joint && !joint->TryCreate()) QueueJoint(joint);
}

void PhysicsWorld::ApplyEffectors() {
  for (std::size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->Apply();
}

void PhysicsWorld::CheckJointBreaks(float dt) {
  if (breakableJoints_ == 0) return;
  std::vector<Joint2D*> broken;
  for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
    auto* owner = reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
    if (!owner || !std::isfinite(owner->breakForce)) continue;
    // Box2D stores impulses, and the inverse step turns them into forces: an impulse of 1 over
    // 0.02 s is a force of 50, which breaks a limit of 40 but not 60. Broken joints are collected
    // first, because destroying one here would upset the list being walked.
    if (j->GetReactionForce(1.0f / dt).Length() > owner->breakForce) broken.push_back(owner);
  }
  // A broken joint stays as an empty component, like one that lost its connected body.
  for (Joint2D* joint : broken) {
    joint->DestroyJoint();
    joint->Dropped();
  }
}

void PhysicsWorld::WritePosesAfterStep() {
  // The count was already raised for this step.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->WritePose(stepCount_);
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
  for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->Refilter();
}

void PhysicsWorld::OnObjectDestroying(GameObject& /*object*/) {
  contacts_->ObjectsTornDown();
}

// Refilter marks existing contacts to be tested again and touches the fixtures' proxies, so pairs
// refused before can now form. The contact filter itself runs in the next step.
void PhysicsWorld::RefilterAll() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::AddBody(Rigidbody2D* body) {
  bodies_.push_back(body);
  ++bodyTopology_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
  // Erasing keeps the order of the remaining bodies, which is the order used for stepping and for
  // TransformHash. The topology counter moves on both adding and removing.
  std::erase(bodies_, body);
  ++bodyTopology_;
}

void PhysicsWorld::Watch(Collider2D* collider) {
  if (std::find(watched_.begin(), watched_.end(), collider) == watched_.end()) watched_.push_back(collider);
}

void PhysicsWorld::Unwatch(Collider2D* collider) {
  std::erase(watched_, collider);
}

void PhysicsWorld::QueueJoint(Joint2D* joint) {
  Ref<Joint2D> ref(joint);
  // A joint waits at most once, however often it is queued.
  if (std::find(pendingJoints_.begin(), pendingJoints_.end(), ref) == pendingJoints_.end())
    pendingJoints_.push_back(ref);
}

void PhysicsWorld::ForgetCollider(const Collider2D* collider) {
  contacts_->Forget(collider);
}

void PhysicsWorld::ForgetJoint(const Joint2D* joint) {
  std::erase(pendingJoints_, Ref<Joint2D>(joint));
}

void PhysicsWorld::AddEffector(Effector2D* effector) {
  if (std::find(effectors_.begin(), effectors_.end(), effector) == effectors_.end())
    effectors_.push_back(effector);
}

void PhysicsWorld::RemoveEffector(Effector2D* effector) {
  std::erase(effectors_, effector);
}

void PhysicsWorld::DestroyB2Body(b2Body* body) {
  // Box2D cannot destroy bodies while it is stepping, so the body stays and the caller gets only
  // the log entry.
  if (world_->IsLocked()) {
    Log::Error("physics: a body cannot be removed during the world step");
    return;
  }
  // Set just around DestroyBody, because the listener's SayGoodbye runs inside that call and needs
  // to know which body is going.
  dyingBody_ = body;
  world_->DestroyBody(body);
  dyingBody_ = nullptr;
}

std::size_t PhysicsWorld::JointCount() const {
  return static_cast<std::size_t>(world_->GetJointCount());
}

std::uint64_t PhysicsWorld::TransformHash() const {
  PoseHash hash;
  // Mixes position and angle in the order of `bodies_`. Components without a Box2D body are
  // skipped, and the ground body is not in the list.
  for (const Rigidbody2D* body : bodies_) {
    if (!body->body_) continue;
    const b2Transform& xf = body->body_->GetTransform();
    hash.Mix(xf.p.x);
    hash.Mix(xf.p.y);
    hash.Mix(body->body_->GetAngle());
  }
  return hash.Value();
}

}  // namespace engine
