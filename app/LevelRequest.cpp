/*
 * Turns a MODE:WORLD:LEVEL text into the mode and absolute level id the game starts from.
 * FindRequestedLevel reads the mode catalogues from the resources, parses the text and searches
 * them; when that fails, the same catalogues supply the list of valid choices for the error. No
 * result is kept between calls, so main's early check and Game::Start each do the whole lookup.
 */
#include "app/LevelRequest.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/levels/GameModeDataManager.h"
#include "core/levels/InfinityGameModeData.h"
#include "engine/data/Resources.h"
#include "engine/platform/LaunchOptions.h"

namespace {

using Catalogues = std::vector<std::unique_ptr<BaseGameModeData>>;

// Read here rather than through the holder: the request is checked before any scene exists.
Catalogues ReadCatalogues() {
  Catalogues catalogues;
  for (GameMode mode : ALL_GAME_MODES) {
    const auto text = engine::Resources::LoadText(std::string(GameModeDataManager::RESOURCES_PATH) + "/" +
                                                  GameModeName(mode));
    // A mode whose catalogue is missing or does not parse is skipped, so the other modes can still
    // be requested.
    if (!text) continue;
    if (auto catalogue = GameModeDataManager::ParseCatalogue(*text))
      catalogues.push_back(std::move(catalogue));
  }
  return catalogues;
}

std::optional<WorldData> FindWorld(const BaseGameModeData& catalogue, int world) {
  // An endless catalogue makes up any world it is asked for, also past its last.
  if (const auto* endless = dynamic_cast<const InfinityGameModeData*>(&catalogue))
    if (world > endless->MAX_WORLD_ID) return std::nullopt;
  return catalogue.GetWorld(world);
}

// The level number in the text counts within its world, while the result carries the
// absoluteLevelId that starting a level takes. A mode that matches but lacks the world or level
// ends in nothing, like an unknown mode.
std::optional<LevelRequest> Find(const Catalogues& catalogues,
                                 const engine::LaunchOptions::LevelChoice& choice) {
  for (const auto& catalogue : catalogues) {
    if (GameModeName(catalogue->GameMode()) != choice.mode) continue;
    const auto world = FindWorld(*catalogue, choice.world);
    const auto level = world ? world->GetLevel(choice.level) : std::nullopt;
    if (level) return LevelRequest{catalogue->GameMode(), level->absoluteLevelId};
  }
  return std::nullopt;
}

// "worlds 1-2 with 3 levels each, world 3 with 4 levels": neighbouring worlds of one size share a part.
std::string DescribeWorlds(const BaseGameModeData& catalogue) {
  if (const auto* endless = dynamic_cast<const InfinityGameModeData*>(&catalogue))
    return "worlds 1-" + std::to_string(endless->MAX_WORLD_ID) + " with " +
           std::to_string(InfinityGameModeData::LEVELS_IN_WORLD) + " levels each";
  std::vector<WorldData> worlds = catalogue.GetWorlds();
  if (worlds.empty()) return "no worlds";
  // The grouping below compares only neighbours, so the worlds must be in id order first.
  std::sort(worlds.begin(), worlds.end(),
            [](const WorldData& a, const WorldData& b) { return a.worldId < b.worldId; });
  std::string text;
  // With worlds 1, 2 and 3 of 3, 3 and 4 levels, `last` moves from 0 to 1 and stops at the
  // differing size; the next part starts at index 2. A gap in the ids, such as 1, 2, 4, also ends
  // a part.
  for (size_t first = 0; first < worlds.size();) {
    size_t last = first;
    while (last + 1 < worlds.size() && worlds[last + 1].worldId == worlds[last].worldId + 1 &&
           worlds[last + 1].LevelsAmount() == worlds[first].LevelsAmount())
      ++last;
    if (!text.empty()) text += ", ";
    const int count = worlds[first].LevelsAmount();
    const std::string levels = std::to_string(count) + (count == 1 ? " level" : " levels");
    text += last == first ? "world " + std::to_string(worlds[first].worldId) + " with " + levels
                          : "worlds " + std::to_string(worlds[first].worldId) + "-" +
                                std::to_string(worlds[last].worldId) + " with " + levels + " each";
    first = last + 1;
  }
  return text;
}

std::string NoSuchLevel(std::string_view text, const Catalogues& catalogues) {
  std::string error = "--play \"" + std::string(text) + "\" names no level: give MODE:WORLD:LEVEL, one of";
  for (const auto& catalogue : catalogues)
    error += "\n  " + GameModeName(catalogue->GameMode()) + ": " + DescribeWorlds(*catalogue);
  // Finishes the sentence that breaks off at "one of" when there is no list to follow.
  if (catalogues.empty()) error += " nothing: no mode catalogues were found";
  return error;
}

}  // namespace

std::optional<LevelRequest> FindRequestedLevel(std::string_view text, std::string& error) {
  // Read before the text is parsed, because the error lists the choices even for a malformed text.
  const Catalogues catalogues = ReadCatalogues();
  const auto choice = engine::LaunchOptions::ParseLevelChoice(text);
  const auto request = choice ? Find(catalogues, *choice) : std::nullopt;
  // Malformed texts and unknown levels both end here; on success `error` is left untouched.
  if (!request) error = NoSuchLevel(text, catalogues);
  return request;
}
