/*
 * Fills the level intro panel from the current game data, then plays it out and removes it.
 * Initialize writes the number and backdrop; AnimatePanel starts the sound and two tweens, whose
 * callbacks are FadingTween and RotatingTween. The end of the fade destroys the panel, so nothing
 * else has to close it.
 */
#include "ui/intro/LevelInfoPanel.h"

#include <string>

#include "core/audio/AudioIndividualPlayer.h"
#include "core/save/Globals.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

void LevelInfoPanel::Initialize() {
  const Globals* globals = Globals::Instance();
  if (!globals || !globals->gameData) return;
  const LevelData& level = globals->gameData->GetLevelData();
  if (engine::Text* text = levelIdText.Get()) text->text = std::to_string(level.absoluteLevelId);
  const WorldsVisuals* looks = worldsVisuals.Load();
  const WorldVisuals* visuals = looks ? looks->GetVisuals(level.worldId) : nullptr;
  engine::CanvasGroup* shadow = ShadowPanel.Get();
  engine::Image* backdrop = shadow ? shadow->GetComponent<engine::Image>() : nullptr;
  // Without visuals for the world, or a sprite of that name, the backdrop keeps the template's
  // picture.
  if (visuals && backdrop)
    if (auto sprite = engine::UiSprite::Named(visuals->WorldBackground)) backdrop->sprite = std::move(sprite);
}

void LevelInfoPanel::AnimatePanel(float delay) {
  AudioIndividualPlayer::CreateIndividualPlayer(levelStartSound.Get());
  // This must come before FadeShadow, which takes the current alpha as its starting value; the
  // panel was hidden at creation, so it would otherwise fade from 0 to 0.
  FadingTween(1.0f);
  RotateReferee(REFEREE_TIME, delay + REFEREE_DELAY);
  // With a delay of 2 seconds the fade runs from 2.0 to 2.5 and the referee from 2.1 to 2.5, so
  // both end together.
  FadeShadow(FADE_TIME, delay, false);
}

void LevelInfoPanel::SetStartingAnimationValues() {
  FadingTween(0.0f);
}

void LevelInfoPanel::RotateReferee(float time, float delay) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, REFEREE_ANGLE, [this](float value) { RotatingTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::InBack);
}

void LevelInfoPanel::FadeShadow(float time, float delay, bool fadesIn) {
  const engine::CanvasGroup* shadow = ShadowPanel.Get();
  auto tween = engine::TweenSystem::Of(GetScene())
                   .Value(
                       &Object(), shadow ? shadow->alpha : 0.0f, fadesIn ? 1.0f : 0.0f,
                       [this](float value) { FadingTween(value); }, time)
                   .SetDelay(delay)
                   .SetEase(engine::EaseType::Linear);
  if (!fadesIn) tween.OnComplete([this] { DestroyWinPanel(); });
}

void LevelInfoPanel::FadingTween(float value) {
  if (engine::CanvasGroup* shadow = ShadowPanel.Get()) shadow->alpha = value;
}

void LevelInfoPanel::RotatingTween(float value) {
  if (engine::RectTransform* referee = Referee.Get())
    referee->Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, value});
}

void LevelInfoPanel::DestroyWinPanel() {
  GetScene().Destroy(&Object());
}
