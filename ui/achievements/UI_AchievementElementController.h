/*
 * Declares the component behind one row of the achievements list. It keeps its own copy of the
 * definition, and the widget handles it draws to may be empty, in which case that part is skipped.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "meta/achievements/AchievementDefinition.h"

class UI_AchievmentElementAnimation;

// One achievement's row: its trophy, name, description, progress and the claim of its coins.
class UI_AchievementElementController : public engine::Component {
 public:
  // Gives the claim its length: the panel waits for this animation's longest time before it places
  // the trophy.
  engine::Ref<UI_AchievmentElementAnimation> panelAnimation;
  AchievementDefinition achievementDefinition;
  engine::Ref<engine::Image> TrophyImage;
  engine::Ref<engine::Text> AchievementName;
  engine::Ref<engine::Text> AchievementDescription;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Text> CoinsAmount;
  engine::Ref<engine::Button> ClaimButton;
  std::shared_ptr<engine::UiSprite> defaultButtonSprite;
  std::shared_ptr<engine::UiSprite> pressedButtonSprite;
  std::shared_ptr<engine::UiSprite> lockedButtonSprite;
  engine::Ref<engine::AudioSource> TrophyClaimSound;

  // Only stores the definition; SetVisuals has to follow before the row shows it.
  void Initialize(const AchievementDefinition& definition);
  void SetVisuals();
  void SetProgress();
  void OnRewardClaim();
  void EnableClaimButton();
  // With grayOut the button takes its disabled tint; without it the look stays the same.
  void DisableClaimButton(bool grayOut);
};
