/*
 * Binds the end-of-level panel classes to string names in the component registry. In each chained
 * statement a Field ties a name to a data member and an Operation ties a name to a method, so one
 * statement holds everything this function binds for one type. The strings are a contract of their
 * own: renaming a C++ member need not change its string, and changing a string breaks whoever uses
 * the old one.
 */
#include "ui/panels/EndPanelsRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/GameModeIcon.h"
#include "ui/panels/ModeUnlockedFactory.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_LosePanelAnimation.h"
#include "ui/panels/UI_LosePanel_NotEnoughKills.h"
#include "ui/panels/UI_NewLevelsSoon.h"
#include "ui/panels/UI_WinDescription.h"
#include "ui/panels/UI_WinPanel.h"
#include "ui/panels/UI_WinPanelAnimation.h"

// Fills the registry it is handed, while EndPanelSupport looks operations up through
// ComponentRegistry::Instance(). Its calls by name find these entries only when both are the same
// registry.
void RegisterEndPanelComponents(engine::ComponentRegistry& registry) {
  // Operations are matched by their exact string, so "OnRewaredAdWatched" has to be written this
  // way by a caller too. No "DestroyPanel" is bound for this type here, so
  // EndPanelSupport::CallDestroyPanel relies on another component of the same object to answer it.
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
  // The timing fields come in pairs, one time and one delay each for fading, labels, buttons and
  // the renderer. A new pair needs both of its halves bound here, or the one left out cannot be
  // set by name.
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
  // The camera and the view have to be set before OnCreate runs, because it returns early without
  // either and the texture is not made later. That texture is private and not bound: its size
  // comes from the view, with a floor of 16 a side, so a view of 10 by 300 gives 16 by 300. An
  // empty AwakeAnimationName starts no animation. AnimateCharacter takes the animation name, so a
  // call by name has to supply a string.
  registry.Register<CharacterRenderer>("CharacterRenderer")
      .Field("camera", &CharacterRenderer::camera)
      .Field("CharacterAnimator", &CharacterRenderer::CharacterAnimator)
      .Field("AwakeAnimationName", &CharacterRenderer::AwakeAnimationName)
      .Field("refreshObjects", &CharacterRenderer::refreshObjects)
      .Field("view", &CharacterRenderer::view)
      .Operation("AnimateCharacter", &CharacterRenderer::AnimateCharacter);
  // Only fields are bound here, so this statement makes nothing on the type callable by name.
  registry.Register<UI_LosePanel_NotEnoughKills>("UI_LosePanel_NotEnoughKills")
      .Field("loseTypeText", &UI_LosePanel_NotEnoughKills::loseTypeText)
      .Field("killCountText", &UI_LosePanel_NotEnoughKills::killCountText);
  // Entered with Record and not Register because GameModeIcon is a plain struct: it has no
  // engine::Component base and is not attached to an object by itself. An entry whose fields are
  // left unset keeps mode Non and a null sprite.
  registry.Record<GameModeIcon>("GameModeIcon")
      .Field("mode", &GameModeIcon::mode)
      .Field("sprite", &GameModeIcon::sprite);
  // Names belong to the type they are bound on, so "CallCallback" can stand both here and on the
  // lose panel; Call receives the component along with the name and so can tell them apart. The
  // member ModeUnlockedFactory bears the same name as a class, and the qualified
  // &UI_WinPanel::ModeUnlockedFactory picks the member.
  registry.Register<UI_WinPanel>("UI_WinPanel")
      .Field("ModeUnlockedFactory", &UI_WinPanel::ModeUnlockedFactory)
      .Field("animationController", &UI_WinPanel::animationController)
      .Field("levelText", &UI_WinPanel::levelText)
      .Field("skullText", &UI_WinPanel::skullText)
      .Field("coinsText", &UI_WinPanel::coinsText)
      .Field("ModeSlider", &UI_WinPanel::ModeSlider)
      .Field("ClearWin", &UI_WinPanel::ClearWin)
      .Field("WinAudio", &UI_WinPanel::WinAudio)
      .Field("ModeIcon", &UI_WinPanel::ModeIcon)
      .Field("skinPercentText", &UI_WinPanel::skinPercentText)
      .Field("skinPercentImage", &UI_WinPanel::skinPercentImage)
      .Field("NextButton", &UI_WinPanel::NextButton)
      .Field("DoubleCoinsButton", &UI_WinPanel::DoubleCoinsButton)
      .Field("gameModeIcons", &UI_WinPanel::gameModeIcons)
      .Field("animationTime", &UI_WinPanel::animationTime)
      .Field("ui_GymUnlocked", &UI_WinPanel::ui_GymUnlocked)
      .Field("gymData", &UI_WinPanel::gymData)
      .Operation("NextButtonPressed", &UI_WinPanel::NextButtonPressed)
      .Operation("DoubleTheCoins", &UI_WinPanel::DoubleTheCoins)
      .Operation("PlayNextLevel", &UI_WinPanel::PlayNextLevel)
      .Operation("ApplyDoubleCoins", &UI_WinPanel::ApplyDoubleCoins)
      .Operation("CallCallback", &UI_WinPanel::CallCallback)
      .Operation("OnDiscountPanelClosedOnNextLevel", &UI_WinPanel::OnDiscountPanelClosedOnNextLevel);
  // "ClearWin" and "ModeSlider" are bound on UI_WinPanel as well, but these are separate members:
  // setting one does not fill the other. The timing fields are again pairs of time and delay, here
  // for fading, labels, buttons and the clear-win part.
  registry.Register<UI_WinPanelAnimation>("UI_WinPanelAnimation")
      .Field("ShadowPanel", &UI_WinPanelAnimation::ShadowPanel)
      .Field("WinLabel", &UI_WinPanelAnimation::WinLabel)
      .Field("LevelLabel", &UI_WinPanelAnimation::LevelLabel)
      .Field("ClearWin", &UI_WinPanelAnimation::ClearWin)
      .Field("ModeSlider", &UI_WinPanelAnimation::ModeSlider)
      .Field("CoinsTransform", &UI_WinPanelAnimation::CoinsTransform)
      .Field("SkullsTransform", &UI_WinPanelAnimation::SkullsTransform)
      .Field("DoubleButton", &UI_WinPanelAnimation::DoubleButton)
      .Field("ContinueButton", &UI_WinPanelAnimation::ContinueButton)
      .Field("FadingTime", &UI_WinPanelAnimation::FadingTime)
      .Field("FadingDelay", &UI_WinPanelAnimation::FadingDelay)
      .Field("ScalingLabelTime", &UI_WinPanelAnimation::ScalingLabelTime)
      .Field("ScalingLabelDelay", &UI_WinPanelAnimation::ScalingLabelDelay)
      .Field("ScalingButtonsTime", &UI_WinPanelAnimation::ScalingButtonsTime)
      .Field("ScalingButtonsDelay", &UI_WinPanelAnimation::ScalingButtonsDelay)
      .Field("ScalingClearWinTime", &UI_WinPanelAnimation::ScalingClearWinTime)
      .Field("ScalingClearWinDelay", &UI_WinPanelAnimation::ScalingClearWinDelay)
      .Operation("AnimateHalf_1", &UI_WinPanelAnimation::AnimateHalf_1)
      .Operation("AnimateHalf_2", &UI_WinPanelAnimation::AnimateHalf_2)
      .Operation("AnimateIN", &UI_WinPanelAnimation::AnimateIN)
      .Operation("SetStartingValues", &UI_WinPanelAnimation::SetStartingValues)
      .Operation("FadingTween", &UI_WinPanelAnimation::FadingTween)
      .Operation("ScalingTween", &UI_WinPanelAnimation::ScalingTween)
      .Operation("ScalingButtonsTween", &UI_WinPanelAnimation::ScalingButtonsTween)
      .Operation("ScalingClearWinTween", &UI_WinPanelAnimation::ScalingClearWinTween);
  // The operation is bound by member pointer, so a change to the method's parameters also changes
  // what a call by name has to pass.
  registry.Register<UI_WinDescription>("UI_WinDescription")
      .Field("descriptionText", &UI_WinDescription::descriptionText)
      .Operation("SetWinDescription", &UI_WinDescription::SetWinDescription);
  // The one type in this function that binds "DestroyPanel". EndPanelSupport::CallDestroyPanel
  // goes through the components of a panel object and calls that exact string, and FadeShadow does
  // so once a backdrop has faded out. With another string here, those calls would no longer reach
  // this type.
  registry.Register<UI_NewLevelsSoon>("UI_NewLevelsSoon")
      .Field("MenuButton", &UI_NewLevelsSoon::MenuButton)
      .Field("mainPanel", &UI_NewLevelsSoon::mainPanel)
      .Operation("OnMenuButtonPressed", &UI_NewLevelsSoon::OnMenuButtonPressed)
      .Operation("AnimateIN", &UI_NewLevelsSoon::AnimateIN)
      .Operation("AnimateOUT", &UI_NewLevelsSoon::AnimateOUT)
      .Operation("SetStartingValues", &UI_NewLevelsSoon::SetStartingValues)
      .Operation("FadingTween", &UI_NewLevelsSoon::FadingTween)
      .Operation("ScalingTween", &UI_NewLevelsSoon::ScalingTween)
      .Operation("DestroyPanel", &UI_NewLevelsSoon::DestroyPanel);
}
