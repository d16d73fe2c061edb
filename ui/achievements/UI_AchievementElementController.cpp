/*
 * Fills one achievement's row and pays out its reward. SetVisuals draws from the definition that
 * Initialize stored and from the save record found by GPGSId. OnRewardClaim pays and saves at
 * once, starts the row's animation and hands the definition to the panel, which places the trophy
 * once the animation time is up. The panel also switches the claim buttons of all rows on and off.
 */
#include "ui/achievements/UI_AchievementElementController.h"

#include <algorithm>
#include <string>

#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_AchievmentElementAnimation.h"

using namespace achievementsui;

void UI_AchievementElementController::Initialize(const AchievementDefinition& definition) {
  achievementDefinition = definition;
}

void UI_AchievementElementController::SetVisuals() {
  ShowSprite(TrophyImage.Get(), achievementDefinition.trophyImage);
  if (engine::Text* name = AchievementName.Get())
    name->text = Translated(achievementDefinition.TitleSectionName());
  if (engine::Text* description = AchievementDescription.Get())
    description->text = Translated(achievementDefinition.DescriptionSectionName());
  SetProgress();
}

void UI_AchievementElementController::SetProgress() {
  const AchievementSaveData* record = RecordOf(achievementDefinition.GPGSId);
  const float needed = achievementDefinition.valueToUnlock;
  // An achievement with no save record counts as progress 0, so its text and slider are still
  // filled.
  const float progress = record ? record->completionValue : 0.0f;
  if (engine::Text* coins = CoinsAmount.Get())
    coins->text = std::to_string(achievementDefinition.coinsReward);
  // The text is capped at the goal: 12 of 10 is shown as 10 of 10.
  if (engine::Text* text = ProgressText.Get())
    text->text = ShortFloat(std::min(progress, needed)) + "/" + ShortFloat(needed);
  // Progress 3 of 10 gives 0.3; a goal of 0 gives 0 instead of a division by zero.
  if (engine::Slider* slider = ProgressSlider.Get())
    slider->SetValueWithoutNotify(needed > 0 ? progress / needed : 0);
}

void UI_AchievementElementController::OnRewardClaim() {
  PlayButtonSound();
  // Switched off before the payout, so a second press during the animation does not pay again.
  if (engine::Button* button = ClaimButton.Get()) button->interactable = false;
  PlayerCurrency::AddMoney(achievementDefinition.coinsReward);
  if (GameActions::OnAchievementRevelead.HasListeners()) GameActions::OnAchievementRevelead.Invoke();
  // The claimed flag is set and both saves run before the animation, so the payout does not depend
  // on the animation finishing.
  if (AchievementSaveData* record = RecordOf(achievementDefinition.GPGSId)) record->isRewardClaimed = true;
  if (AchievementsManager* manager = AchievementsManager::Instance()) manager->SaveProgress(false);
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();

  AudioIndividualPlayer::CreateIndividualPlayer(TrophyClaimSound.Get());
  float animationTime = 0.0f;
  if (UI_AchievmentElementAnimation* animation = panelAnimation.Get()) {
    animation->SlideOffPanel();
    animation->SendTrophyToCabinet();
    animationTime = animation->GetMaxAnimationTime();
  }
  // The panel finishes the claim: the row is gone by the end of its own animation.
  if (auto* panel = GetScene().FindObjectOfType<UI_AchievementPanelController>())
    panel->RegisterCurrentlyClaimingReward(achievementDefinition, animationTime);
}

void UI_AchievementElementController::EnableClaimButton() {
  engine::Button* button = ClaimButton.Get();
  if (!button || !button->Object().ActiveSelf()) return;
  // Undoes the None that DisableClaimButton may have left, so the tint shows the button's state
  // again.
  button->transition = engine::Button::Transition::ColorTint;
  button->interactable = true;
}

void UI_AchievementElementController::DisableClaimButton(bool grayOut) {
  engine::Button* button = ClaimButton.Get();
  if (!button || !button->Object().ActiveSelf()) return;
  // Without grayOut the transition is removed before interactable changes, so the button stops
  // responding but keeps its look.
  if (!grayOut) button->transition = engine::Button::Transition::None;
  button->interactable = false;
}
