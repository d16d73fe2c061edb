#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One animated on/off switch: the pin slides across and the overlays fade in while it turns on. It takes
// no press while it moves, and reports the new state when the slide ends.
class UI_OptionsToggle : public engine::Component {
 public:
  engine::Event<bool> OnToggle;
  bool isOn = false;
  engine::Ref<engine::Button> ToggleButton;
  float PinMotionRange = 70.0f;
  engine::Vec2 PinPos_Disabled{};
  engine::Vec2 PinPos_Enabled{};
  float PinMotionTime = 0.3f;
  engine::Ref<engine::RectTransform> PinTransform;
  engine::Ref<engine::Image> PinOverlay;
  engine::Ref<engine::Image> BgOverlay;
  engine::Ref<engine::Text> ToggleLabel;  // optional
  engine::Color TextColor_Disabled{0.55f, 0.55f, 0.55f, 1.0f};
  engine::Color TextColor_Enabled{0.106f, 0.106f, 0.122f, 1.0f};

  void OnCreate() override;

  void SetToggle(bool toggle, float time);
  void OnButtonPressed();
  void AnimateToggle(bool on, float time);
  void TogglingTween(float value);
  void TogglingComplete();
};
