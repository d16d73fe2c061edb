/*
 * Declares a popup that reads its cabinet only during InitializePanel and keeps no pointer to it.
 */
#pragma once

#include "core/boot/IBackAction.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/achievements/ListOfCabinets.h"

// The achievements whose trophies stand in a cabinet, one preview row each.
class UI_CabinetInfoPanelController : public engine::Component, public IBackAction {
 public:
  // Its root object must carry UI_AchievementElementController, or the row is created but stays
  // unfilled.
  engine::AssetRef<engine::Template> achievementPreviewPrefab;
  engine::Ref<engine::Text> cabinetName;
  engine::Ref<engine::RectTransform> scrollListTransform;
  // Parent of the rows; without it only the name is set.
  engine::Ref<engine::RectTransform> listOfAchievementsTransform;

  void OnFirstFrame() override;
  void InitializePanel(const CabinetData& cabinet);
  void OnCloseButtonPressed();
  void OnBackAction() override;
};
