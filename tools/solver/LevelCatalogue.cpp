/*
 * Turns the mode catalogues, one JSON file per mode, into a flat list of levels and looks levels
 * up in it by their play name. Nothing is cached: each lookup reads the whole folder again.
 */
#include "LevelCatalogue.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace solver {

std::vector<LevelEntry> CatalogueLevels(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the list the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<LevelEntry> levels;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    // With exceptions off, a malformed file parses to a discarded value, which is no object and is
    // skipped below.
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object() || !data.contains("worldsData")) continue;
    for (const auto& world : data["worldsData"]) {
      const auto& list = world.value("levels", nlohmann::json::array());
      for (std::size_t i = 0; i < list.size(); ++i) {
        LevelEntry e;
        e.mode = file.stem().string();
        e.world = list[i].value("worldId", 0);
        e.level = list[i].value("levelId", 0);
        e.absolute = list[i].value("absoluteLevelId", 0);
        // A goldBulletCount of 2 gives 5 bullets; a missing one gives 3.
        e.bullets = list[i].value("goldBulletCount", 0) + 3;
        e.firstOfWorld = i == 0;
        e.lastOfWorld = i + 1 == list.size();
        levels.push_back(e);
      }
    }
  }
  return levels;
}

std::optional<LevelEntry> FindLevel(const fs::path& folder, const std::string& play) {
  for (const LevelEntry& e : CatalogueLevels(folder))
    if (e.Play() == play) return e;
  return std::nullopt;
}

fs::path CatalogueFolder() {
  return fs::path(TS_DATA_DIR) / "Resources" / "GameModes";
}

}  // namespace solver
