/*
 * Fills a popup with the cabinet's translated name and one preview row for each placed trophy that
 * the library knows. InitializePanel does all of this once from the save data, and the first frame
 * registers the panel for the back action.
 */
#include "ui/achievements/UI_CabinetInfoPanelController.h"

#include "core/boot/BackManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/achievements/UI_AchievementElementController.h"

void UI_CabinetInfoPanelController::OnFirstFrame() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void UI_CabinetInfoPanelController::InitializePanel(const CabinetData& cabinet) {
  if (engine::Text* name = cabinetName.Get()) {
    const LanguageController* language = LanguageController::Instance();
    // Without a language controller the name becomes empty and does not keep the prefab's text.
    name->text = language ? language->GetStringWithNewLinesAndSpaces(cabinet.cabinetName) : std::string();
  }
  const engine::Template* prefab = achievementPreviewPrefab.Get();
  engine::RectTransform* list = listOfAchievementsTransform.Get();
  AchievementsLibrary* library = achievementsui::Library();
  if (!prefab || !list || !library) return;
  for (const std::string& id : cabinet.saveData.achievementGPGSIds) {
    const AchievementDefinition* definition = library->GetAchievementDefinition(id);
    // An id missing from the library gets no row, so there can be fewer rows than trophies.
    if (!definition) continue;
    engine::GameObject* made = engine::Instantiate(*prefab, &list->Object());
    if (auto* row = made ? made->GetComponent<UI_AchievementElementController>() : nullptr) {
      // The row needs its definition before SetVisuals can draw it.
      row->Initialize(*definition);
      row->SetVisuals();
    }
  }
}

void UI_CabinetInfoPanelController::OnCloseButtonPressed() {
  GetScene().Destroy(&Object());
}

void UI_CabinetInfoPanelController::OnBackAction() {
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  GetScene().Destroy(&Object());
}
