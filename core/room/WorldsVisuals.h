#pragma once

#include <string>
#include <vector>

#include "engine/render/SplineGround.h"

// One world's look. The background is a look name (a picture or a flat shape, see data/Looks); the
// enemies' skin list is an asset path that the skin setter reads.
struct WorldVisuals {
  std::string WorldBackground;
  engine::SplineProfile GroundSpriteShape;
  std::string enemySkins;
};

// The designer list of world looks; worlds past its end cycle through it again.
struct WorldsVisuals {
  std::vector<WorldVisuals> worldVisuals;

  // The look of a world (ids start at 1); nothing, and an error, for an id below 1 or an empty list.
  const WorldVisuals* GetVisuals(int worldId) const;
};
