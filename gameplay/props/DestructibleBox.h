/*
 * Offers two ways to break: contacts, which must pass BreaksOn, and DestroyBox, which skips that
 * test and so works even while destruction is disabled.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A box that breaks on a bullet or a hard enough knock.
class DestructibleBox : public engine::Component {
 public:
  float destroyVelocityThreshold = 10.0f;
  engine::AssetRef<engine::Template> destructionParticles;
  // Layers set here cannot break the box by contact; 0 exempts none.
  engine::LayerMask obscureCollisionDestructionLayer = 0;
  bool descructionEnabled = true;
  engine::Ref<engine::AudioSource> destroyBoxSound;

  void OnContactBegin(const engine::Contact2D& contact) override;

  void DestroyBox();
  // Governs contacts alone; the box stays solid and in place.
  void EnableDestruction(bool value) { descructionEnabled = value; }

  bool BreaksOn(int otherLayer, float relativeSpeed) const;
};
