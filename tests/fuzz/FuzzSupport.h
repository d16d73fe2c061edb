#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/EngineContext.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunConfig.h"

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The run's data folder, made once and removed at exit. Saves sync to disk: in memory they cost nothing.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    auto path = base / ("ts-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  static const bool cleanup = std::atexit([] {
                                std::error_code ec;
                                std::filesystem::remove_all(folder, ec);
                              }) == 0;
  (void)cleanup;
  return folder;
}

// Silent, with no window, sound or network, in the run's data folder: applied to the current context.
inline void Configure() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetQuiet(true);
  engine::RunConfig::Set("net.reachable", "false");
  engine::DataFolder::SetPath(Folder());
}

// For targets whose inputs only read: one context for the whole run.
inline const std::filesystem::path& Setup() {
  static const bool configured = (Configure(), true);
  (void)configured;
  return Folder();
}

// For targets whose inputs leave engine state behind (scenes, input, time): a context of its own.
class FreshRun {
 public:
  FreshRun() { Configure(); }

 private:
  engine::EngineContext context_;
};

// Every file an input left behind (damaged copies kept aside), so the next input starts clean.
inline void ClearDataFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// A broken promise of the code under test: reported as a finding.
inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
