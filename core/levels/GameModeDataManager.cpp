#include "core/levels/GameModeDataManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/levels/GameModeData.h"
#include "core/levels/InfinityGameModeData.h"
#include "engine/data/Resources.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace {

template <class Catalogue>
void ReadCommonFields(const engine::OrderedJson& j, Catalogue& catalogue) {
  engine::ReadField(j, "levelsPath", catalogue.levelsPath);
  engine::ReadField(j, "gameMode", catalogue.gameMode);
  engine::ReadField(j, "unlockStars", catalogue.unlockStars);
  engine::ReadField(j, "worldsData", catalogue.worldsData);
}

}  // namespace

std::unique_ptr<BaseGameModeData> GameModeDataManager::ParseCatalogue(std::string_view text) {
  const auto json = engine::ParseJson(text);
  if (!json || !json->is_object()) return nullptr;
  std::string type;
  engine::ReadField(*json, "type", type);
  if (type == "InfinityGameModeData") {
    auto endless = std::make_unique<InfinityGameModeData>();
    ReadCommonFields(*json, *endless);
    engine::ReadField(*json, "repeatableLevels", endless->repeatableLevels);
    engine::ReadField(*json, "generateWorlds", endless->generateWorlds);
    engine::ReadField(*json, "copyLevelsNames", endless->copyLevelsNames);
    engine::ReadField(*json, "MAX_WORLD_ID", endless->MAX_WORLD_ID);
    return endless;
  }
  auto authored = std::make_unique<GameModeData>();
  ReadCommonFields(*json, *authored);
  return authored;
}

void GameModeDataManager::LoadGameModes() {
  gameModesData.clear();
  for (GameMode mode : ALL_GAME_MODES) {
    const std::string path = std::string(RESOURCES_PATH) + "/" + GameModeName(mode);
    const auto text = engine::Resources::LoadText(path);
    if (!text) continue;
    if (auto catalogue = ParseCatalogue(*text))
      gameModesData.push_back(std::move(catalogue));
    else
      engine::Log::Error("The mode catalogue " + path + " is not a JSON object");
  }
}

const IGameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
  for (const auto& catalogue : gameModesData)
    if (catalogue->GameMode() == mode) return catalogue.get();
  return nullptr;
}

std::vector<const IGameModeData*> GameModeDataManager::GetOrderedModesList() const {
  std::vector<const IGameModeData*> ordered;
  for (const auto& catalogue : gameModesData) ordered.push_back(catalogue.get());
  std::stable_sort(ordered.begin(), ordered.end(), [](const IGameModeData* a, const IGameModeData* b) {
    return a->UnlockStars() < b->UnlockStars();
  });
  return ordered;
}

int GameModeDataManager::TotalStarsCount() const {
  // A 32-bit sum, as the stored counts are: an endless mode makes it wrap.
  std::uint32_t total = 0;
  for (const auto& catalogue : gameModesData)
    total += static_cast<std::uint32_t>(catalogue->TotalStarsCountInMode());
  return static_cast<std::int32_t>(total);
}
