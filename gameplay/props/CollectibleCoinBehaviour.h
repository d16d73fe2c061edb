#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A bonus-level coin: it bobs in place and is collected by whatever trigger enters it.
class CollectibleCoinBehaviour : public engine::Component {
 public:
  engine::AssetRef<engine::Template> explosionParticles;
  float animationAmplitude = 0.1f;
  engine::Ref<engine::SpriteRenderer> coinSR;

  void OnCreate() override;
  void Tick() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void DestroyCoin();
  bool IsCollected() const { return Object().IsDestroying(); }
};
