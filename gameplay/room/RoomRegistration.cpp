/*
 * Makes the game room's types known to the engine's component registry. One call describes a plain
 * record and two components, tying text names to members so that data can fill them and operations
 * can be called by name.
 */
#include "gameplay/room/RoomRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/room/EndPanelsFactory.h"
#include "gameplay/room/GameController.h"
#include "gameplay/room/TutorialData.h"

void RegisterRoomComponents(engine::ComponentRegistry& r) {
  // A plain record and not a component: it describes the entries used by the controller's
  // tutorials.
  r.Record<TutorialData>("TutorialData")
      .Field("gameMode", &TutorialData::gameMode)
      .Field("worldId", &TutorialData::worldId)
      .Field("levelId", &TutorialData::levelId)
      .Field("tutorialObject", &TutorialData::tutorialObject);
  // The names are strings, so renaming a member in C++ leaves them as they were; change one only
  // together with the data that uses it. The operations are also called directly by the
  // controller's own code.
  r.Register<GameController>("GameController")
      .Field("_gameRoomUI", &GameController::_gameRoomUI)
      .Field("endPanelsFactory", &GameController::endPanelsFactory)
      .Field("skinShopPrefab", &GameController::skinShopPrefab)
      .Field("tutorials", &GameController::tutorials)
      .Field("skinsSetter", &GameController::skinsSetter)
      .Field("levelBackground", &GameController::levelBackground)
      .Field("bulletSpritesList", &GameController::bulletSpritesList)
      .Field("onNoBulletsDelay", &GameController::onNoBulletsDelay)
      .Field("startLevelBossSound", &GameController::startLevelBossSound)
      .Field("startLevelSound", &GameController::startLevelSound)
      .Field("loseSound", &GameController::loseSound)
      .Operation("OnBackAction", &GameController::OnBackAction)
      .Operation("OnRestartLevel", &GameController::OnRestartLevel)
      .Operation("OnNextLevel", &GameController::OnNextLevel)
      .Operation("DisableLevel", &GameController::DisableLevel);
  r.Register<EndPanelsFactory>("EndPanelsFactory")
      .Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo)
      .Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead)
      .Field("winPanelPrefab", &EndPanelsFactory::winPanelPrefab)
      .Field("newLevelsSoonPrefab", &EndPanelsFactory::newLevelsSoonPrefab);
}
