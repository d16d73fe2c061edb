#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// The prompt that invites the player to rate the game: counts its showings, opens the store page on
// the rate button, reports the answer, and fades in and out in real time so a paused game still sees it.
class RateAppPanelController : public engine::Component {
 public:
  static constexpr float APPEAR_TIME = 0.3f;
  static constexpr float DISAPPEAR_TIME = 0.2f;

  engine::Ref<engine::CanvasGroup> alphaContent;
  engine::Ref<engine::Text> RateAppLabel;

  void OnCreate() override;

  void OnRateUsButtonPressed();
  void OnCancelButtonPressed();
  void AppearPanel();
  void DisappearPanel();
  void PanelScaleTween(float value);
  void OnDisappearPanelEnd();

 private:
  bool answered = false;
};
