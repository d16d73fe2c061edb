#pragma once

#include <optional>
#include <string>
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
  std::string play;                 // MODE:WORLD:LEVEL
  std::vector<std::string> config;  // KEY=VALUE
  std::string language;
  int safeTop = 0;
  int screenWidth = 540;
  int screenHeight = 960;
  bool help = false;

  // Fills the options; false with a message in `error` on a bad argument.
  static bool Parse(int argc, const char* const* argv, LaunchOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace engine
