/*
 * Ties the names used in data to the members and operations of the bonus types, so that a registry
 * can fill and call them. The library goes in as a plain record, while the controller and the
 * parent of the coins are components.
 */
#include "gameplay/bonus/BonusRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/bonus/BonusGameController.h"
#include "gameplay/bonus/BonusLevelsLibrary.h"
#include "gameplay/bonus/CoinsContainer.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
  registry.Record<BonusLevelsLibrary>("BonusLevelsLibrary")
      .Field("levelIndexToSpawn", &BonusLevelsLibrary::levelIndexToSpawn)
      .Field("bonusLevelsList", &BonusLevelsLibrary::bonusLevelsList);
  // The name bonusLevelsLibrary fills the string bonusLevelsLibraryPath, not the library member of
  // the same name.
  registry.Register<BonusGameController>("BonusGameController")
      .Field("coinsCounter", &BonusGameController::coinsCounter)
      .Field("levelInfoPanelPrefab", &BonusGameController::levelInfoPanelPrefab)
      .Field("bonusLevelsLibrary", &BonusGameController::bonusLevelsLibraryPath)
      .Field("mainCamera", &BonusGameController::mainCamera)
      .Field("winPanelPrefab", &BonusGameController::winPanelPrefab)
      .Operation("RequestEndLevel", &BonusGameController::RequestEndLevel)
      .Operation("OnBackToMenu", &BonusGameController::OnBackToMenu)
      .Operation("OnNextLevel", &BonusGameController::OnNextLevel);
  registry.Register<CoinsContainer>("CoinsContainer").Field("coinsCounter", &CoinsContainer::coinsCounter);
}
