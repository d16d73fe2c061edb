#pragma once

#include "engine/scene/Component.h"

// Reloads the active scene when R goes down (a plain load, without the loading canvas).
class RestartScene : public engine::Component {
 public:
  void Tick() override;
  void ReloadScene();
};
