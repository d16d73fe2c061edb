/*
 * Three components work together here: the panel creates shelves, a shelf hands out buttons it
 * already contains, and a button sends its achievement's id back to the panel. Links between them
 * are handles that have to be tested before use, and achievement records stay in the manager's
 * hands.
 */
#pragma once

#include <vector>

#include "core/boot/IBackAction.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsManager.h"
#include "ui/panels/SmallPanelBehavior.h"

// Declared early because TrophyButton holds a handle to the panel, which is defined last.
class TrophiesPanelController;
namespace Skins {
class SkinData;
}

// One trophy on a shelf; a press describes its achievement.
class TrophyButton : public engine::Component {
 public:
  // Set by the panel after the shelf has filled the button, so it is empty during Initialize.
  engine::Ref<TrophiesPanelController> controller;
  engine::Ref<engine::Text> percentText;
  engine::Ref<engine::Image> buttonImage;
  // A copy, whose id is what a press passes on.
  AchievementDefinition assignedAchievement;
  const AchievementSaveData* assignedData = nullptr;  // the manager's record, or nothing

  void OnCreate() override;
  void Initialize(const AchievementDefinition& definition, const AchievementSaveData* record);
  void ShowDescription();
};

// A shelf of trophy buttons, shown one by one as they are filled.
class TrophiesShelf : public engine::Component {
 public:
  std::vector<engine::Ref<TrophyButton>> buttons;
  // Only ever grows: a filled button is not returned to the shelf for reuse.
  int nextButtonIndex = 0;

  void OnCreate() override;
  TrophyButton* CreateButton(const AchievementDefinition& definition, const AchievementSaveData* record);
};

// The achievements as trophies on shelves, a plate per category, unrolled upward when opened.
class TrophiesPanelController : public engine::Component, public IBackAction {
 public:
  // The shelf prefab should contain at least this many buttons, because the panel starts a new
  // shelf by this count and not by the shelf's own size.
  static constexpr int SHELF_SIZE = 4;
  // Seconds for the tween; closing takes less than half as long.
  static constexpr float OPEN_TIME = 1.0f;
  static constexpr float CLOSE_TIME = 0.4f;

  engine::Ref<engine::Text> achievementsProgressText;
  engine::AssetRef<engine::Template> shelfPrefab;
  engine::Ref<engine::RectTransform> shelfsHolder;
  engine::AssetRef<engine::Template> categoryPlate;
  engine::Ref<SmallPanelBehavior> descriptionPanel;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> descriptionAchievemrntImage;
  engine::Ref<SmallPanelBehavior> getSkinPanelObject;
  engine::Ref<engine::RectTransform> maskTransform;
  engine::Ref<engine::RectTransform> headerTransform;
  // Where the mask's top edge rests when open. It is measured from the template's layout in
  // OnCreate and lowered below a notch.
  float maskTargetPosition = 0.0f;
  // The top edge's position when closed, as an offset from its anchor.
  float maskStartPosition = -2000.0f;
  // The header's designed height, added to the mask's moving top edge on each tween step so that
  // both travel together.
  float headerTransformOffsetToMask = 0.0f;
  Skins::SkinData* previousUnlockedSkin = nullptr;
  engine::Ref<AchievementsManager> achievementsManager;

  void OnCreate() override;

  void UpdateProgressText();
  void CreateShelfs();
  void PanelTween(float value);
  void AppearPanel();
  void DisappearPanel();
  void ClosePanel();
  void OnDisappearAnimationEnd();
  void ShowAchivementDesctiption(const std::string& id);
  void CloseAchievementDescription();
  void OpenGetSkinPanel();
  void CloseSkinPanel();
  void SetSkin();
  void UpdateSkinProgress() {}
  void OnBackAction() override;

 private:
  // Returns null if the prefab or the holder is missing, or if the prefab has no TrophiesShelf on
  // its root object.
  TrophiesShelf* NewShelf();
};
