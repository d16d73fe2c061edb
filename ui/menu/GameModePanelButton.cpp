/*
 * Decides whether a mode is open by comparing the player's stars with the mode's price, and
 * dresses its menu entry to match. OnCreate does this once, so stars won later show only on a
 * newly made entry. An open entry goes on to ShowOpen for its totals, and a click hands the mode
 * and two templates to ModeLevelStarter.
 */
#include "ui/menu/GameModePanelButton.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/IGameModeData.h"
#include "core/save/Globals.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menu/ModeLevelStarter.h"

void GameModePanelButton::OnCreate() {
  button = GetComponent<engine::Button>();
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  const IGameModeData* catalogue = catalogues ? catalogues->GetGameModeData(gameMode) : nullptr;
  const GameProgress* progress = GameProgress::Instance();
  // Without a catalogue or progress the entry keeps the look its template gave it.
  if (!catalogue || !progress) return;
  const int required = catalogue->UnlockStars();
  const int acquired = progress->AcquiredStarsCount();
  const Globals* globals = Globals::Instance();
  const bool open = acquired >= required || (globals && globals->UnlockAll);

  if (engine::Button* own = button.Get()) {
    own->interactable = open;
    own->RefreshLook();
  }
  if (engine::GameObject* needed = starsToUnlockPanel.Get()) needed->SetActive(!open);
  if (engine::Text* all = allStarsText.Get()) all->Object().SetActive(open);
  if (open) {
    ShowOpen();
  } else if (engine::Text* needed = starsToUnlockText.Get()) {
    // With 30 stars required and 22 acquired this shows "8". It is above zero here, since a closed
    // entry has acquired < required.
    needed->text = std::to_string(required - acquired);
  }
  // The panels and texts above change what the entry holds, so its layout is rebuilt after them.
  if (engine::RectTransform* panel = mainPanel.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
}

void GameModePanelButton::ShowOpen() {
  // Used without null checks because OnCreate, the only caller, returns early when the catalogue
  // or the progress is absent.
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  const IGameModeData* catalogue = catalogues->GetGameModeData(gameMode);
  GameModeProgress* modeProgress = GameProgress::Instance()->GetProgress(gameMode);
  if (!modeProgress) return;
  const int worlds = static_cast<int>(catalogue->GetWorlds().size());
  const int done = modeProgress->GetStarsInMode();
  // Unlock is called only for a mode that isn't unlocked yet, so showing the entry again doesn't
  // repeat it.
  if (!modeProgress->IsUnlocked()) modeProgress->Unlock();
  if (engine::Text* all = allStarsText.Get()) all->text = std::to_string(done) + "/" + std::to_string(worlds);
}

void GameModePanelButton::ButtonClicked() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  ModeLevelStarter::Start(gameMode, pickerPrefab.Load(), newLevelsSoonPrefab.Load());
}
