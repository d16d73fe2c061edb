#pragma once

#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The level number over its world's backdrop: a referee swings, the panel fades and destroys itself.
// Its template's animation calls Initialize and AnimatePanel.
class LevelInfoPanel : public engine::Component {
 public:
  static constexpr float REFEREE_TIME = 0.4f;
  static constexpr float REFEREE_DELAY = 0.1f;
  static constexpr float REFEREE_ANGLE = 45.0f;
  static constexpr float FADE_TIME = 0.5f;

  engine::Ref<engine::Text> levelIdText;
  engine::AssetRef<WorldsVisuals> worldsVisuals;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> Referee;
  engine::Ref<engine::AudioSource> levelStartSound;

  void OnCreate() override { SetStartingAnimationValues(); }

  void Initialize();
  void AnimatePanel(float delay);
  void SetStartingAnimationValues();
  void RotateReferee(float time, float delay);
  void FadeShadow(float time, float delay, bool fadesIn);
  void FadingTween(float value);
  void RotatingTween(float value);
  void DestroyWinPanel();
};
