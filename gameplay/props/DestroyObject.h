#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// A target for level and animation events that removes its object.
class DestroyObject : public engine::Component {
 public:
  void Destroy() { GetScene().Destroy(&Object()); }
};
