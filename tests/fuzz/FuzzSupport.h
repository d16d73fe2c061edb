#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunConfig.h"

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A silent run in a data folder of its own, with no window, sound or network.
inline const std::filesystem::path& Setup() {
  static const std::filesystem::path folder = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetQuiet(true);
    engine::RunConfig::Set("net.reachable", "false");
    // Saves sync to disk: in memory they cost nothing.
    std::error_code ec;
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    auto path = base / ("ts-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    engine::DataFolder::SetPath(path);
    return path;
  }();
  static const bool cleanup = std::atexit([] {
                                std::error_code ec;
                                std::filesystem::remove_all(folder, ec);
                              }) == 0;
  (void)cleanup;
  return folder;
}

// Every file an input left behind (damaged copies kept aside), so the next input starts clean.
inline void ClearDataFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Setup(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// A broken promise of the code under test: reported as a finding.
inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
