/*
 * Holds the handles, timings and end action with which an interstitial's entrance and exit are
 * played. The owner sets the action and the final scale, then calls AppearCanvas and later
 * DisappearPanel; the tween and setter methods are the steps these two drive.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace QuorvelAdsManager {

// Brings an interstitial in (the whole panel, then its call-to-action button) and takes it out again.
class InterstitialAppearAnimator : public engine::Component {
 public:
  static constexpr float APPEAR_CANVAS_TIME = 0.4f;
  static constexpr float APPEAR_BUTTON_TIME = 0.5f;
  static constexpr float DISAPPEAR_TIME = 0.1f;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::ObjectRef adButton;
  engine::Ref<engine::Image> adButtonImage;
  engine::Ref<engine::Text> adButtonText;
  engine::ObjectRef adTransform;
  // Runs once a disappearance has played to its end; may be empty, and setting it replaces the
  // former action.
  std::function<void()> onDisappearCompleteAction;
  // Scale of AdImage at rest. It is read at each tween step, so a change during the appearance
  // takes effect from the next step.
  float finalCanvasScale = 1.0f;

  void OnCreate() override;

  void DefineConnections();
  void AppearCanvas();
  void AppearButton();
  void DisappearPanel();
  void OnCanvasTween(float value);
  void OnButtonTween(float value);
  void OnDisappearPanelTween(float value);
  void OnDisappearComplete();
  void SetCanvasAlpha(float alpha);
  void SetCanvasScale(float scale);
  void SetButtonAlpha(float alpha);
  void SetButtonScale(float scale);
  void SetOnDisappearCompleteAction(std::function<void()> action) {
    onDisappearCompleteAction = std::move(action);
  }
};

}  // namespace QuorvelAdsManager
