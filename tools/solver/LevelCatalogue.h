#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace solver {

// A level as the mode catalogues name it.
struct LevelEntry {
  std::string mode;
  int world = 0;
  int level = 0;
  int absolute = 0;
  int bullets = 3;
  bool firstOfWorld = false;
  bool lastOfWorld = false;

  std::string Play() const { return mode + ":" + std::to_string(world) + ":" + std::to_string(level); }
  std::string FileStem() const { return mode + "_" + std::to_string(world) + "_" + std::to_string(level); }
};

// Every level of every catalogue in `folder`, catalogues in file-name order.
std::vector<LevelEntry> CatalogueLevels(const std::filesystem::path& folder);
std::optional<LevelEntry> FindLevel(const std::filesystem::path& folder, const std::string& play);
// The shipped catalogues.
std::filesystem::path CatalogueFolder();

}  // namespace solver
