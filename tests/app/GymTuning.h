#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"

// The shipped data folder with other gym tuning values: a folder of links to the shipped files in which
// only Resources/Gym/GymSettings.json is a copy, patched. The game reads it as its data folder while the
// object lives.
class GymTuning {
 public:
  explicit GymTuning(const nlohmann::json& instancePatch)
      : root(std::filesystem::temp_directory_path() /
             ("gym-tuning-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
        previous(engine::Resources::DataRoot()) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::absolute(previous);
    fs::remove_all(root);
    LinkAllBut(shipped, root, "Resources");
    LinkAllBut(shipped / "Resources", root / "Resources", "Gym");
    LinkAllBut(shipped / "Resources" / "Gym", root / "Resources" / "Gym", "GymSettings.json");
    nlohmann::json settings;
    std::ifstream(shipped / "Resources" / "Gym" / "GymSettings.json") >> settings;
    settings["instance"].merge_patch(instancePatch);
    std::ofstream(root / "Resources" / "Gym" / "GymSettings.json") << settings.dump(1);
    engine::Resources::SetDataRoot(root);
  }
  ~GymTuning() {
    engine::Resources::SetDataRoot(previous);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  GymTuning(const GymTuning&) = delete;
  GymTuning& operator=(const GymTuning&) = delete;

 private:
  static void LinkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                         const std::string& except) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
      if (entry.path().filename() != except)
        std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
  }

  std::filesystem::path root;
  std::filesystem::path previous;
};
