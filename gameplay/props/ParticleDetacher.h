#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A particle effect that can be cut loose from the object that made it, so it plays out after that
// object is gone.
class ParticleDetacher : public engine::Component {
 public:
  bool stopEmitting = false;
  bool destroyAfter = true;
  engine::Ref<engine::ParticleSystem> particles;

  void OnCreate() override { particles = GetComponent<engine::ParticleSystem>(); }

  void Detach();
  void PlayAndDetach();
};
