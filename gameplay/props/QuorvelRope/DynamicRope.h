#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "gameplay/props/QuorvelRope/IConstrain.h"
#include "gameplay/props/QuorvelRope/Particle.h"

namespace QuorvelRope {

class BodyRigid;

// A soft rope of point masses on damped springs, stepped by hand at the physics rate. Its ends may be
// rigid bodies of the level, which it pushes and pulls. The point objects are laid out with the level
// (CreateRope) and the chain is rebuilt from them when the rope is created.
class DynamicRope : public engine::Component {
 public:
  float particleSize = 0.2f;  // radius; the springs rest at twice this in play
  float particleMass = 0.1f;
  float ropeLength = 0.0f;  // of a rope hanging from one body
  float springConstant = 10000.0f;
  float frictionConstant = 0.02f;
  float airFriction = 0.05f;
  int iterations = 1;  // sub-steps per physics step
  std::vector<std::unique_ptr<Particle>> particles;
  std::vector<engine::ObjectRef> spawnedObjects;
  engine::Ref<engine::Rigidbody2D> upperConnect;
  engine::Ref<engine::Rigidbody2D> lowerConnect;
  std::vector<std::unique_ptr<IConstrain>> constrains;

  const std::vector<std::unique_ptr<Particle>>& Particles() const { return particles; }

  void OnCreate() override { InitializeParticles(); }
  void PhysicsTick() override;

  // Lays the rope out between two bodies, or hanging ropeLength below `from` without `to`.
  void CreateRope(engine::Rigidbody2D* from, engine::Rigidbody2D* to);
  void CreateTestRope() { CreateRope(upperConnect.Get(), lowerConnect.Get()); }
  void ClearRope();
  void InitializeParticles();
  void UpdateParticles(float time);

 private:
  BodyRigid& SpawnBodyRig(engine::Rigidbody2D& rigidBody);
  Particle& CreateParticle(int index, engine::Vec2 position, float betweenDistance);
  Particle& Append(engine::Component& owner, IBody& body, float restLength);
  engine::GameObject* SpawnObject(std::string name);

  bool reportedIterations_ = false;
};

}  // namespace QuorvelRope
