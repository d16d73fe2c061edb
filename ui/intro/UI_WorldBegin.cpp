/*
 * Shows a world's picture, number and name, and announces the world's start through GameActions on
 * the first frame. It registers with the back manager on creation, so its empty OnBackAction takes
 * the key while it is the newest entry.
 */
#include "ui/intro/UI_WorldBegin.h"

#include <string>

#include "core/GameActions.h"
#include "core/boot/BackManager.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/IGameModeData.h"
#include "core/text/LanguageController.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_WorldBegin::OnCreate() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void UI_WorldBegin::OnFirstFrame() {
  GameActions::OnWorldBegin.Invoke();
}

// World names come from the Standard mode whichever mode is played.
void UI_WorldBegin::InitializePanel(int worldId) {
  // World ids start at 1, so world 1 uses worldImages[0]. An id out of range is logged and keeps
  // the old picture, but the texts below are still filled in.
  if (worldId < 1 || worldId > static_cast<int>(worldImages.size())) {
    engine::Log::Error("the world intro has no picture for world " + std::to_string(worldId));
  } else if (engine::Image* image = worldImage.Get()) {
    image->sprite = worldImages[static_cast<std::size_t>(worldId - 1)];
  }
  const LanguageController* language = LanguageController::Instance();
  if (!language) return;
  if (engine::Text* id = worldIdText.Get())
    id->text = language->GetStringWithNewLinesAndSpaces(LEVEL_KEY) + std::to_string(worldId);
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  const IGameModeData* standard = catalogues ? catalogues->GetGameModeData(GameMode::Standard) : nullptr;
  const auto world = standard ? standard->GetWorld(worldId) : std::nullopt;
  // An unknown world leaves the name text as it was.
  if (engine::Text* name = worldNameText.Get(); name && world)
    name->text = language->GetStringWithNewLinesAndSpaces(world->worldName);
}
