#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Rigidbody2D;
class BoxCollider2D;
}  // namespace engine
class RagdollBone;

// A character body: a root body with a tree of bones, either posed by its animator or simulated as
// one jointed body.
class Ragdoll2D : public engine::Component {
 public:
  bool enableOnStart = false;
  std::vector<engine::Ref<RagdollBone>> ragdollBones;
  engine::Ref<engine::Rigidbody2D> rootBone;

  // The root's standing box shrinks by this while the bones carry the body.
  static constexpr float ROOT_COLLIDER_SHRINK = 10.0f;

  void OnCreate() override;
  void OnFirstFrame() override;
  // Collects the bones again, for a body swapped at run time.
  void Init();

  bool RagdollEnabled() const { return ragdollEnabled; }
  // Only the flag: bones are left as they are.
  void SetRagdollEnabled(bool value) { ragdollEnabled = value; }

  void EnableRagdoll();
  void DisableRagdoll();
  void SetSimulationActive(bool active);

  float TotalMass() const;
  engine::Vec2 Velocity() const;
  void ApplyRootVelocity(engine::Vec2 velocity);
  // On every bone's body; the root gets nothing.
  void AddForce(engine::Vec2 force, engine::ForceMode2D mode);
  void AddForceAtPosition(engine::Vec2 force, engine::Vec2 worldPoint, engine::ForceMode2D mode);
  void ResetVelocity();
  void ExpandMass(float multiply);
  void DisconnectBody();

 private:
  template <class F>
  void ForEachBone(F&& f) const {
    for (const auto& ref : ragdollBones)
      if (RagdollBone* bone = ref.Get()) f(*bone);
  }
  void ScaleRootCollider(float factor);
  float RootGravityScale() const;

  bool ragdollEnabled = false;
};
