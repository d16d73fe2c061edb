#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// A star-count line of the win panel family.
class UI_WinDescription : public engine::Component {
 public:
  engine::Ref<engine::Text> descriptionText;

  void SetWinDescription(int stars);
};
