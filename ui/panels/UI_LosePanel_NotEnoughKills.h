#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// The kill-count lines of a loss by too few kills.
class UI_LosePanel_NotEnoughKills : public engine::Component {
 public:
  engine::Ref<engine::Text> loseTypeText, killCountText;

  void SetTexts(int currentKill, int minKill, int maxKill);
};
