#pragma once

#include <vector>

#include "core/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/tween/Easing.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Shows and hides a whole panel by one progress value: 0 hidden, 1 shown. The panel fades, its content
// slides and scales, and it takes presses only when fully shown.
class CanvasPanelAnimation : public engine::Component {
 public:
  static constexpr float DEFAULT_ANIMATION_TIME = 0.35f;
  static constexpr float DEFAULT_DELAY = 0.1f;
  static constexpr float DEFAULT_MINIMAL_SCALE = 0.7f;

  // Raised whenever the progress is set to exactly 1.
  Observable::Subject<> OnPanelShow;
  // Raised when a fade-out ends.
  Observable::Subject<> OnPanelHide;

  float animationProgress = 0.0f;
  engine::Ref<engine::RectTransform> content;
  // Found on the panel at creation; the child groups include the own one, in hierarchy order.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::CanvasGroup>> childsGroups;
  engine::Ref<engine::Canvas> canvas;

  engine::Vec2 visibleAnchoredPosition{};
  engine::Vec2 hidedAnchoredPosition{};
  engine::EaseType fadeInEaseType = engine::EaseType::Linear;
  engine::EaseType fadeOutEaseType = engine::EaseType::Linear;
  bool visibleOnStart = false;
  bool showOnStart = false;
  // The panel object ends with its fade-out; its canvas then also stays enabled at progress 0.
  bool destroyOnHide = false;
  float animationTime = DEFAULT_ANIMATION_TIME;
  float delay = DEFAULT_DELAY;
  float alphaAnimationScale = 1.0f;
  float minimalAnimationScale = DEFAULT_MINIMAL_SCALE;
  float maximalAnimationScale = 1.0f;
  bool ignoreTimeScale = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  // Both continue from the current progress and stop every other tween of the panel object.
  void FadeIn();
  void FadeOut();
  void SetAnimationProgress(float progress);
  void OnPanelHided();

  // The own group's flag: panels read it to ignore presses while animating.
  bool Interactable() const;
  void SetInteractable(bool interactable);
  bool Visible() const { return animationProgress > 0.0f; }

 private:
  void FindParts();
  void FadeTo(float target, engine::EaseType ease, bool hides);
  void ApplyContent(float progress);
};
