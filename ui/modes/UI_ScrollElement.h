#pragma once

#include "core/levels/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}  // namespace engine

// The play button of one carousel page: disabled while the mode's unlock stars are not reached, and
// bouncing while its page is centred.
class UI_ScrollElement : public engine::Component {
 public:
  static constexpr float ACTIVE_SCALE = 1.0f;
  static constexpr float INACTIVE_SCALE = 0.9f;
  static constexpr float BOUNCE_SCALE = 1.1f;
  static constexpr float BOUNCE_TIME = 0.6f;

  GameMode gameMode = GameMode::Standard;
  engine::Ref<engine::Button> button;
  bool _isUnlocked = false;
  // Off also keeps the unlock state as it is until Enable.
  bool showBounce = true;

  void OnFirstFrame() override;

  void Activate(bool isActive);
  void Enable();
  void Disable();

 private:
  // False when the mode has no catalogue.
  bool ReadStars(int& required, int& acquired) const;
  void SetInteractable(bool interactable);
};
