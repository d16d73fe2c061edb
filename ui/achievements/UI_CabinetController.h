/*
 * Declares the view of a trophy cabinet and the small component on each of its slots. The view
 * keeps plain pointers to the cabinet and its reward skin, while scene objects are held through
 * Ref and looked up at each use. Initialize has to come before the other calls, which do nothing
 * useful without a cabinet.
 */
#pragma once

#include <memory>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "meta/achievements/ListOfCabinets.h"

class AchievementDefinition;
namespace Skins {
class SkinData;
}

// One trophy slot of a cabinet view, tinted by the cabinet's look.
class UI_TrophySlot : public engine::Component {
 public:
  engine::Ref<engine::Image> SlotImage;
  engine::Color WoodenSlotColor = engine::Color::White();
  engine::Color SteelSlotColor = engine::Color::White();

  void SetVisual(CabinetType type);
};

// A trophy cabinet: its slots with the trophies placed, how full it is, its reward skin and, once full,
// the claim of that skin.
class UI_CabinetController : public engine::Component {
 public:
  // A key for the translation lookup, not the text shown.
  static constexpr const char* CLAIMED_TEXT = "Achievement_Claimed";
  // UI_AchievmentElementAnimation searches for its own constant with this same text, so the two
  // must change together.
  static constexpr const char* CURRENT_TROPHY_TAG = "CurrentTrophy";
  // Given to filled slots to take the current tag off them.
  static constexpr const char* UNTAGGED = "Untagged";

  CabinetData* cabinetData = nullptr;  // an element of the run's list, which outlives every view
  // Null when the cabinet yields no skin; the reward icon is then left as it is.
  Skins::SkinData* skinToUnlock = nullptr;
  // Number of placed ids and, while the cabinet is not full, the child index of the next free
  // slot.
  int currentTrophyId = 0;
  engine::Ref<engine::Image> FrontImage;
  engine::Ref<engine::Image> BackImage;
  engine::Ref<engine::Image> RewardHolder;
  engine::Ref<engine::Image> RewardImage;
  engine::Ref<engine::Image> InfoButtonImage;
  // Shown while the cabinet fills; SetProgress swaps it for ClaimRT once the cabinet is full and
  // unclaimed.
  engine::Ref<engine::RectTransform> ProgressRT;
  engine::Ref<engine::RectTransform> ClaimRT;
  engine::AssetRef<engine::Template> TrophySlotPrefab;
  // Parent of the slots, whose child order is the order of the ids in the save data.
  engine::Ref<engine::RectTransform> TrophiesHolder;
  engine::Ref<engine::Text> CabinetLabel;
  std::shared_ptr<engine::UiSprite> FrontSpriteWooden, FrontSpriteSteel, FrontSpriteWhite, FrontSpriteRed;
  std::shared_ptr<engine::UiSprite> BackSpriteWooden, BackSpriteWhiteRedSteel;
  std::shared_ptr<engine::UiSprite> disabledInfoButton, enabledInfoButton;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Image> FillImage;
  engine::Ref<engine::Image> ProgressBackground;
  engine::Ref<engine::Text> ProgressText;
  std::shared_ptr<engine::UiSprite> CompleteProgressFill;
  engine::Color ProgressBackgroundColorWhite, ProgressBackgroundColorRed, ProgressBackgroundColorSteel,
      ProgressBackgroundColorWood;
  // The basic fill colour goes with no sprite, the complete one with CompleteProgressFill once the
  // reward is claimed.
  engine::Color BasicProgressFillColor, CompleteProgressFillColor, RewardClaimedTextColor;
  engine::Color SteelHolderColor, RedHolderColor, WhiteHolderColor, WoodHolderColor;
  engine::AssetRef<engine::Template> cabinetInfoPanelPrefab;
  engine::AssetRef<engine::Template> cabinetRewardPanelPrefab;

  void Initialize(CabinetData& cabinet);
  void ClaimNewTrophy(const AchievementDefinition& definition);
  void SetVisuals();
  void SetProgress();
  void SetTrophies();
  void SetInfoButtonState();
  void OnInfoPressed();
  void OnClaimPressed();

 private:
  void CreateSlots();
  void ShowRewardIcon();
};
