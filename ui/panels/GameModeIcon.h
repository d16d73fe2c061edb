#pragma once

#include <memory>

#include "core/levels/GameMode.h"
#include "engine/ui/UiSprite.h"

// The icon of one game mode, set on the win panel's template.
struct GameModeIcon {
  GameMode mode = GameMode::Non;
  std::shared_ptr<engine::UiSprite> sprite;
};
