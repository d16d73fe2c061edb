#pragma once

#include "core/bosses/BossType.h"

// A boss controller. It lives in core so that the game room, the HUD banner and the bosses
// themselves can all reach it without the interface layers depending on gameplay.
class IBoss {
 public:
  virtual ~IBoss() = default;
  // Called by the intro banner once it has gone, or by the boss itself when the scene has no banner.
  virtual void StartFight() = 0;
  virtual BossType Boss() const = 0;
};
