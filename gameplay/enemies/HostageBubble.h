/*
 * Declares the bubble component with its timings, drawing order and the references it animates.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Renderer;
class TextMesh;
}  // namespace engine

// The hostage's plea: pops in with an overshoot, turning upright, stays a second and shrinks away, once.
class HostageBubble : public engine::Component {
 public:
  static constexpr const char* TEXT_KEY = "GameRoom_HostageText";
  static constexpr const char* SORTING_LAYER = "AlwaysTop";
  static constexpr int SORTING_ORDER = 75;
  static constexpr float APPEAR_DELAY = 0.2f;
  static constexpr float APPEAR_TIME = 0.7f;
  // Used as the delay of the shrinking tween, so it counts from the end of the entry.
  static constexpr float STAY_TIME = 1.0f;
  static constexpr float DISAPPEAR_TIME = 0.4f;

  engine::ObjectRef SpeechBubble;
  engine::Ref<engine::Renderer> MR;
  engine::Ref<engine::TextMesh> BubbleText;
  // Degrees at zero scale, fading to no turn at full scale.
  engine::Vec3 StartingRotation{0, 0, 90};

  void OnCreate() override;
  void OnFirstFrame() override { AnimateBubble(true); }

  void ToggleBubble(bool visible);
  void HideBuble() { ToggleBubble(false); }
  // True plays the entry and then calls this again with false, which plays the exit.
  void AnimateBubble(bool appearsIn);
  void BubbleTween(float value);
};
