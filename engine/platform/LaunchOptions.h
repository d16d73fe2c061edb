#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The executable's command line. The player needs none of it; scripted and headless runs do.
struct LaunchOptions {
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  std::string screenshot;           // PNG written at screenshotAt (default: the last frame)
  std::optional<long long> screenshotAt;
  std::string inputScript;
  std::string dataDir;
  bool offline = false;
  std::optional<unsigned> seed;
  std::optional<std::string> play;  // MODE:WORLD:LEVEL
  std::vector<std::string> config;  // KEY=VALUE
  std::string language;
  int safeTop = 0;
  int screenWidth = 540;
  int screenHeight = 960;
  bool help = false;

  // The parts of a --play text "MODE:WORLD:LEVEL"; world and level are whole numbers from 1. Whether the
  // level exists is for the game to say.
  struct LevelChoice {
    std::string mode;
    int world = 0;
    int level = 0;
  };
  static std::optional<LevelChoice> ParseLevelChoice(std::string_view text);

  // Fills the options; false with a message in `error` on a bad argument.
  static bool Parse(int argc, const char* const* argv, LaunchOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace engine
