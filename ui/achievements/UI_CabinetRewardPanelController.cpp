/*
 * Presents a skin in a popup that grows in over a darkening backing. InitializePanel takes the
 * skin from a cabinet, InitializeAsLotteryReward takes it directly, and both end in AnimateIn. The
 * two buttons and the back action all lead to Close, which plays the reverse and destroys the
 * panel when the shrinking ends. The tween callbacks hold a Ref and look the panel up at each
 * step, so they do nothing once it is gone.
 */
#include "ui/achievements/UI_CabinetRewardPanelController.h"

#include "core/boot/BackManager.h"
#include "core/save/UserPreferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "meta/achievements/CabinetReward.h"
#include "meta/skins/SkinsManager.h"
#include "ui/achievements/AchievementsUiSupport.h"

using namespace achievementsui;

void UI_CabinetRewardPanelController::OnFirstFrame() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void UI_CabinetRewardPanelController::InitializePanel(const CabinetData& cabinet) {
  // Only the address is kept, so the cabinet must outlive the panel.
  cabinetData = &cabinet;
  skinData = CabinetReward::RewardSkin(cabinet);
  const LanguageController* language = LanguageController::Instance();
  // The name and the suffix are translated separately and joined by one space. Without a language
  // controller the prefab's text stays.
  if (engine::Text* text = cabinetCompletedText.Get(); text && language)
    text->text = language->GetString(cabinet.cabinetName) + " " +
                 language->GetStringWithSpaces(cabinetCompletedSuffixSection);
  ShowSkinIcon();
  if (engine::Text* name = skinName.Get(); name && language)
    name->text = language->GetStringWithSpaces(cabinet.rewardNameSection);
  AnimateIn();
}

// Leaves cabinetData null and does not touch the completed text, as there is no cabinet behind
// this skin.
void UI_CabinetRewardPanelController::InitializeAsLotteryReward(Skins::SkinData& skin) {
  skinData = &skin;
  ShowSkinIcon();
  if (engine::Image* icon = skinPreviewImage.Get())
    if (engine::RectTransform* parent = icon->Rect().ParentRect())
      parent->anchoredPosition.y -= LOTTERY_ICON_DROP;
  if (engine::Text* name = skinName.Get()) name->text.clear();
  AnimateIn();
}

void UI_CabinetRewardPanelController::ShowSkinIcon() {
  engine::Image* icon = skinPreviewImage.Get();
  if (!icon || !skinData) return;
  ShowSprite(icon, skinData->unlockedIcon);
  if (icon->sprite) icon->SetNativeSize();
}

void UI_CabinetRewardPanelController::AnimateIn() {
  // Sets scale and alpha to zero at once, so the panel cannot appear at full size before the first
  // tween step.
  ResetAnimationState();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<UI_CabinetRewardPanelController> self = this;
  // OutBack grows a little past full size and then settles at 1.
  tweens
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float v) {
            if (auto* panel = self.Get()) panel->PanelTween(v);
          },
          OPEN_SCALE_TIME)
      .SetEase(engine::EaseType::OutBack);
  // Fades over 0.2 s, half the scaling time, so the backing is in place while the content is still
  // growing.
  tweens
      .Value(
          &Object(), 0.0f, BACKING_ALPHA,
          [self](float v) {
            if (auto* panel = self.Get()) panel->BackgroundColorTween(v);
          },
          OPEN_FADE_TIME)
      .SetEase(engine::EaseType::OutExpo);
}

void UI_CabinetRewardPanelController::OnPutOnSkinButtonPressed() {
  PlayButtonSound();
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  // Equipping needs both the manager and a skin; saving and closing follow either way.
  if (skins && skinData) skins->EquipSkin(*skinData);
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  Close();
}

void UI_CabinetRewardPanelController::OnCloseButtonPressed() {
  PlayButtonSound();
  Close();
}

void UI_CabinetRewardPanelController::OnBackAction() {
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  Close();
}

// One closing at a time: a second press while it shrinks must not start another.
void UI_CabinetRewardPanelController::Close() {
  if (closing_) return;
  // Not reset anywhere, since a closing panel ends by being destroyed.
  closing_ = true;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<UI_CabinetRewardPanelController> self = this;
  tweens
      .Value(
          &Object(), BACKING_ALPHA, 0.0f,
          [self](float v) {
            if (auto* panel = self.Get()) panel->BackgroundColorTween(v);
          },
          CLOSE_TIME)
      .SetEase(engine::EaseType::OutExpo);
  // This tween's end destroys the panel. The fade above lasts the same 0.2 s; given a longer time
  // of its own, it would be cut off.
  tweens
      .Value(
          &Object(), 1.0f, 0.0f,
          [self](float v) {
            if (auto* panel = self.Get()) panel->PanelTween(v);
          },
          CLOSE_TIME)
      .SetEase(engine::EaseType::OutExpo)
      .OnComplete([self] {
        if (auto* panel = self.Get()) panel->GetScene().Destroy(&panel->Object());
      });
}

void UI_CabinetRewardPanelController::ResetAnimationState() {
  PanelTween(0.0f);
  BackgroundColorTween(0.0f);
}

void UI_CabinetRewardPanelController::PanelTween(float scale) {
  if (engine::RectTransform* content = mainContent.Get())
    content->Object().GetTransform().SetLocalScale({scale, scale, scale});
}

void UI_CabinetRewardPanelController::BackgroundColorTween(float alpha) {
  // Changes only the alpha, so the backing keeps the colour set in the prefab.
  if (engine::Image* backing = backgroundColorImage.Get()) backing->color.a = alpha;
}
