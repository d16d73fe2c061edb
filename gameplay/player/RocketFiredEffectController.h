#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

// A muzzle flash that goes off at every shot of the player, whatever was shot.
class RocketFiredEffectController : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> muzzleParticleSystem;

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void OnPlayerShoot(engine::GameObject& shooter);
};
