/*
 * Declares the mode panel's timings, its three moving parts and the tween steps that drive them.
 */
#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The full-screen list of modes: slides in from the right under a dropping top bar, leaves on the back key.
class GameModePanelController : public engine::Component, public IBackAction {
 public:
  static constexpr float IN_TIME = 0.4f;
  static constexpr float OUT_TIME = 0.2f;
  static constexpr float SHADOW_OUT_DELAY = 0.1f;
  static constexpr float TOP_TIME = 0.3f;
  // The top bar's y when hidden; it is 0 when in place.
  static constexpr float TOP_HIDDEN_Y = 250.0f;
  // Must outlast the leaving animation, which ends at SHADOW_OUT_DELAY + OUT_TIME = 0.3 s and
  // TOP_TIME = 0.3 s, or the panel vanishes before it has finished. This leaves 0.02 s to spare.
  static constexpr float DESTROY_DELAY = 0.32f;

  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::Ref<engine::RectTransform> TopPanel;
  // In canvas units, not pixels. It is 0 until SetStartingAnimationValues runs.
  float screeWidth = 0.0f;

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnBackAction() override;
  void AnimatePanel(bool goesIn);
  void SetStartingAnimationValues();
  void FadeShadow(float time, float delay, bool fadesIn);
  void SlideTopPanel(float time, float delay, bool goesIn);
  void SlideSections(float time, float delay, bool goesIn);
  void FadingTween(float value);
  void SlidingTween(float value);
  void SlidingTopTween(float value);

 private:
  engine::Routine DestroyLater();
};
