/*
 * Holds one GameModeProgress per playable mode and passes results on to the right one.
 * BuildProgress must run before any lookup, and running it again invalidates the pointers that
 * GetProgress gave out.
 */
#include "core/levels/GameProgress.h"

#include "engine/platform/Log.h"

void GameProgress::BuildProgress() {
  gameModesProgress.clear();
  for (GameMode mode : {GameMode::Standard, GameMode::Gun, GameMode::Grenades})
    gameModesProgress.emplace(mode, GameModeProgress::Build(mode));
}

GameModeProgress* GameProgress::GetProgress(GameMode mode) {
  const auto it = gameModesProgress.find(mode);
  if (it != gameModesProgress.end()) return &it->second;
  engine::Log::Error("GAME MODE PROGRESS NO INITIALIZED: " + GameModeName(mode));
  return nullptr;
}

void GameProgress::SetProgress(GameMode mode, int level, int score) {
  // CompleteLvl also opens the next level and saves.
  if (GameModeProgress* progress = GetProgress(mode)) progress->CompleteLvl(level, score);
}

int GameProgress::AcquiredStarsCount() const {
  int stars = 0;
  // Sums completed worlds, not the stars scored in single levels.
  for (const auto& [mode, progress] : gameModesProgress) stars += progress.GetStarsInMode();
  return stars;
}

void GameProgress::DeleteProgress() {
  for (auto& [mode, progress] : gameModesProgress) progress.DeleteProgress();
}
