/*
 * Decides what pressing play in a mode opens. With UnlockAll on, the level picker comes up and
 * progress is not consulted; otherwise the last unlocked level is looked up in the mode's
 * catalogue and started in the game room scene.
 */
#include "ui/menu/ModeLevelStarter.h"

#include "core/boot/LoadingCanvasController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/levels/IGameModeData.h"
#include "core/save/Globals.h"
#include "engine/data/Template.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/levels/UI_LevelPicker.h"

void ModeLevelStarter::Start(GameMode mode, const engine::Template* picker,
                             const engine::Template* newLevelsSoon) {
  const Globals* globals = Globals::Instance();
  if (globals && globals->UnlockAll) {
    OpenPicker(mode, picker);
    return;
  }
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* modeProgress = progress ? progress->GetProgress(mode) : nullptr;
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  const IGameModeData* catalogue = catalogues ? catalogues->GetGameModeData(mode) : nullptr;
  // GetLevel needs both, so a mode lacking either is logged and the press does nothing more.
  if (!modeProgress || !catalogue) {
    engine::Log::Error("No progress or catalogue for mode " + GameModeName(mode));
    return;
  }
  // An id the catalogue does not hold means there is no level left to play, which is an expected
  // outcome and not an error.
  const auto level = catalogue->GetLevel(modeProgress->LastUnlockedLevel().absoluteLevelId);
  if (!level) {
    if (newLevelsSoon) engine::Instantiate(*newLevelsSoon);
    return;
  }
  // The mode and level are handed over before the scene load is requested, so the game room finds
  // them set.
  GameplayeHelper::InitializeGameData(mode, *level);
  LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

void ModeLevelStarter::OpenPicker(GameMode mode, const engine::Template* picker) {
  if (!picker) return;
  if (engine::GameObject* made = engine::Instantiate(*picker))
    if (auto* panel = made->GetComponent<UI_LevelPicker>()) panel->InitializeLevelPicker(mode);
}
