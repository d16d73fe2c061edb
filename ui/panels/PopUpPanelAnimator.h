#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Stages a pop-up in four overlapping tweens: the shadow fades, the panel slides, the banner grows and
// the exit button pops in last. Panels that carry it bind its operations.
class PopUpPanelAnimator : public engine::Component {
 public:
  static constexpr float DESTROY_DELAY = 0.7f;

  engine::Ref<engine::RectTransform> exitButtonTransform;  // optional
  engine::Ref<engine::RectTransform> panelTransform;
  engine::Ref<engine::RectTransform> panelContentTransform;
  engine::Ref<engine::RectTransform> backgroundTransform;
  // Found at set-up.
  engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
  engine::Ref<engine::CanvasGroup> exitButtonCanvasGroup;
  // Off screen, set on the template; the finishing values are read from the authored layout at set-up.
  engine::Vec2 panelStartingPos{};
  engine::Vec2 panelFinishingPos{};
  float panelContentStartingHeight = 0.0f;
  float panelContentFinishingHeight = 0.0f;

  void SetStartingValues();
  void AppearPopUp();
  void DisappearPopUp();

  void FadeShadow(float time, float delay, bool fadesIn);
  void SlidePanel(float time, float delay, bool slidesIn);
  void ExtendBanner(float time, float delay, bool slidesIn);
  void PopExitButton(float time, float delay, bool popsIn);

  void FadingShadowTween(float value);
  void SlidingTween(engine::Vec2 position);
  void ExtendingTween(float value);
  void PoppingExitButtonTween(float value);
};
