/*
 * Builds a rope as a chain of linked particles and steps it on the physics tick. CreateRope clears
 * the old rope, then spawns an object for each point and for each connected end, and Append links
 * them in that order; InitializeParticles rebuilds the chain from objects already in
 * spawnedObjects. Each tick is cut into equal sub-steps, in which the particles move first and the
 * constraints correct them afterwards.
 */
#include "gameplay/props/QuorvelRope/DynamicRope.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/QuorvelRope/Body.h"
#include "gameplay/props/QuorvelRope/BodyRigid.h"

namespace QuorvelRope {

namespace {
// The point component of a laid-out object, with the component that owns it.
IBody* FindBody(const engine::GameObject& object, engine::Component*& owner) {
  for (const auto& component : object.Components())
    if (auto* body = dynamic_cast<IBody*>(component.get())) {
      owner = component.get();
      return body;
    }
  return nullptr;
}
}  // namespace

// Chain order is the order of spawnedObjects. A skipped object leaves no gap, because Append links
// the next point to the last one added.
void DynamicRope::InitializeParticles() {
  particles.clear();
  for (const engine::ObjectRef& ref : spawnedObjects) {
    engine::GameObject* object = ref.Get();
    engine::Component* owner = nullptr;
    IBody* body = object ? FindBody(*object, owner) : nullptr;
    if (!body) {
      engine::Log::Error("rope \"" + Object().Name() +
                         "\": a point object has no body; left out of the chain");
      continue;
    }
    Append(*owner, *body, 2.0f * particleSize);
  }
}

Particle& DynamicRope::Append(engine::Component& owner, IBody& body, float restLength) {
  auto particle = std::make_unique<Particle>(owner, body);
  particle->springLenght = restLength;
  particle->springConstant = springConstant;
  particle->frictionContant = frictionConstant;
  if (!particles.empty()) {
    // These links are raw pointers into particles. They survive growth of the vector, since only
    // the owning pointers move, but clearing the vector ends them all together.
    particle->previous = particles.back().get();
    particles.back()->next = particle.get();
  }
  particles.push_back(std::move(particle));
  return *particles.back();
}

void DynamicRope::PhysicsTick() {
  if (particles.empty()) return;
  // Once the first particle is gone the whole chain is dropped, and later ticks return at the
  // check above.
  if (!particles.front()->Exists()) {
    particles.clear();
    return;
  }
  const float dt = engine::Time::FixedDeltaTime();
  if (dt < 0.0f) return;
  if (iterations < 1) {
    // The flag keeps a bad setting from logging again on every tick.
    if (!reportedIterations_)
      engine::Log::Error("rope \"" + Object().Name() + "\": iterations must be at least 1");
    reportedIterations_ = true;
    return;
  }
  // The sub-steps add up to one tick: 0.02 s with 4 iterations gives 0.005 s each.
  const float step = dt / static_cast<float>(iterations);
  for (int i = 0; i < iterations; ++i) UpdateParticles(step);
}

void DynamicRope::UpdateParticles(float time) {
  const engine::Vec2 gravity = engine::PhysicsWorld::Of(GetScene()).Gravity();
  // Each particle moves before the next is solved, so later ones see where earlier ones went.
  for (const auto& particle : particles) {
    particle->Solve(time);
    particle->ApplyForce(gravity * particle->Mass(), time);
    particle->ApplyForce(-particle->Velocity() * airFriction, time);
    particle->Update(time);
  }
  for (const auto& rule : constrains) rule->Apply(particles, time);
}

void DynamicRope::ClearRope() {
  // The chain is dropped before the objects whose components it was built on are destroyed.
  particles.clear();
  for (const engine::ObjectRef& ref : spawnedObjects)
    if (engine::GameObject* object = ref.Get()) GetScene().DestroyNow(object);
  spawnedObjects.clear();
}

void DynamicRope::CreateRope(engine::Rigidbody2D* from, engine::Rigidbody2D* to) {
  ClearRope();
  if (!from) {
    engine::Log::Error("rope \"" + Object().Name() + "\": no body to hang from");
    return;
  }
  // Without a size the rope would be made of endless points.
  if (!(particleSize > 0.0f)) {
    engine::Log::Error("rope \"" + Object().Name() + "\": particle size must be above 0");
    return;
  }
  const engine::Vec2 start = from->Position();
  // With no second body the rope hangs straight down for ropeLength.
  const engine::Vec2 end = to ? to->Position() : start + engine::Vec2{0.0f, -ropeLength};
  const float length = to ? engine::Distance(start, end) : ropeLength;
  // Length 4 and particleSize 0.5 give ceil(4 / 1 - 1) = 3 points with spacing 4 / 3, placed at 0,
  // 1.33 and 2.67 from the start. The far end itself gets no free point. A rope no longer than one
  // point's diameter gives 0, and spacing then falls back to the full length, avoiding a division
  // by zero.
  const int count = std::max(0, static_cast<int>(std::ceil(length / (2.0f * particleSize) - 1.0f)));
  const engine::Vec2 u = (end - start).Normalized();
  const float spacing = count > 0 ? length / static_cast<float>(count) : length;

  if (engine::Rigidbody2D* upper = upperConnect.Get()) {
    BodyRigid& body = SpawnBodyRig(*upper);
    Append(body, body, spacing);
  }
  for (int index = 0; index < count; ++index)
    CreateParticle(index, start + u * (spacing * static_cast<float>(index)), spacing);
  if (engine::Rigidbody2D* lower = lowerConnect.Get()) {
    BodyRigid& body = SpawnBodyRig(*lower);
    Append(body, body, spacing);
  }
}

engine::GameObject* DynamicRope::SpawnObject(std::string name) {
  engine::GameObject* object = GetScene().CreateObject(std::move(name), &Object());
  // Puts the object at the rope's own origin; CreateParticle then moves it to a world position.
  object->GetTransform().SetLocalPosition({});
  spawnedObjects.push_back(object->Handle());
  return object;
}

BodyRigid& DynamicRope::SpawnBodyRig(engine::Rigidbody2D& rigidBody) {
  engine::GameObject* object = SpawnObject("Body_" + rigidBody.Object().Name());
  auto* body = object->AddComponent<BodyRigid>();
  body->body = engine::Ref<engine::Rigidbody2D>(&rigidBody);
  return *body;
}

Particle& DynamicRope::CreateParticle(int index, engine::Vec2 position, float betweenDistance) {
  engine::GameObject* object = SpawnObject("Body_" + std::to_string(index));
  object->GetTransform().SetPosition({position, 0.0f});
  auto* body = object->AddComponent<Body>();
  // Set here as well as on the transform, so the starting point does not depend on when OnCreate
  // runs.
  body->position = position;
  body->velocity = {};
  body->mass = particleMass;
  return Append(*body, *body, betweenDistance);
}

}  // namespace QuorvelRope
