#pragma once

#include "core/levels/GameMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"

// A tutorial panel shown at the start of one level of one mode.
struct TutorialData {
  GameMode gameMode = GameMode::Non;
  int worldId = 0;
  int levelId = 0;
  engine::AssetRef<engine::Template> tutorialObject;
};
