/*
 * Gives the registry the string names of the intro components, with the fields and operations that
 * can be reached by name on each. Every entry pairs a string with a member pointer, and the two
 * are independent: renaming a member does not change its registered name. The widget headers
 * included here complete types that the component headers only forward-declare.
 */
#include "ui/intro/IntroRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/intro/LevelInfoPanel.h"
#include "ui/intro/UI_WorldBegin.h"
#include "ui/intro/WorldBeginAnimation.h"

void RegisterIntroComponents(engine::ComponentRegistry& r) {
  // Initialize and AnimatePanel have to stay registered because the panel's template animation
  // calls them. RotateReferee and FadeShadow are not listed; AnimatePanel runs them internally.
  r.Register<LevelInfoPanel>("LevelInfoPanel")
      .Field("levelIdText", &LevelInfoPanel::levelIdText)
      .Field("worldsVisuals", &LevelInfoPanel::worldsVisuals)
      .Field("ShadowPanel", &LevelInfoPanel::ShadowPanel)
      .Field("Referee", &LevelInfoPanel::Referee)
      .Field("levelStartSound", &LevelInfoPanel::levelStartSound)
      .Operation("Initialize", &LevelInfoPanel::Initialize)
      .Operation("AnimatePanel", &LevelInfoPanel::AnimatePanel)
      .Operation("SetStartingAnimationValues", &LevelInfoPanel::SetStartingAnimationValues)
      .Operation("FadingTween", &LevelInfoPanel::FadingTween)
      .Operation("RotatingTween", &LevelInfoPanel::RotatingTween)
      .Operation("DestroyWinPanel", &LevelInfoPanel::DestroyWinPanel);
  // OnBackAction is registered although its body is empty, since the panel only has to absorb the
  // back key.
  r.Register<UI_WorldBegin>("UI_WorldBegin")
      .Field("worldIdText", &UI_WorldBegin::worldIdText)
      .Field("worldNameText", &UI_WorldBegin::worldNameText)
      .Field("worldImage", &UI_WorldBegin::worldImage)
      .Field("worldImages", &UI_WorldBegin::worldImages)
      .Operation("InitializePanel", &UI_WorldBegin::InitializePanel)
      .Operation("OnBackAction", &UI_WorldBegin::OnBackAction);
  using Animation = WorldBeginAnimation;
  // generalDestination and generalStartPosition are left out: OnFirstFrame works them out from the
  // picture's layout, so values set from outside would be overwritten.
  r.Register<Animation>("WorldBeginAnimation")
      .Field("texts", &Animation::texts)
      .Field("backgroundImage", &Animation::backgroundImage)
      .Field("gridImage", &Animation::gridImage)
      .Field("generalImage", &Animation::generalImage)
      .Field("backgroundStartColor", &Animation::backgroundStartColor)
      .Field("backgroundEndColor", &Animation::backgroundEndColor)
      .Field("gridStartColor", &Animation::gridStartColor)
      .Field("gridEndColor", &Animation::gridEndColor)
      .Field("generalAnimationTime", &Animation::generalAnimationTime)
      .Field("lightAnimationTime", &Animation::lightAnimationTime)
      .Field("lightDelay", &Animation::lightDelay)
      .Field("textAnimationTime", &Animation::textAnimationTime)
      .Field("textAnimationDelay", &Animation::textAnimationDelay)
      .Operation("GeneralAnimationStep", &Animation::GeneralAnimationStep)
      .Operation("LightAnimationStep", &Animation::LightAnimationStep)
      .Operation("TextAnimationStep", &Animation::TextAnimationStep);
}
