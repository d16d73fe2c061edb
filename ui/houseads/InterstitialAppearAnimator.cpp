/*
 * Animates an interstitial by running a number between 0 and 1 through a tween and turning it into
 * opacity and scale. OnCreate finds the parts and hides them, AppearCanvas brings in the panel and
 * then starts AppearButton, and DisappearPanel runs both backwards and calls the owner's action at
 * the end. All tweens are tied to this object, which is how a close can stop an appearance that is
 * still running. A missing part is skipped by the setters.
 */
#include "ui/houseads/InterstitialAppearAnimator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

void InterstitialAppearAnimator::OnCreate() {
  // The setters below work through these handles, so they must be filled first.
  DefineConnections();
  SetCanvasAlpha(0.0f);
  SetCanvasScale(0.0f);
  SetButtonAlpha(0.0f);
  SetButtonScale(0.0f);
}

void InterstitialAppearAnimator::DefineConnections() {
  canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
  engine::GameObject* button = TransformDeepChildExtension::FindDeepChild(&Object(), "AdButtonImage");
  adButton = engine::ObjectRef(button);
  adButtonImage = engine::Ref<engine::Image>(button ? button->GetComponent<engine::Image>() : nullptr);
  // The label is searched for under the button only, so a part of the same name elsewhere in the
  // panel is not picked up.
  engine::GameObject* text =
      button ? TransformDeepChildExtension::FindDeepChild(button, "AdButtonText") : nullptr;
  adButtonText = engine::Ref<engine::Text>(text ? text->GetComponent<engine::Text>() : nullptr);
  adTransform = engine::ObjectRef(TransformDeepChildExtension::FindDeepChild(&Object(), "AdImage"));
}

void InterstitialAppearAnimator::AppearCanvas() {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float v) { OnCanvasTween(v); }, APPEAR_CANVAS_TIME)
      .SetEase(engine::EaseType::OutBack)
      .OnComplete([this] { AppearButton(); });
}

void InterstitialAppearAnimator::AppearButton() {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float v) { OnButtonTween(v); }, APPEAR_BUTTON_TIME)
      .SetEase(engine::EaseType::OutBack);
}

void InterstitialAppearAnimator::DisappearPanel() {
  // A close during the appearance wins over it.
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // Without this, an appearance tween still running would write the same opacity and scale as the
  // disappearance.
  tweens.StopAll(Object());
  tweens
      .Value(
          &Object(), 1.0f, 0.0f, [this](float v) { OnDisappearPanelTween(v); }, DISAPPEAR_TIME)
      .OnComplete([this] { OnDisappearComplete(); });
}

void InterstitialAppearAnimator::OnCanvasTween(float value) {
  SetCanvasAlpha(value);
  // The picture grows from 40% of its final scale, not from nothing. With finalCanvasScale 0.8,
  // value 0 gives 0.32 and value 1 gives 0.8; an overshoot to 1.1 gives 0.848 for a moment.
  SetCanvasScale((0.4f + 0.6f * value) * finalCanvasScale);
}

void InterstitialAppearAnimator::OnButtonTween(float value) {
  SetButtonAlpha(value);
  SetButtonScale(value);
}

void InterstitialAppearAnimator::OnDisappearPanelTween(float value) {
  OnCanvasTween(value);
  OnButtonTween(value);
}

void InterstitialAppearAnimator::OnDisappearComplete() {
  // The action is looked up when the tween ends, so an owner may still set it after DisappearPanel
  // has been called.
  if (onDisappearCompleteAction) onDisappearCompleteAction();
}

void InterstitialAppearAnimator::SetCanvasAlpha(float alpha) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Scales the AdImage part, while the opacity goes to the canvas group on this object.
void InterstitialAppearAnimator::SetCanvasScale(float scale) {
  if (engine::GameObject* image = adTransform.Get())
    image->GetTransform().SetLocalScale({scale, scale, scale});
}

void InterstitialAppearAnimator::SetButtonAlpha(float alpha) {
  // The overshoot of the easing grows sizes, never opacity.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Only the alpha is written, so the tint the view gives the button survives the animation.
  if (engine::Image* image = adButtonImage.Get()) image->color.a = alpha;
  if (engine::Text* text = adButtonText.Get()) text->color.a = alpha;
}

void InterstitialAppearAnimator::SetButtonScale(float scale) {
  if (engine::GameObject* button = adButton.Get())
    button->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace QuorvelAdsManager
