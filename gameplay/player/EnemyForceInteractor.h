#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class RagdollBone;
class Ragdoll2D;

namespace ForceMode {

// A grabbed enemy: a standing one dies on the spot, and the carried ragdoll hangs straight from its
// main bone so it does not spin while held.
class EnemyForceInteractor : public engine::Component {
 public:
  engine::Ref<RagdollBone> mainRagdollBone;
  bool isFroceInfluenced = false;

  void OnForceInfluenced();
  void OnForceReleased();
  void OnRagdollEnabled();

 private:
  bool RagdollEnabled() const;
  void HoldMainBone();
  void ReleaseMainBone();
};

}  // namespace ForceMode
