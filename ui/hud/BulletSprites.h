#pragma once

#include <memory>

#include "core/levels/GameMode.h"
#include "engine/ui/UiSprite.h"

// The icon of one kind of ammunition: the empty slot and the picture that sits in it.
struct BulletSprites {
  GameMode gameMode = GameMode::Non;
  std::shared_ptr<engine::UiSprite> shadowBulletSprite;
  std::shared_ptr<engine::UiSprite> normalBulletSprite;
};
