#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace QuorvelAdsManager {

// Unpacks a downloaded archive into one folder and nowhere else: entries with absolute paths, drive
// letters, ".." parts or back slashes are skipped, as are links; the whole unpacked size is capped.
class ZipExtractor {
 public:
  static constexpr std::uint64_t MAX_TOTAL_BYTES = 64ull * 1024 * 1024;
  static constexpr std::int64_t MAX_ENTRIES = 4096;

  // False when the archive cannot be read or went over a cap; entries skipped as unsafe are logged.
  static bool Unzip(const std::filesystem::path& archive, const std::filesystem::path& folder);
  // A relative path of plain parts, or nothing.
  static bool IsSafeEntryName(const std::string& name);
};

}  // namespace QuorvelAdsManager
