#pragma once

#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/render/SplineGround.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Swaps the level ground's profile for the look of the world being played; without a spline ground or a
// level controller the authored ground stays.
class GroundVisualsUpdater : public engine::Component {
 public:
  engine::AssetRef<WorldsVisuals> worldsVisuals;
  engine::Ref<engine::SplineGround> spriteShape;

  void OnCreate() override;
  void OnFirstFrame() override;
};
