#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The coin shop: a full-screen panel that slides up over the menu and shows the coin balance.
class UI_IAPPanel : public engine::Component, public IBackAction {
 public:
  static constexpr const char* PANEL_PATH = "Prefabs/UI/UI_IAPPanel";
  static constexpr const char* NOTCH_PANEL_PATH = "Prefabs/UI/UI_IAPPanelNotchAdjusted";
  static constexpr float FADE_TIME = 0.2f;
  static constexpr float SLIDE_TIME = 0.2f;
  static constexpr float SLIDE_IN_DELAY = 0.15f;
  static constexpr float FADE_OUT_DELAY = 0.1f;
  static constexpr float DESTROY_DELAY = 0.3f;

  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::CanvasGroup> BackButton;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::Ref<engine::Text> coinsText;
  float ScreenHeight = 0.0f;

  // The open shop, or a new one for this screen's kind.
  static UI_IAPPanel* CrateIAPPanel();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void OnBackAction() override;
  void UpdateCoins();
  void AnimatePanel(bool goesIn);
  void setStartingAnimationValues();
  void FadeShadow(float time, float delay, bool fadesIn);
  void SlideSections(float time, float delay, bool goesIn);
  void FadingTween(float value);
  void SlidingTween(float value);

 private:
  engine::Routine DestroyLater();
};
