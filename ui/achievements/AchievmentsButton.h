#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementsManager.h"

// The menu's achievements button: unlocked over total once the achievements are loaded, a turning
// spinner until then; a press opens the achievements panel.
class AchievmentsButton : public engine::Component {
 public:
  static constexpr float SPINNER_DEGREES_PER_SECOND = 10.0f;

  engine::AssetRef<engine::Template> achievementPanelPrefab;
  engine::Ref<engine::Text> AchievmentsCountText;
  engine::Ref<engine::Image> spinner;
  bool rotateSpinner = false;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void OnButtonPressed();
  void RefreshButton(AchievementSaveData& record, AchievementDefinition& definition);
  void RefreshButtonOnAchievementsLoaded();
  void ShowSpinnerAndHideNumbers();
  void HideSpinnerAndShowNumbers();

 private:
  void RefreshCounter();
  engine::Routine RotateSpinner();
  Observable::Callback<AchievementSaveData&, AchievementDefinition&> UnlockListener();
  Observable::Callback<> LoadedListener();
};
