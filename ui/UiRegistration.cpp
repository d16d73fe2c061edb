#include "ui/UiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CanvasPanelAnimation.h"

namespace {

void RegisterPanelKit(engine::ComponentRegistry& registry) {
  registry.Register<CanvasPanelAnimation>("CanvasPanelAnimation")
      .Field("content", &CanvasPanelAnimation::content)
      .Field("visibleAnchoredPosition", &CanvasPanelAnimation::visibleAnchoredPosition)
      .Field("hidedAnchoredPosition", &CanvasPanelAnimation::hidedAnchoredPosition)
      .Field("fadeInEaseType", &CanvasPanelAnimation::fadeInEaseType)
      .Field("fadeOutEaseType", &CanvasPanelAnimation::fadeOutEaseType)
      .Field("visibleOnStart", &CanvasPanelAnimation::visibleOnStart)
      .Field("showOnStart", &CanvasPanelAnimation::showOnStart)
      .Field("destroyOnHide", &CanvasPanelAnimation::destroyOnHide)
      .Field("animationTime", &CanvasPanelAnimation::animationTime)
      .Field("delay", &CanvasPanelAnimation::delay)
      .Field("alphaAnimationScale", &CanvasPanelAnimation::alphaAnimationScale)
      .Field("minimalAnimationScale", &CanvasPanelAnimation::minimalAnimationScale)
      .Field("maximalAnimationScale", &CanvasPanelAnimation::maximalAnimationScale)
      .Field("ignoreTimeScale", &CanvasPanelAnimation::ignoreTimeScale)
      .Operation("FadeIn", &CanvasPanelAnimation::FadeIn)
      .Operation("FadeOut", &CanvasPanelAnimation::FadeOut)
      .Operation("SetAnimationProgress", &CanvasPanelAnimation::SetAnimationProgress)
      .Operation("OnPanelHided", &CanvasPanelAnimation::OnPanelHided)
      .Operation("SetInteractable", &CanvasPanelAnimation::SetInteractable);
}

}  // namespace

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  RegisterPanelKit(registry);
}
