/*
 * Declares the reward popup with its timings and the steps its tweens call. One of the two
 * Initialize methods must be called to give it a skin and start the opening.
 */
#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/achievements/ListOfCabinets.h"

namespace Skins {
class SkinData;
}

// Shows the skin a claimed cabinet gave, with the offer to wear it at once.
class UI_CabinetRewardPanelController : public engine::Component, public IBackAction {
 public:
  // A translation key; its text follows the cabinet's name.
  static constexpr const char* cabinetCompletedSuffixSection = "UI_CabinetReward_CompletedSuffix";
  static constexpr float OPEN_SCALE_TIME = 0.4f;
  static constexpr float OPEN_FADE_TIME = 0.2f;
  static constexpr float CLOSE_TIME = 0.2f;
  // The backing's alpha when open: the opening fades up to it and the closing starts from it.
  static constexpr float BACKING_ALPHA = 0.9f;
  static constexpr float LOTTERY_ICON_DROP = 45.0f;

  engine::Ref<engine::Image> skinPreviewImage;
  engine::Ref<engine::Text> cabinetCompletedText;
  engine::Ref<engine::Image> backgroundColorImage;
  engine::Ref<engine::Text> skinName;
  engine::Ref<engine::RectTransform> mainContent;
  engine::Ref<engine::Button> claimButton;
  // Not owned, and null when the panel shows a lottery reward.
  const CabinetData* cabinetData = nullptr;
  // Not owned. While it is null, no icon is shown and the put-on button equips nothing.
  Skins::SkinData* skinData = nullptr;

  void OnFirstFrame() override;
  void InitializePanel(const CabinetData& cabinet);
  void InitializeAsLotteryReward(Skins::SkinData& skin);
  void OnPutOnSkinButtonPressed();
  void OnCloseButtonPressed();
  void OnBackAction() override;
  void ResetAnimationState();
  void PanelTween(float scale);
  void BackgroundColorTween(float alpha);

 private:
  void ShowSkinIcon();
  void AnimateIn();
  void Close();
  // Set by the first Close, which makes later calls return at once.
  bool closing_ = false;
};
