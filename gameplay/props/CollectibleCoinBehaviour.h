#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/hud/CoinsCounter.h"

// A bonus-level coin: it bobs in place and is collected by whatever trigger enters it.
class CollectibleCoinBehaviour : public engine::Component {
 public:
  engine::AssetRef<engine::Template> explosionParticles;
  // Flies from the coin to the on-screen counter.
  engine::AssetRef<engine::Template> coinTrail;
  float animationAmplitude = 0.1f;
  // The scene's counter; the bonus level's coin container may hand it another.
  engine::Ref<CoinsCounter> coinsCounter;
  engine::Ref<engine::SpriteRenderer> coinSR;

  void OnCreate() override;
  void Tick() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void DestroyCoin();
  bool IsCollected() const { return Object().IsDestroying(); }
};
