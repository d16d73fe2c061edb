/*
 * Draws one cabinet from its CabinetData and lets the player claim its skin. Initialize stores the
 * data and the reward skin, then builds the look and the slots, fills them with trophies and sets
 * progress and the info button. ClaimNewTrophy repeats only the parts that depend on the trophies
 * placed. The slots are found by child index under TrophiesHolder, and the next free one carries
 * the tag by which a flying trophy finds its target. The two button handlers open panels on the
 * same data.
 */
#include "ui/achievements/UI_CabinetController.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/achievements/CabinetReward.h"
#include "meta/skins/SkinData.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/achievements/UI_CabinetInfoPanelController.h"
#include "ui/achievements/UI_CabinetRewardPanelController.h"

using namespace achievementsui;

// White, red and steel cabinets share the steel tint. Default leaves the colour that the prefab
// has.
void UI_TrophySlot::SetVisual(CabinetType type) {
  engine::Image* image = SlotImage.Get();
  if (!image) return;
  switch (type) {
    case CabinetType::White:
    case CabinetType::Red:
    case CabinetType::Steel:
      image->color = SteelSlotColor;
      break;
    case CabinetType::Wooden:
      image->color = WoodenSlotColor;
      break;
    case CabinetType::Default:
      break;
  }
}

void UI_CabinetController::Initialize(CabinetData& cabinet) {
  // The data and the skin come first because the three calls below read them, and SetVisuals must
  // create the slots before trophies can be put in them.
  cabinetData = &cabinet;
  skinToUnlock = CabinetReward::RewardSkin(cabinet);
  SetVisuals();
  SetProgress();
  SetInfoButtonState();
}

// The definition is ignored: everything is read again from the save data, so the new trophy's id
// must already be there. A flight that should land in this trophy's slot must look up its target
// before this call moves the tag on.
void UI_CabinetController::ClaimNewTrophy(const AchievementDefinition&) {
  SetTrophies();
  SetProgress();
  SetInfoButtonState();
}

void UI_CabinetController::SetVisuals() {
  if (!cabinetData) return;
  if (engine::Text* label = CabinetLabel.Get()) label->text = Translated(cabinetData->cabinetName);
  // These clear colours and empty sprites are what a Default cabinet ends up with, as its case
  // sets nothing.
  engine::Color backing = engine::Color::Clear();
  engine::Color holder = engine::Color::Clear();
  std::shared_ptr<engine::UiSprite> front;
  std::shared_ptr<engine::UiSprite> back;
  switch (cabinetData->cabinetType) {
    case CabinetType::White:
      // The white cabinet's reward sits on the steel backing.
      backing = ProgressBackgroundColorWhite, front = FrontSpriteWhite, back = BackSpriteWhiteRedSteel;
      holder = SteelHolderColor;
      break;
    case CabinetType::Red:
      backing = ProgressBackgroundColorRed, front = FrontSpriteRed, back = BackSpriteWhiteRedSteel;
      holder = RedHolderColor;
      break;
    case CabinetType::Steel:
      backing = ProgressBackgroundColorSteel, front = FrontSpriteSteel, back = BackSpriteWhiteRedSteel;
      holder = SteelHolderColor;
      break;
    case CabinetType::Wooden:
      backing = ProgressBackgroundColorWood, front = FrontSpriteWooden, back = BackSpriteWooden;
      holder = WoodHolderColor;
      break;
    case CabinetType::Default:
      break;
  }
  if (engine::Image* image = ProgressBackground.Get()) image->color = backing;
  if (engine::Image* image = FrontImage.Get()) {
    image->sprite = front;
    // Only a real sprite has a size to take, so an empty one leaves the rectangle unchanged.
    if (front) image->SetNativeSize();
  }
  if (engine::Image* image = BackImage.Get()) image->sprite = back;
  ShowRewardIcon();
  if (engine::Image* image = RewardHolder.Get()) image->color = holder;
  // SetTrophies looks for children of the holder, so the slots have to exist before it runs.
  CreateSlots();
  SetTrophies();
}

void UI_CabinetController::ShowRewardIcon() {
  engine::Image* icon = RewardImage.Get();
  if (!icon || !skinToUnlock) return;
  ShowSprite(icon, skinToUnlock->unlockedIcon);
  if (icon->sprite) icon->SetNativeSize();
  // Puts the icon back on its anchor point, whatever offset it had.
  icon->Rect().anchoredPosition = {};
}

// Adds slots without clearing the holder, so it is meant to run once per view. The holder should
// start empty, because child i is taken as slot i.
void UI_CabinetController::CreateSlots() {
  const engine::Template* prefab = TrophySlotPrefab.Get();
  engine::RectTransform* holder = TrophiesHolder.Get();
  if (!prefab || !holder) return;
  for (int i = 0; i < cabinetData->trophiesSlotCount; ++i) {
    engine::GameObject* made = engine::Instantiate(*prefab, &holder->Object());
    if (UI_TrophySlot* slot = made ? made->GetComponent<UI_TrophySlot>() : nullptr)
      slot->SetVisual(cabinetData->cabinetType);
  }
}

void UI_CabinetController::SetTrophies() {
  engine::RectTransform* holder = TrophiesHolder.Get();
  AchievementsLibrary* library = Library();
  if (!cabinetData || !holder) return;
  const std::vector<std::string>& placed = cabinetData->saveData.achievementGPGSIds;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const AchievementDefinition* definition =
        library ? library->GetAchievementDefinition(placed[i]) : nullptr;
    engine::GameObject* child = holder->Object().GetChild(i);
    engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr;
    // An id the library does not know, or a slot without an image, is skipped; the ids after it
    // still keep their own slots.
    if (!definition || !image) continue;
    // A filled slot gives up the current tag, or a search by tag could still find it instead of
    // the next free slot.
    child->SetTag(UNTAGGED);
    ShowSprite(image, definition->trophyImage);
    image->color = engine::Color::White();
    if (image->sprite) image->SetNativeSize();
  }
  // The count of placed trophies is also the index of the next free slot: with 3 placed, children
  // 0 to 2 are filled and child 3 gets the tag. A full cabinet tags no slot.
  currentTrophyId = static_cast<int>(placed.size());
  if (currentTrophyId < cabinetData->trophiesSlotCount)
    if (engine::GameObject* next = holder->Object().GetChild(currentTrophyId))
      next->SetTag(CURRENT_TROPHY_TAG);
}

void UI_CabinetController::SetProgress() {
  if (!cabinetData) return;
  const int count = cabinetData->TrophiesPlaced();
  const int slots = cabinetData->trophiesSlotCount;
  // Three trophies in twelve slots give 0.25. A cabinet with no slots counts as full, which also
  // avoids dividing by zero.
  const float filled = slots > 0 ? static_cast<float>(count) / static_cast<float>(slots) : 1.0f;
  if (engine::Slider* slider = ProgressSlider.Get()) slider->SetValueWithoutNotify(filled);
  engine::Image* fill = FillImage.Get();
  if (filled < 1.0f) {
    if (engine::Text* text = ProgressText.Get()) text->text = Counter(count, slots);
    if (fill) fill->sprite = nullptr, fill->color = BasicProgressFillColor;
    return;
  }
  // Full but not yet claimed: the progress block gives way to the claim block, and the text and
  // fill are left alone.
  if (!cabinetData->saveData.isCompleted) {
    if (engine::RectTransform* progress = ProgressRT.Get()) progress->Object().SetActive(false);
    if (engine::RectTransform* claim = ClaimRT.Get()) claim->Object().SetActive(true);
    return;
  }
  if (engine::Text* text = ProgressText.Get()) {
    text->text = Translated(CLAIMED_TEXT);
    text->color = RewardClaimedTextColor;
  }
  if (fill) fill->sprite = CompleteProgressFill, fill->color = CompleteProgressFillColor;
  ShowRewardIcon();
}

void UI_CabinetController::SetInfoButtonState() {
  engine::Image* image = InfoButtonImage.Get();
  if (!image || !cabinetData) return;
  // The info panel lists placed trophies, so with none there is nothing to show and the button is
  // off.
  const bool any = cabinetData->TrophiesPlaced() > 0;
  if (auto* button = image->Object().GetComponent<engine::Button>()) button->interactable = any;
  image->sprite = any ? enabledInfoButton : disabledInfoButton;
}

void UI_CabinetController::OnInfoPressed() {
  const engine::Template* prefab = cabinetInfoPanelPrefab.Get();
  if (!prefab || !cabinetData) return;
  engine::GameObject* made = engine::Instantiate(*prefab);
  if (auto* panel = made ? made->GetComponent<UI_CabinetInfoPanelController>() : nullptr)
    panel->InitializePanel(*cabinetData);
}

void UI_CabinetController::OnClaimPressed() {
  PlayButtonSound();
  // A full cabinet pays its skin once: a second press finds it claimed.
  if (!cabinetData || !cabinetData->IsFull() || cabinetData->saveData.isCompleted) return;
  CabinetData& cabinet = *cabinetData;
  const engine::Template* prefab = cabinetRewardPanelPrefab.Get();
  // A missing panel prefab skips only the display; the claim below still goes through.
  if (prefab) {
    engine::GameObject* made = engine::Instantiate(*prefab);
    if (auto* panel = made ? made->GetComponent<UI_CabinetRewardPanelController>() : nullptr)
      panel->InitializePanel(cabinet);
  }
  CabinetReward::Claim(cabinet);
}
