/*
 * Declares the panel that ties together three things: the shared cabinet progress, the library of
 * definitions and the rows on screen. Public handles and prefabs are set from outside; the private
 * flags order the opening and the refill. The panel is also a back action, registered on its first
 * frame and unregistered when it closes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/IBackAction.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/ListOfCabinets.h"

class AchievementsLibrary;
class UI_CabinetController;

// The achievements panel: the current cabinet with the achievements' rows below it (made a batch at a
// time as the list scrolls), or the completed cabinets on the second tab.
class UI_AchievementPanelController : public engine::Component, public IBackAction {
 public:
  // Definitions handled per batch, so a long list is not built all at once.
  static constexpr int batchSize = 6;
  // The first slot count that uses the big cabinet.
  static constexpr int SMALL_CABINET_SLOTS = 5;
  // The header's y while hidden; it rests at 0.
  static constexpr float HEADER_HIDDEN_Y = 250.0f;
  // Scroll positions at or below this count as the end of the list, which leaves room for not
  // landing exactly on 0.
  static constexpr float LIST_END = 0.01f;

  ::ListOfCabinets* ListOfCabinets = nullptr;         // the run's list
  AchievementsLibrary* ListOfAchievements = nullptr;  // the manager's library
  engine::Ref<engine::VerticalLayoutGroup> AchievementsLayoutGroup;
  engine::Ref<engine::ScrollRect> scroll;
  // Used as it stands if no canvas scaler is found above the panel.
  float ScreenWidth = 1080.0f;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::Ref<engine::RectTransform> TopPanel;
  engine::AssetRef<engine::Template> SmallCabinetPrefab, BigCabinetPrefab;
  engine::AssetRef<engine::Template> UnlockedElementPrefab, LockedElementPrefab, InProgressElementPrefab;
  engine::AssetRef<engine::Template> EveryAchievementUnlockedPrefab;
  engine::Ref<engine::Image> TabItem_0, TabItem_1;
  engine::Ref<engine::Text> TabItemText_0, TabItemText_1;
  engine::Ref<engine::Text> AchievementProgress;
  std::shared_ptr<engine::UiSprite> activeSprite, inactiveSprite;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White();
  int currentTabIndex = 0;
  // A plain pointer the panel does not own; null when there is no current cabinet, so each use
  // checks it.
  CabinetData* currentCabinet = nullptr;
  // Empty while the second tab is open.
  engine::Ref<UI_CabinetController> currentCabinetUI;
  std::vector<AchievementDefinition> achievementDefinitions;
  // The next entry of achievementDefinitions to spawn.
  int currentSpawnedDefinitionIndex = 0;
  // Holds a value from the claim until its trophy is placed.
  std::optional<AchievementDefinition> achievementToClaim;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void Initialize();
  void OnTabPressed(int tabIndex);
  void ScrollViewMoved(engine::Vec2 position);
  void OnBackAction() override;
  void ClaimAchievementReward(AchievementDefinition& definition);
  void FinishCurrentCabinet();
  // The row's claim animation runs for `animationTime`; the panel then re-enables claims and tells the hub.
  void RegisterCurrentlyClaimingReward(const AchievementDefinition& definition, float animationTime);
  // Acts on every row found in the scene, not only on those this panel made.
  void ToggleRewardClaims(bool enable, bool grayOut);
  void SpawnNextBatch();

 private:
  void PopulateLayoutWithElements();
  void OrderDefinitions();
  void ShowCurrentCabinet();
  UI_CabinetController* InstantiateCabinet(CabinetData& cabinet);
  void ShowEverythingUnlocked();
  void InstantiateElement(const AchievementDefinition& definition);
  void ClearLayout();
  void StyleTabs(int active);
  void Animate(bool opening);
  void StartOpeningWhenPlaced();
  engine::Routine FinishClaim(AchievementDefinition definition, float seconds);
  engine::GameObject* Layout() const;

  // The frame of the last refill; -1 until there has been one.
  std::int64_t filledFrame_ = -1;
  // Set by Initialize and cleared when the opening starts.
  bool openingDue_ = false;
  bool placed_ = false;  // the starting values of the opening are set
};
