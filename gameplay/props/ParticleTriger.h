#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

// Developer aid: the A key creates the effect at the scene's origin, to look at it in isolation.
class ParticleTriger : public engine::Component {
 public:
  static constexpr int KEY_A = 'a';  // SDL's key code for A

  engine::AssetRef<engine::Template> explosionPrefab;

  void Tick() override;
};
