/*
 * Finds the mode whose star threshold a win has just crossed, makes its panel and unlocks its
 * progress. SpawnPanelIfGameModeUnlocked tries the modes in turn and stops at the first that
 * yields a panel; SpawnPanel alone makes a panel without unlocking anything.
 */
#include "ui/panels/ModeUnlockedFactory.h"

#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/ModeUnlockedPanelController.h"

namespace {

// The order is the priority when one win crosses both thresholds.
constexpr GameMode UNLOCKABLE_MODES[] = {GameMode::Gun, GameMode::Grenades};

bool CrossedThreshold(GameMode mode, int initialStars, int starsGained) {
  const GameModeDataManager* manager = GameModeDataManager::Instance();
  const IGameModeData* catalogue = manager ? manager->GetGameModeData(mode) : nullptr;
  if (!catalogue) return false;
  const int required = catalogue->UnlockStars();
  // True only for the win that reaches the threshold: with 10 required, 8 stars plus 3 qualify,
  // while starting at 10 does not.
  return initialStars < required && required <= initialStars + starsGained;
}

void UnlockProgress(GameMode mode) {
  GameProgress* progress = GameProgress::Instance();
  if (GameModeProgress* modeProgress = progress ? progress->GetProgress(mode) : nullptr)
    modeProgress->Unlock();
}

}  // namespace

const ModeUnlockedFactory::ModeUnlockedPanel* ModeUnlockedFactory::Find(GameMode mode) const {
  for (const ModeUnlockedPanel& entry : panels)
    if (entry.mode == mode) return &entry;
  return nullptr;
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanel(GameMode mode) {
  const ModeUnlockedPanel* entry = Find(mode);
  const engine::Template* prefab = entry ? entry->panelPrefab.Get() : nullptr;
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(GetScene(), *prefab, nullptr, nullptr);
  if (!made) return nullptr;
  auto* panel = made->GetComponent<ModeUnlockedPanelController>();
  if (!panel) engine::Log::Error("\"" + entry->panelPrefab.Path() + "\" has no ModeUnlockedPanelController");
  return panel;
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanelIfGameModeUnlocked(int initialStars,
                                                                               int starsGained) {
  for (GameMode mode : UNLOCKABLE_MODES) {
    if (!CrossedThreshold(mode, initialStars, starsGained)) continue;
    const ModeUnlockedPanel* entry = Find(mode);
    if (!entry || entry->panelPrefab.Empty()) continue;
    ModeUnlockedPanelController* panel = SpawnPanel(mode);
    if (!panel) continue;
    // Leaves gameMode alone, which is the field the panel's go-to-mode button reads.
    panel->SetModeUnlocked(mode);
    // Unlocking waits until the panel exists, and comes before the event so that listeners find
    // the mode already unlocked.
    UnlockProgress(mode);
    if (GameActions::OnGameModeUnlocked.HasListeners()) GameActions::OnGameModeUnlocked.Invoke(mode);
    return panel;
  }
  return nullptr;
}
