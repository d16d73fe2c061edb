#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Puts the pin sprite on the hinge and keeps it upright while the body turns.
class HingeJointSpriteUpdate : public engine::Component {
 public:
  engine::ObjectRef jointSprite;

  void OnCreate() override;
  void LateTick() override;
};
