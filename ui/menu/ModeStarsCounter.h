#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// Completed worlds against the most stars there are, over the modes it is given.
class ModeStarsCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> starsText;
  std::vector<GameMode> gameModesToSearch;

  void OnFirstFrame() override;
};
