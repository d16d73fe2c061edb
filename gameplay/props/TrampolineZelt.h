/*
 * Declares a trampoline that swaps between two sprites and can be resized. Its handles are filled
 * in OnCreate, and SetSize passes over those that are empty.
 */
#pragma once

#include <string>

#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The simple trampoline: its collider's bouncy material does the bounce; it only shows a squash.
class TrampolineZelt : public engine::Component {
 public:
  static constexpr float SQUASH_SPEED = 0.5f;
  static constexpr float SQUASH_TIME = 0.1f;

  float trampolineSize = 1.0f;
  // Only SetSize applies these limits, so the default size of 1.0 stays below the minimum until it
  // is called.
  float minTrampolineSize = 1.2f;
  float maxTrampolineSize = 5.0f;
  std::string NormalSprite;
  std::string SquashedSprite;
  engine::Ref<engine::BoxCollider2D> detectionCollider;
  engine::Ref<engine::BoxCollider2D> bouncingCollider;
  engine::Ref<engine::SpriteRenderer> SRenderer;

  float MinTrampolineSize() const { return minTrampolineSize; }
  float MaxTrampolineSize() const { return maxTrampolineSize; }
  float TrampolineSize() const { return trampolineSize; }
  // Stores the value as given; clamping and resizing the parts happen in SetSize.
  void SetTrampolineSize(float value) { trampolineSize = value; }
  bool IsBouncing() const { return isBouncing; }

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void SetSize(float newSize);

 private:
  engine::Routine Squash();
  void ShowSprite(const std::string& look);

  // True from the start of a squash until the normal sprite is back.
  bool isBouncing = false;
};
