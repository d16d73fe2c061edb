#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class EnemyWound;

// Every wound of a body, for bindings on the body's template.
class WoundsManager : public engine::Component {
 public:
  std::vector<engine::Ref<EnemyWound>> wounds;

  void OnCreate() override;

  void EnableWounds(bool withParticles);
  void DisableWounds();
  void SetReactionOnBullet(bool react);
};
