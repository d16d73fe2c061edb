#pragma once

#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The level's background picture: the world's look, scaled so that it always covers the camera's view.
class LevelBackgroundManager : public engine::Component {
 public:
  engine::AssetRef<WorldsVisuals> worldsVisuals;

  void SetBackground(int worldId);
  void OnDeactivate() override;

 private:
  // Cover the main camera whatever the picture's proportions: the larger of the two ratios wins.
  void CoverCamera(const engine::SpriteRenderer& renderer);

  engine::Ref<engine::SpriteRenderer> backgroundRenderer;
};
