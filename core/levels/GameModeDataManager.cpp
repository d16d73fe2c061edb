/*
 * Loads one catalogue for each mode from resources and answers questions across all of them. Each
 * text is parsed twice: first for its "type" alone, then in full into the class which that type
 * selects. The manager owns the catalogues and hands out plain pointers, which last only until the
 * next LoadGameModes.
 */
#include "core/levels/GameModeDataManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/levels/GameModeData.h"
#include "core/levels/InfinityGameModeData.h"
#include "engine/data/Resources.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"

namespace {

// The first key of a catalogue file: which kind of catalogue the rest describes.
struct CatalogueKind {
  std::string type;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("type", self.type);
  }
};

template <class Catalogue>
std::unique_ptr<BaseGameModeData> Read(std::string_view text) {
  auto catalogue = std::make_unique<Catalogue>();
  const auto unreadable = engine::FromJsonText(text, *catalogue);
  // An empty result means no catalogue at all, while a list of names means single fields failed
  // and keep their initial values.
  if (!unreadable) return nullptr;
  if (!unreadable->empty())
    engine::Log::Warning("The mode catalogue has fields that cannot be read, kept as new: " +
                         engine::JoinFieldNames(*unreadable));
  return catalogue;
}

}  // namespace

std::unique_ptr<BaseGameModeData> GameModeDataManager::ParseCatalogue(std::string_view text) {
  CatalogueKind kind;
  if (!engine::FromJsonText(text, kind)) return nullptr;
  if (kind.type == InfinityGameModeData::TYPE) return Read<InfinityGameModeData>(text);
  return Read<GameModeData>(text);
}

void GameModeDataManager::LoadGameModes() {
  // Destroys the earlier catalogues, so pointers from GetGameModeData or GetOrderedModesList must
  // not be kept across a reload.
  gameModesData.clear();
  for (GameMode mode : ALL_GAME_MODES) {
    const std::string path = std::string(RESOURCES_PATH) + "/" + GameModeName(mode);
    const auto text = engine::Resources::LoadText(path);
    // A mode without a resource is skipped silently, and its lookup later gives nullptr.
    if (!text) continue;
    if (auto catalogue = ParseCatalogue(*text))
      gameModesData.push_back(std::move(catalogue));
    else
      engine::Log::Error("The mode catalogue " + path + " is not a JSON object");
  }
}

const IGameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
  // Matches the gameMode read from the file's content, not the name of the file it came from.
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
  // Adding unsigned keeps the wrap well defined: 2147483647 + 30 becomes -2147483619 after the
  // cast back.
  for (const auto& catalogue : gameModesData)
    total += static_cast<std::uint32_t>(catalogue->TotalStarsCountInMode());
  return static_cast<std::int32_t>(total);
}
