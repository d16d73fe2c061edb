#pragma once

#include <cstdint>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A wall that takes a number of bullets, showing how many are left.
class DestructibleWall : public engine::Component {
 public:
  static constexpr int NUMBER_SORTING_ORDER = 50;
  static constexpr float DESTRUCTION_EFFECT_LIFETIME = 2.0f;

  std::int32_t wallHealth = 3;
  engine::Ref<engine::TextMesh> text;
  engine::AssetRef<engine::Template> destructionParticles;

  void OnCreate() override { ShowHealth(); }
  void OnContactBegin(const engine::Contact2D& contact) override;

  // Also run whenever the values are applied while authoring.
  void ShowHealth();
  void SetBoxHealthSprite();
  void OnWallHit();
  void DestroyWall();
};
