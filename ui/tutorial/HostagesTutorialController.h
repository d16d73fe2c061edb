#pragma once

#include "engine/scene/Component.h"

// The hostage levels' tutorial card, which pops in by itself.
class HostagesTutorialController : public engine::Component {
 public:
  static constexpr float POP_DELAY = 0.5f;
  static constexpr float POP_TIME = 0.3f;

  void OnFirstFrame() override;
};
