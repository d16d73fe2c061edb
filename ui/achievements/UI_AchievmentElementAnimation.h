#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

// A claimed row slides off to the right and folds its height away while its trophy flies to the slot
// tagged "CurrentTrophy".
class UI_AchievmentElementAnimation : public engine::Component {
 public:
  static constexpr float FOLDED_HEIGHT = -40.0f;
  static constexpr const char* CURRENT_TROPHY_TAG = "CurrentTrophy";

  float SlidingDelay = 0.0f;
  float SlidingTime = 0.4f;
  float ScalingDelay = 0.3f;
  float ScalingTime = 0.3f;
  float FlyingDelay = 0.0f;
  float FlyingTime = 0.5f;
  engine::Ref<engine::RectTransform> PanelRT;
  engine::Ref<engine::RectTransform> ScalableContentRT;
  engine::Ref<engine::RectTransform> TrophyRT;
  float elementHeight = 0.0f;
  engine::Ref<engine::CanvasScaler> scaler;

  void OnCreate() override;
  void OnFirstFrame() override;

  void SlideOffPanel();
  void SendTrophyToCabinet();
  float GetMaxAnimationTime() const;

  void SlidingTween(float x);
  void ScalingTween(float height);
  void TrophyTween(float progress);
  void DestroyPanel();
  void DestroyTrophy();

 private:
  engine::Vec2 trophyStart_{};
  engine::Vec2 trophyTarget_{};
};
