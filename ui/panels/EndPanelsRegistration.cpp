#include "ui/panels/EndPanelsRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_LosePanelAnimation.h"
#include "ui/panels/UI_LosePanel_NotEnoughKills.h"

void RegisterEndPanelComponents(engine::ComponentRegistry& registry) {
  registry.Register<UI_LosePanel>("UI_LosePanel")
      .Field("PanelAnimator", &UI_LosePanel::PanelAnimator)
      .Field("WatchAd", &UI_LosePanel::WatchAd)
      .Field("levelText", &UI_LosePanel::levelText)
      .Field("LoseAudio", &UI_LosePanel::LoseAudio)
      .Operation("RestartButtonPressed", &UI_LosePanel::RestartButtonPressed)
      .Operation("SkipButtonPressed", &UI_LosePanel::SkipButtonPressed)
      .Operation("RestartLevel", &UI_LosePanel::RestartLevel)
      .Operation("OnRewaredAdWatched", &UI_LosePanel::OnRewaredAdWatched)
      .Operation("SetVisuals", &UI_LosePanel::SetVisuals)
      .Operation("CallCallback", &UI_LosePanel::CallCallback)
      .Operation("OnDiscountPanelClosed", &UI_LosePanel::OnDiscountPanelClosed);
  registry.Register<UI_LosePanelAnimation>("UI_LosePanelAnimation")
      .Field("LoseAnimationName", &UI_LosePanelAnimation::LoseAnimationName)
      .Field("ShadowPanel", &UI_LosePanelAnimation::ShadowPanel)
      .Field("LoseLabel", &UI_LosePanelAnimation::LoseLabel)
      .Field("LevelLabel", &UI_LosePanelAnimation::LevelLabel)
      .Field("PlayerRenderer", &UI_LosePanelAnimation::PlayerRenderer)
      .Field("SkipButton", &UI_LosePanelAnimation::SkipButton)
      .Field("RestartButton", &UI_LosePanelAnimation::RestartButton)
      .Field("FadingTime", &UI_LosePanelAnimation::FadingTime)
      .Field("FadingDelay", &UI_LosePanelAnimation::FadingDelay)
      .Field("ScalingLabelTime", &UI_LosePanelAnimation::ScalingLabelTime)
      .Field("ScalingLabelDelay", &UI_LosePanelAnimation::ScalingLabelDelay)
      .Field("ScalingButtonsTime", &UI_LosePanelAnimation::ScalingButtonsTime)
      .Field("ScalingButtonsDelay", &UI_LosePanelAnimation::ScalingButtonsDelay)
      .Field("ScalingRendererTime", &UI_LosePanelAnimation::ScalingRendererTime)
      .Field("ScalingRendererDelay", &UI_LosePanelAnimation::ScalingRendererDelay)
      .Operation("AnimateIN", &UI_LosePanelAnimation::AnimateIN)
      .Operation("SetStartingValues", &UI_LosePanelAnimation::SetStartingValues)
      .Operation("AnimateFall", &UI_LosePanelAnimation::AnimateFall)
      .Operation("FadingTween", &UI_LosePanelAnimation::FadingTween)
      .Operation("ScalingTween", &UI_LosePanelAnimation::ScalingTween)
      .Operation("ScalingButtonsTween", &UI_LosePanelAnimation::ScalingButtonsTween)
      .Operation("ScalingRendererTween", &UI_LosePanelAnimation::ScalingRendererTween);
  registry.Register<CharacterRenderer>("CharacterRenderer")
      .Field("camera", &CharacterRenderer::camera)
      .Field("CharacterAnimator", &CharacterRenderer::CharacterAnimator)
      .Field("AwakeAnimationName", &CharacterRenderer::AwakeAnimationName)
      .Field("refreshObjects", &CharacterRenderer::refreshObjects)
      .Field("view", &CharacterRenderer::view)
      .Operation("AnimateCharacter", &CharacterRenderer::AnimateCharacter);
  registry.Register<UI_LosePanel_NotEnoughKills>("UI_LosePanel_NotEnoughKills")
      .Field("loseTypeText", &UI_LosePanel_NotEnoughKills::loseTypeText)
      .Field("killCountText", &UI_LosePanel_NotEnoughKills::killCountText);
}
