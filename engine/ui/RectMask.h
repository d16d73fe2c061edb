#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Elements beneath it are drawn and hit only inside its rectangle (its on-screen bounding box).
class RectMask : public Component {
 public:
  void OnCreate() override;
};

}  // namespace engine
