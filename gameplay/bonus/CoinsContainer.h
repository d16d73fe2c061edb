#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/hud/CoinsCounter.h"

// The parent of a room's coins: hands the scene's coin counter to every coin below it.
class CoinsContainer : public engine::Component {
 public:
  engine::Ref<CoinsCounter> coinsCounter;

  void OnFirstFrame() override;
};
