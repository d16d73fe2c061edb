#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Transform;
}

// Creates an effect near a point, pulled in far enough that it is seen whole.
class EffectsSpawner : public engine::Component {
 public:
  static constexpr float EDGE_MARGIN_X = 2.5f;
  static constexpr float EDGE_MARGIN_Y = 2.0f;

  engine::AssetRef<engine::Template> effectPrefab;
  engine::ObjectRef spawnPosition;

  void SpawnEffect();
  engine::Vec3 PositionInRange() const;
};
