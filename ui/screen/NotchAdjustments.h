#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

// Movers that make room for a notch, each on the element it moves. They act once, when created.

// The main-menu logo sits at a fixed height below a notch.
class MainMenuLogoNotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_Y = -342.0f;

  void OnCreate() override;
};

// The level picker's header moves down and shows the strip that fills the notch.
class LevelPickerNotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_SHIFT = 90.0f;

  engine::ObjectRef notchAdjustmentImage;

  void OnCreate() override;
};

class WorldBeginNotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_SHIFT = 90.0f;

  void OnCreate() override;
};

// The HUD's lives and bullets rows, moved down only when asked.
class GameRoomUINotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_SHIFT = 90.0f;

  engine::Ref<engine::RectTransform> characterLifesRectTransform;
  engine::Ref<engine::RectTransform> bulletsRectTransform;

  void AdjustGameRoomToNotch(engine::RectTransform* bulletsUI);
  void ChangeRectTransformVerticalPosition(engine::RectTransform* rectTransform);
};
