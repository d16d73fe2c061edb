/*
 * Sums stars earned and stars available over the listed modes once, at the first frame, and writes
 * them as "done/most".
 */
#include "ui/menu/ModeStarsCounter.h"

#include <string>

#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/IGameModeData.h"
#include "engine/ui/Text.h"

void ModeStarsCounter::OnFirstFrame() {
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  GameProgress* progress = GameProgress::Instance();
  if (!catalogues || !progress) return;
  int done = 0, most = 0;
  for (GameMode mode : gameModesToSearch) {
    // The two sums are guarded separately: a mode without progress still adds to the total, so 0
    // earned of 30 reads "0/30".
    if (const GameModeProgress* modeProgress = progress->GetProgress(mode))
      done += modeProgress->GetStarsInMode();
    if (const IGameModeData* catalogue = catalogues->GetGameModeData(mode))
      most += catalogue->TotalStarsCountInMode();
  }
  if (engine::Text* text = starsText.Get()) text->text = std::to_string(done) + "/" + std::to_string(most);
}
