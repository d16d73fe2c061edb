/*
 * Fills the trophies panel and drives its opening and closing. On creation the panel reads its
 * resting layout, builds plates and shelves from the sorted library, then tweens a single 0 to 1
 * value that moves the mask's top edge with the header following. A press on a trophy passes its
 * achievement id back to the panel, which fills and opens the description. Closing runs the tween
 * backwards and destroys the panel's object at the end.
 */
#include "ui/achievements/TrophiesPanelController.h"

#include <cmath>

#include "core/boot/BackManager.h"
#include "core/save/UserPreferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "meta/achievements/AchievementProgress.h"
#include "ui/achievements/AchievementPanelNotchAdjustment.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/panels/SmallPanelBehavior.h"
#include "ui/screen/NotchFinder.h"

using namespace achievementsui;

namespace {

// The top edge's offset from its anchor, as a stretched rectangle's designer sees it.
float TopOffset(const engine::RectTransform& rect) {
  // The pivot is the fraction of the height below the anchored position, so the rest lies above
  // it: position 100, height 200 and pivot 0.5 give 200.
  return rect.anchoredPosition.y + rect.sizeDelta.y * (1.0f - rect.pivot.y);
}

// Moves the top edge and keeps the bottom one.
void SetTopOffset(engine::RectTransform& rect, float top) {
  // The bottom has to be taken before the height changes. With position 0, height 200 and pivot
  // 0.5 it is -100; a new top of 50 gives height 150 and position -25, and the bottom is still
  // -100.
  const float bottom = rect.anchoredPosition.y - rect.sizeDelta.y * rect.pivot.y;
  rect.sizeDelta.y = top - bottom;
  rect.anchoredPosition.y = bottom + rect.sizeDelta.y * rect.pivot.y;
}

}  // namespace

void TrophyButton::OnCreate() {
  // Initialize draws into this image, so a sprite appears only if this lookup has run first.
  buttonImage = GetComponent<engine::Image>();
}

void TrophyButton::Initialize(const AchievementDefinition& definition, const AchievementSaveData* record) {
  // The definition is copied, while the record stays a pointer into the manager's data and must
  // not outlive it.
  assignedAchievement = definition;
  assignedData = record;
  const bool unlocked = record && AchievementProgress::IsUnlocked(*record);
  ShowSprite(buttonImage.Get(), unlocked ? definition.unlockedSprite : definition.lockedSprite);
  // Rounded down so that an unfinished achievement cannot read as complete: 99.9 shows as 99%.
  // Without a record it shows 0% and the locked sprite.
  const int percent =
      record ? static_cast<int>(std::floor(AchievementProgress::CompletionPercent(*record))) : 0;
  if (engine::Text* text = percentText.Get()) text->text = std::to_string(percent) + "%";
}

void TrophyButton::ShowDescription() {
  if (TrophiesPanelController* panel = controller.Get())
    panel->ShowAchivementDesctiption(assignedAchievement.GPGSId);
}

void TrophiesShelf::OnCreate() {
  for (TrophyButton* button : Object().GetComponentsInChildren<TrophyButton>(true)) {
    buttons.emplace_back(button);
    // Spare buttons stay hidden; CreateButton shows only those it fills.
    button->Object().SetActive(false);
  }
}

// Hands out the next prepared button rather than making one. It depends on OnCreate having
// gathered them, and returns null once they run out.
TrophyButton* TrophiesShelf::CreateButton(const AchievementDefinition& definition,
                                          const AchievementSaveData* record) {
  if (nextButtonIndex >= static_cast<int>(buttons.size())) return nullptr;
  TrophyButton* button = buttons[nextButtonIndex].Get();
  // Advances before the null test, so a button that has vanished is passed over by the next call.
  ++nextButtonIndex;
  if (!button) return nullptr;
  button->Object().SetActive(true);
  button->Initialize(definition, record);
  return button;
}

void TrophiesPanelController::OnCreate() {
  // Comes first because the progress text and the shelves both read this handle.
  achievementsManager = AchievementsManager::Instance();
  UpdateProgressText();
  CreateShelfs();
  // The layout has to be read before AppearPanel, whose first step moves the mask and header to
  // the starting position. A designed top of -100 stays -100, or becomes -190 below a notch.
  if (engine::RectTransform* mask = maskTransform.Get()) maskTargetPosition = TopOffset(*mask);
  // Below a notch the shelves' top edge, and the header riding on it, come to rest clear of it.
  if (NotchFinder::IsNotch()) maskTargetPosition -= AchievementPanelNotchAdjustment::NOTCH_SHIFT;
  maskStartPosition = -2000.0f;
  if (engine::RectTransform* header = headerTransform.Get())
    headerTransformOffsetToMask = header->anchoredPosition.y;
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  AppearPanel();
}

void TrophiesPanelController::UpdateProgressText() {
  const AchievementsManager* manager = achievementsManager.Get();
  if (engine::Text* text = achievementsProgressText.Get(); text && manager)
    text->text = Counter(manager->GetUnlockedAchievementsCount(), manager->GetTotalAchievementsCount());
}

TrophiesShelf* TrophiesPanelController::NewShelf() {
  const engine::Template* prefab = shelfPrefab.Get();
  engine::RectTransform* holder = shelfsHolder.Get();
  // The new shelf is parented to the holder, so shelves and plates appear there in the order they
  // are made.
  engine::GameObject* made = prefab && holder ? engine::Instantiate(*prefab, &holder->Object()) : nullptr;
  return made ? made->GetComponent<TrophiesShelf>() : nullptr;
}

// A plate opens every run of one category, and a shelf holds four trophies.
void TrophiesPanelController::CreateShelfs() {
  AchievementsManager* manager = achievementsManager.Get();
  engine::RectTransform* holder = shelfsHolder.Get();
  if (!manager || !holder) return;
  std::string previousCategory;
  int onShelf = 0;
  TrophiesShelf* shelf = nullptr;
  for (const AchievementDefinition& definition : manager->achievementsLibrary.GetSortedAchievements()) {
    // A category of six makes one plate and two shelves, of four and two. Only neighbours are
    // compared, so the library's sorting is what keeps a category under one plate.
    if (definition.category != previousCategory) {
      if (const engine::Template* plate = categoryPlate.Get()) {
        engine::GameObject* made = engine::Instantiate(*plate, &holder->Object());
        if (engine::Text* label = made ? made->GetComponentInChildren<engine::Text>(true) : nullptr)
          label->text = Translated(definition.category);
      }
      shelf = NewShelf();
      onShelf = 0;
    } else if (onShelf >= SHELF_SIZE) {
      shelf = NewShelf();
      onShelf = 0;
    }
    previousCategory = definition.category;
    // Covers a first achievement with an empty category, which matches the initial
    // previousCategory and so opens no shelf, and retries after a shelf could not be made. If this
    // fails too, the remaining achievements are skipped.
    if (!shelf) shelf = NewShelf();
    if (!shelf) return;
    const AchievementSaveData* record = manager->GetAchievementSaveData(definition.GPGSId);
    // The button needs this link to report a press; until it is set, ShowDescription does nothing.
    if (TrophyButton* button = shelf->CreateButton(definition, record)) button->controller = this;
    ++onShelf;
  }
}

void TrophiesPanelController::PanelTween(float value) {
  // Linear between the two positions: from -2000 to -100, a value of 0.5 gives -1050. Easing is
  // applied to the value beforehand.
  const float top = maskStartPosition + (maskTargetPosition - maskStartPosition) * value;
  if (engine::RectTransform* mask = maskTransform.Get()) SetTopOffset(*mask, top);
  if (engine::RectTransform* header = headerTransform.Get())
    header->anchoredPosition.y = top + headerTransformOffsetToMask;
}

void TrophiesPanelController::AppearPanel() {
  // Places the panel at its start at once, so it is not seen at rest before the tween's first
  // step.
  PanelTween(0.0f);
  // The callbacks hold a handle instead of a bare pointer and test it on each call, because the
  // panel may be destroyed while a tween is pending.
  const engine::Ref<TrophiesPanelController> self = this;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float v) {
            if (auto* panel = self.Get()) panel->PanelTween(v);
          },
          OPEN_TIME)
      .SetEase(engine::EaseType::InOutQuint);
}

void TrophiesPanelController::DisappearPanel() {
  const engine::Ref<TrophiesPanelController> self = this;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 1.0f, 0.0f,
          [self](float v) {
            if (auto* panel = self.Get()) panel->PanelTween(v);
          },
          CLOSE_TIME)
      .SetEase(engine::EaseType::InCubic)
      .OnComplete([self] {
        // Destruction waits for the tween to complete, otherwise the closing movement would be cut
        // off.
        if (auto* panel = self.Get()) panel->OnDisappearAnimationEnd();
      });
}

void TrophiesPanelController::ClosePanel() {
  PlayButtonSound();
  DisappearPanel();
}

void TrophiesPanelController::OnBackAction() {
  ClosePanel();
}

void TrophiesPanelController::OnDisappearAnimationEnd() {
  GetScene().Destroy(&Object());
}

void TrophiesPanelController::ShowAchivementDesctiption(const std::string& id) {
  AchievementsManager* manager = achievementsManager.Get();
  const AchievementDefinition* definition =
      manager ? manager->achievementsLibrary.GetAchievementDefinition(id) : nullptr;
  // An unknown id leaves before anything is opened or overwritten.
  if (!definition) return;
  const AchievementSaveData* record = manager->GetAchievementSaveData(id);
  if (SmallPanelBehavior* panel = descriptionPanel.Get()) panel->Open();
  if (engine::Text* title = titleText.Get()) {
    const std::string text = Translated(definition->TitleSectionName());
    // A title without a translation falls back to the definition's own name; the description has
    // no such fallback and is left blank.
    title->text = text.empty() ? definition->name : text;
  }
  if (engine::Text* body = descriptionText.Get())
    body->text = Translated(definition->DescriptionSectionName());
  const bool unlocked = record && AchievementProgress::IsUnlocked(*record);
  ShowSprite(descriptionAchievemrntImage.Get(),
             unlocked ? definition->unlockedSprite : definition->lockedSprite);
}

void TrophiesPanelController::CloseAchievementDescription() {
  if (SmallPanelBehavior* panel = descriptionPanel.Get()) panel->Close();
}

void TrophiesPanelController::OpenGetSkinPanel() {
  PlayButtonSound();
  if (SmallPanelBehavior* panel = getSkinPanelObject.Get()) panel->Open();
  // Preferences are saved on opening, so this write does not depend on how the panel is later
  // closed.
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

void TrophiesPanelController::CloseSkinPanel() {
  PlayButtonSound();
  previousUnlockedSkin = nullptr;
  if (SmallPanelBehavior* panel = getSkinPanelObject.Get()) panel->Close();
}

void TrophiesPanelController::SetSkin() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  if (SmallPanelBehavior* panel = getSkinPanelObject.Get()) panel->Close();
}
