/*
 * Runs the achievements panel: it opens and closes with tweens, fills the list in batches and
 * moves claimed trophies into the current cabinet. Filling shows the cabinet first, then sorts the
 * definitions, then spawns rows, and scrolling to the end spawns more. A claim comes in from a
 * row, waits out the row's animation in FinishClaim and returns through the
 * OnAchievementRewardClaimed event to ClaimAchievementReward. When a cabinet is completed,
 * FinishCurrentCabinet brings in the next one or the closing message. OnCreate must have run
 * before the list is filled, since it sets the cabinet list and the library.
 */
#include "ui/achievements/UI_AchievementPanelController.h"

#include <algorithm>

#include "core/GameActions.h"
#include "core/boot/BackManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiScreen.h"
#include "meta/achievements/AchievementProgress.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/achievements/UI_AchievementElementController.h"
#include "ui/achievements/UI_CabinetController.h"

using namespace achievementsui;

namespace {

using Panel = UI_AchievementPanelController;

// Adding and removing each build a new callback from the same panel and method, so removal relies
// on those two matching and not on a kept handle.
Observable::Callback<> OnCabinetCompleted(Panel* panel) {
  return Observable::Callback<>::Of(panel, &Panel::FinishCurrentCabinet);
}
Observable::Callback<AchievementDefinition&> OnRewardClaimed(Panel* panel) {
  return Observable::Callback<AchievementDefinition&>::Of(panel, &Panel::ClaimAchievementReward);
}

}  // namespace

void UI_AchievementPanelController::OnCreate() {
  // The leading :: is needed because the member of the same name hides the type inside this class.
  ListOfCabinets = &::ListOfCabinets::Shared();
  ListOfAchievements = Library();
  // The saved progress has to be loaded before the current cabinet is asked for, as that choice
  // depends on which cabinets are completed.
  ListOfCabinets->LoadCabinetsProgress();
  currentCabinet = ListOfCabinets->GetCurrentCabinet();
  if (currentCabinet) engine::Log::Info(currentCabinet->cabinetName);
}

void UI_AchievementPanelController::OnActivate() {
  GameActions::OnCurrentCabinetCompleted.Add(OnCabinetCompleted(this));
  GameActions::OnAchievementRewardClaimed.Add(OnRewardClaimed(this));
}

void UI_AchievementPanelController::OnDeactivate() {
  // A trophy still in flight is placed all the same.
  if (achievementToClaim) {
    // A copy, because ClaimAchievementReward resets achievementToClaim and a reference into it
    // would then be left dangling.
    AchievementDefinition flying = *achievementToClaim;
    ClaimAchievementReward(flying);
  }
  // Removed after the trophy is placed; from here on a late reward event no longer reaches this
  // panel and cannot place the same trophy twice.
  GameActions::OnCurrentCabinetCompleted.Remove(OnCabinetCompleted(this));
  GameActions::OnAchievementRewardClaimed.Remove(OnRewardClaimed(this));
}

void UI_AchievementPanelController::Initialize() {
  PopulateLayoutWithElements();
  const AchievementsManager* manager = AchievementsManager::Instance();
  const int total = ListOfAchievements ? static_cast<int>(ListOfAchievements->achievementsList.size()) : 0;
  if (engine::Text* counter = AchievementProgress.Get())
    counter->text = Counter(manager ? manager->GetUnlockedAchievementsCount() : 0, total);
  // Only a request: if the first frame has not come yet, OnFirstFrame starts the opening instead.
  // Whichever of the two runs second starts it.
  openingDue_ = true;
  StartOpeningWhenPlaced();
}

// The opening moves from the starting values, and those wait for the canvas's first frame (the screen's
// aspect decides the body's starting x).
void UI_AchievementPanelController::StartOpeningWhenPlaced() {
  if (!openingDue_ || !placed_) return;
  // Cleared so that one Initialize gives one opening, even though both callers come through here.
  openingDue_ = false;
  Animate(true);
}

void UI_AchievementPanelController::OnFirstFrame() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  if (const auto* scaler = Object().GetComponentInParent<engine::CanvasScaler>()) {
    const float screenWidth = static_cast<float>(engine::UiScreen::Width());
    const float screenHeight = static_cast<float>(engine::UiScreen::Height());
    // The width in canvas units, used as the body's hidden x. When the canvas matches height
    // alone, it follows the screen's aspect: a reference height of 1920 on a 1000 by 2000 screen
    // gives 1920 / 2000 * 1000 = 960. Otherwise the reference width is taken.
    ScreenWidth = scaler->matchWidthOrHeight != 1.0f
                      ? scaler->referenceResolution.x
                      : scaler->referenceResolution.y / screenHeight * screenWidth;
  }
  if (engine::CanvasGroup* shadow = ShadowPanel.Get()) shadow->alpha = 0.0f;
  if (engine::RectTransform* body = ScalableContent.Get()) body->anchoredPosition.x = ScreenWidth;
  if (engine::RectTransform* header = TopPanel.Get()) header->anchoredPosition.y = HEADER_HIDDEN_Y;
  // Set only after the three starting values, because Animate reads them as the points its tweens
  // start from.
  placed_ = true;
  StartOpeningWhenPlaced();
}

// Every movement starts from where its element is when the animation starts.
void UI_AchievementPanelController::Animate(bool opening) {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // The tween callbacks hold copies of these handles and look the element up on each step, so a
  // step that finds none does nothing.
  const engine::Ref<engine::CanvasGroup> shadow = ShadowPanel;
  const engine::Ref<engine::RectTransform> header = TopPanel;
  const engine::Ref<engine::RectTransform> body = ScalableContent;
  // On closing, the shadow waits 0.1 s and fades for 0.2 s, so it ends at 0.3 s together with the
  // header; the body is out after 0.2 s.
  if (shadow.Get())
    tweens
        .Value(
            &Object(), shadow.Get()->alpha, opening ? 1.0f : 0.0f,
            [shadow](float a) {
              if (auto* group = shadow.Get()) group->alpha = a;
            },
            opening ? 0.6f : 0.2f)
        .SetDelay(opening ? 0.0f : 0.1f)
        .SetEase(engine::EaseType::Linear);
  if (header.Get())
    tweens
        .Value(
            &Object(), header.Get()->anchoredPosition.y, opening ? 0.0f : HEADER_HIDDEN_Y,
            [header](float y) {
              if (auto* rect = header.Get()) rect->anchoredPosition.y = y;
            },
            opening ? 0.5f : 0.3f)
        .SetEase(engine::EaseType::OutCubic);
  if (body.Get())
    tweens
        .Value(
            &Object(), body.Get()->anchoredPosition.x, opening ? 0.0f : ScreenWidth,
            [body](float x) {
              if (auto* rect = body.Get()) rect->anchoredPosition.x = x;
            },
            opening ? 0.6f : 0.2f)
        .SetEase(engine::EaseType::OutQuad);
}

engine::GameObject* UI_AchievementPanelController::Layout() const {
  engine::VerticalLayoutGroup* layout = AchievementsLayoutGroup.Get();
  return layout ? &layout->Object() : nullptr;
}

void UI_AchievementPanelController::PopulateLayoutWithElements() {
  // Noted before anything is spawned, so that ScrollViewMoved can ignore scroll reports from this
  // same frame.
  filledFrame_ = engine::Time::FrameCount();
  // The cabinet is made before the rows so that it is the first thing put into the layout.
  ShowCurrentCabinet();
  OrderDefinitions();
  SpawnNextBatch();
}

void UI_AchievementPanelController::ShowCurrentCabinet() {
  const std::vector<CabinetData>& cabinets = ListOfCabinets->cabinets;
  // An empty cabinet list also counts as all completed, because all_of is true for an empty range.
  const bool allCompleted =
      std::all_of(cabinets.begin(), cabinets.end(), [](const auto& c) { return c.saveData.isCompleted; });
  if (allCompleted) {
    ShowEverythingUnlocked();
    return;
  }
  if (currentCabinet) currentCabinetUI = InstantiateCabinet(*currentCabinet);
}

// Claimable first, then the closest to done, then the untouched.
void UI_AchievementPanelController::OrderDefinitions() {
  achievementDefinitions.clear();
  AchievementsManager* manager = AchievementsManager::Instance();
  if (!manager || !ListOfAchievements) return;
  std::vector<std::string> claimable;
  std::vector<const AchievementSaveData*> started;
  std::vector<std::string> untouched;
  // Sorts each record into one of three groups. Unlocked achievements whose reward is already
  // claimed go into none, so they get no row.
  for (const auto& [id, record] : manager->SaveDataForId) {
    if (!record) continue;
    if (AchievementProgress::IsUnlocked(*record)) {
      if (!record->isRewardClaimed) claimable.push_back(id);
    } else if (record->completionValue > 0.0f) {
      started.push_back(record);
    } else if (record->completionValue == 0.0f) {
      untouched.push_back(id);
    }
  }
  // Compares goal divided by progress, smallest first: 8 of 10 gives 1.25 and comes before 2 of 10
  // with 5. Progress is above 0 for this whole group, so the division holds. Equal ratios keep the
  // order of the save data.
  std::stable_sort(started.begin(), started.end(), [](const auto* a, const auto* b) {
    return a->valueNeededToUnlock / a->completionValue < b->valueNeededToUnlock / b->completionValue;
  });
  std::vector<std::string> ordered = claimable;
  for (const AchievementSaveData* record : started) ordered.push_back(record->GPGSId);
  ordered.insert(ordered.end(), untouched.begin(), untouched.end());
  // Ids that the library does not know are dropped here, so the list holds only definitions that
  // can be drawn.
  for (const std::string& id : ordered)
    if (const AchievementDefinition* definition = ListOfAchievements->GetAchievementDefinition(id))
      achievementDefinitions.push_back(*definition);
}

// Goes on from where the last batch stopped: 14 definitions come as 6, 6 and 2. The index counts
// definitions handled, including those for which InstantiateElement made no row.
void UI_AchievementPanelController::SpawnNextBatch() {
  int made = 0;
  while (made < batchSize &&
         currentSpawnedDefinitionIndex < static_cast<int>(achievementDefinitions.size())) {
    InstantiateElement(achievementDefinitions[currentSpawnedDefinitionIndex]);
    ++currentSpawnedDefinitionIndex;
    ++made;
  }
  if (made == batchSize && currentCabinet && currentCabinet->IsFull()) ToggleRewardClaims(false, true);
}

void UI_AchievementPanelController::InstantiateElement(const AchievementDefinition& definition) {
  const AchievementSaveData* record = RecordOf(definition.GPGSId);
  // Checked again at spawn time, because the definitions were sorted earlier and a reward may have
  // been claimed since.
  if (record && record->isRewardClaimed) return;
  const bool unlocked = record && AchievementProgress::IsUnlocked(*record);
  const bool started = record && record->completionValue > 0.0f;
  // Unlocked is tested before started, since an unlocked achievement normally has progress above 0
  // too and would otherwise get the in-progress row.
  const engine::Template* prefab = unlocked  ? UnlockedElementPrefab.Get()
                                   : started ? InProgressElementPrefab.Get()
                                             : LockedElementPrefab.Get();
  engine::GameObject* layout = Layout();
  if (!prefab || !layout) return;
  engine::GameObject* made = engine::Instantiate(*prefab, layout);
  if (auto* row = made ? made->GetComponent<UI_AchievementElementController>() : nullptr) {
    // The definition has to be stored first, as SetVisuals reads it.
    row->Initialize(definition);
    row->SetVisuals();
  }
}

UI_CabinetController* UI_AchievementPanelController::InstantiateCabinet(CabinetData& cabinet) {
  // A cabinet with 4 slots is small, one with 5 is already big.
  const engine::Template* prefab =
      cabinet.trophiesSlotCount < SMALL_CABINET_SLOTS ? SmallCabinetPrefab.Get() : BigCabinetPrefab.Get();
  engine::GameObject* layout = Layout();
  if (!prefab || !layout) return nullptr;
  engine::GameObject* made = engine::Instantiate(*prefab, layout);
  UI_CabinetController* view = made ? made->GetComponent<UI_CabinetController>() : nullptr;
  if (view) view->Initialize(cabinet);
  return view;
}

void UI_AchievementPanelController::ShowEverythingUnlocked() {
  // The view is absent when the panel is filled with all cabinets completed, and present when the
  // last one has just been finished.
  if (UI_CabinetController* view = currentCabinetUI.Get()) GetScene().Destroy(&view->Object());
  currentCabinetUI = nullptr;
  const engine::Template* prefab = EveryAchievementUnlockedPrefab.Get();
  if (engine::GameObject* layout = Layout(); prefab && layout) engine::Instantiate(*prefab, layout);
}

void UI_AchievementPanelController::ScrollViewMoved(engine::Vec2) {
  // Only the first tab grows by scrolling; the completed cabinets on the second are all made at
  // once.
  const engine::ScrollRect* view = scroll.Get();
  // The frame that refills the list reports where the old, shorter list ended: no end reached yet.
  if (currentTabIndex != 0 || !view || engine::Time::FrameCount() == filledFrame_) return;
  // The index check stops the spawning once every definition has been handled, however often the
  // end is reached.
  if (view->VerticalNormalizedPosition() <= LIST_END &&
      currentSpawnedDefinitionIndex < static_cast<int>(achievementDefinitions.size()))
    SpawnNextBatch();
}

void UI_AchievementPanelController::ClearLayout() {
  engine::GameObject* layout = Layout();
  if (!layout) return;
  // Walks a copy of the child list, so the loop holds whether or not Destroy changes the live one.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(layout->Children()))
    GetScene().Destroy(child);
  currentCabinetUI = nullptr;
}

void UI_AchievementPanelController::OnTabPressed(int tabIndex) {
  // Pressing the open tab again does nothing, so the list and its scroll progress are kept.
  if (tabIndex == currentTabIndex) return;
  PlayButtonSound();
  currentTabIndex = tabIndex;
  ClearLayout();
  StyleTabs(tabIndex);
  // These cabinet views are not stored in currentCabinetUI, which ClearLayout has just emptied. A
  // trophy placed while this tab is open is therefore saved without a view to show it.
  if (tabIndex == 1) {
    for (CabinetData& cabinet : ListOfCabinets->cabinets)
      if (cabinet.saveData.isCompleted) InstantiateCabinet(cabinet);
    return;
  }
  // Must go back to 0 before the refill, or the new list would start after the rows spawned last
  // time.
  currentSpawnedDefinitionIndex = 0;
  PopulateLayoutWithElements();
}

void UI_AchievementPanelController::StyleTabs(int active) {
  const auto style = [this](engine::Image* tab, engine::Text* label, bool on) {
    if (tab) {
      tab->sprite = on ? activeSprite : inactiveSprite;
      // The size is taken from the sprite just set, so this comes after the change and is skipped
      // when there is none.
      if (tab->sprite) tab->SetNativeSize();
    }
    if (label) {
      label->maxSize = on ? 60 : 40;
      label->fontSize = label->maxSize;
      label->color = on ? activeColor : inactiveColor;
    }
  };
  style(TabItem_0.Get(), TabItemText_0.Get(), active == 0);
  style(TabItem_1.Get(), TabItemText_1.Get(), active == 1);
}

void UI_AchievementPanelController::OnBackAction() {
  PlayButtonSound();
  Animate(false);
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  GetScene().Destroy(&Object());
}

void UI_AchievementPanelController::RegisterCurrentlyClaimingReward(const AchievementDefinition& definition,
                                                                    float animationTime) {
  // Kept until the trophy is placed, so that OnDeactivate can finish the claim if the panel goes
  // away during the wait.
  achievementToClaim = definition;
  // Blocks claims on all rows while this one is in flight, because achievementToClaim holds a
  // single achievement. The buttons are not grayed, as the block is short.
  ToggleRewardClaims(false, false);
  StartRoutine(FinishClaim(definition, animationTime));
}

// Takes the definition by value: the routine goes on after its caller has returned, and the row
// that owned the original may be gone by then.
engine::Routine UI_AchievementPanelController::FinishClaim(AchievementDefinition definition, float seconds) {
  co_await engine::WaitSeconds(seconds);
  // Has to come before the event. ClaimAchievementReward grays the buttons out when the cabinet
  // gets its last trophy, and enabling afterwards would undo that.
  ToggleRewardClaims(true, false);
  if (GameActions::OnAchievementRewardClaimed.HasListeners())
    GameActions::OnAchievementRewardClaimed.Invoke(definition);
}

void UI_AchievementPanelController::ToggleRewardClaims(bool enable, bool grayOut) {
  for (UI_AchievementElementController* row :
       GetScene().FindObjectsOfType<UI_AchievementElementController>()) {
    if (enable)
      row->EnableClaimButton();
    else
      row->DisableClaimButton(grayOut);
  }
}

void UI_AchievementPanelController::ClaimAchievementReward(AchievementDefinition& definition) {
  if (!currentCabinet) return;
  // Tested before the new id is added, hence the + 1: with 5 slots and 4 trophies placed, this
  // trophy fills the cabinet. Claims then stay blocked until FinishCurrentCabinet brings the next
  // cabinet.
  if (currentCabinet->trophiesSlotCount == currentCabinet->TrophiesPlaced() + 1)
    ToggleRewardClaims(false, true);
  currentCabinet->saveData.achievementGPGSIds.push_back(definition.GPGSId);
  if (UI_CabinetController* view = currentCabinetUI.Get()) view->ClaimNewTrophy(definition);
  ListOfCabinets->SaveCabinetsProgress();
  // Cleared only for the same achievement, and last, so that OnDeactivate does not place this
  // trophy again.
  if (achievementToClaim && achievementToClaim->GPGSId == definition.GPGSId) achievementToClaim.reset();
}

void UI_AchievementPanelController::FinishCurrentCabinet() {
  // This call also marks the cabinet as completed, so the current cabinet has to be asked for
  // again after it.
  if (ListOfCabinets->CompleteCabinetAndCheckIfHasNext()) {
    currentCabinet = ListOfCabinets->GetCurrentCabinet();
    if (UI_CabinetController* view = currentCabinetUI.Get()) GetScene().Destroy(&view->Object());
    currentCabinetUI = currentCabinet ? InstantiateCabinet(*currentCabinet) : nullptr;
    // The new cabinet joins a layout that already holds rows, so it is moved to the top.
    if (UI_CabinetController* view = currentCabinetUI.Get()) view->Object().SetAsFirstSibling();
    ToggleRewardClaims(true, false);
  } else {
    ShowEverythingUnlocked();
  }
  // Saved on both paths, so the completion is kept after the last cabinet too.
  ListOfCabinets->SaveCabinetsProgress();
}
