#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Switches its object on as soon as it is made.
class EnableOnAwake : public engine::Component {
 public:
  void OnCreate() override { Object().SetActive(true); }
};
