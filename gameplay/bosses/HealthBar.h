#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A bar above a boss: the front part shrinks over the full-width back part.
class HealthBar : public engine::Component {
 public:
  engine::ObjectRef frontBar;
  engine::ObjectRef backBar;

  void UpdateBar(float percent);
  void Hide();
};
