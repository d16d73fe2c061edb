/*
 * Drives a panel's alpha, canvas, child groups and content from one progress value. FadeIn and
 * FadeOut both go through FadeTo, whose tween feeds SetAnimationProgress step by step, so a state
 * set directly and one reached by a tween look the same. FindParts has to run before the first
 * progress is applied, because the groups and the canvas are looked up there. A fade-out ends in
 * OnPanelHided.
 */
#include "ui/panels/CanvasPanelAnimation.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void CanvasPanelAnimation::OnCreate() {
  FindParts();
  // Goes through the normal setter, so with visibleOnStart set OnPanelShow is raised already
  // during creation.
  SetAnimationProgress(visibleOnStart ? 1.0f : 0.0f);
}

void CanvasPanelAnimation::OnFirstFrame() {
  if (showOnStart) FadeIn();
}

void CanvasPanelAnimation::FindParts() {
  canvasGroup = engine::Ref<engine::CanvasGroup>(Object().GetComponent<engine::CanvasGroup>());
  canvas = engine::Ref<engine::Canvas>(Object().GetComponent<engine::Canvas>());
  childsGroups.clear();
  for (engine::CanvasGroup* group : Object().GetComponentsInChildren<engine::CanvasGroup>(true))
    childsGroups.emplace_back(group);
  // A panel missing a part still animates the parts it has.
  const std::string where = "CanvasPanelAnimation on \"" + Object().Name() + "\" has no ";
  if (!canvasGroup) engine::Log::Error(where + "canvas group");
  if (!canvas) engine::Log::Error(where + "canvas");
  if (!content) engine::Log::Error(where + "content");
}

void CanvasPanelAnimation::FadeIn() {
  FadeTo(1.0f, fadeInEaseType, false);
}

void CanvasPanelAnimation::FadeOut() {
  FadeTo(0.0f, fadeOutEaseType, true);
}

void CanvasPanelAnimation::FadeTo(float target, engine::EaseType ease, bool hides) {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // Without this, a fade-in still running would keep writing the progress against a new fade-out.
  tweens.StopAll(Object());
  // The callbacks keep a Ref and check it on each call, since the panel may be gone by then.
  const engine::Ref<CanvasPanelAnimation> self(this);
  engine::TweenHandle tween = tweens.Value(
      &Object(), animationProgress, target,
      [self](float progress) {
        if (CanvasPanelAnimation* panel = self.Get()) panel->SetAnimationProgress(progress);
      },
      animationTime);
  tween.SetDelay(delay).SetEase(static_cast<int>(ease)).SetRealTime(ignoreTimeScale);
  if (hides)
    tween.OnComplete([self] {
      if (CanvasPanelAnimation* panel = self.Get()) panel->OnPanelHided();
    });
}

void CanvasPanelAnimation::SetAnimationProgress(float progress) {
  animationProgress = progress;
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group) {
    // With a scale of 2 the panel is opaque from progress 0.5 on; the clamp also absorbs an
    // overshooting ease.
    group->alpha = std::clamp(alphaAnimationScale * progress, 0.0f, 1.0f);
    // An exact match: steps short of 1 or overshooting it leave the panel closed to presses.
    group->interactable = progress == 1.0f;
  }
  ApplyContent(progress);
  if (engine::Canvas* own = canvas.Get()) own->SetEnabled(destroyOnHide || progress > 0.0f);
  if (group)
    for (const auto& child : childsGroups)
      if (engine::CanvasGroup* childGroup = child.Get()) childGroup->alpha = group->alpha;
  // Raised last, so listeners find alpha, canvas and content already updated.
  if (progress == 1.0f) OnPanelShow.Rise();
}

// Not clamped: an overshooting ease overshoots the slide and the scale too.
void CanvasPanelAnimation::ApplyContent(float progress) {
  engine::RectTransform* rect = content.Get();
  if (!rect) return;
  rect->anchoredPosition =
      hidedAnchoredPosition + (visibleAnchoredPosition - hidedAnchoredPosition) * progress;
  // With the defaults 0.7 and 1, progress 0.5 gives 0.85.
  const float scale = minimalAnimationScale + (maximalAnimationScale - minimalAnimationScale) * progress;
  rect->GetTransform().SetLocalScale({scale, scale, scale});
}

void CanvasPanelAnimation::OnPanelHided() {
  // Listeners are told before the object is destroyed.
  OnPanelHide.Rise();
  if (destroyOnHide) GetScene().Destroy(&Object());
}

bool CanvasPanelAnimation::Interactable() const {
  const engine::CanvasGroup* group = canvasGroup.Get();
  return group && group->interactable;
}

void CanvasPanelAnimation::SetInteractable(bool interactable) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = interactable;
}
