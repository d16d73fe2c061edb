#pragma once

#include "engine/scene/Component.h"

// Remembers whether its sounds span several scenes.
class SoundController : public engine::Component {
 public:
  bool multipleScenes = false;

  void SetMultipleScenes(bool value) { multipleScenes = value; }
  bool IfMultipleScenes() const { return multipleScenes; }
};
