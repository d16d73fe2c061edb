#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent data folder: $XDG_DATA_HOME/tumblestrike/, else ~/.local/share/tumblestrike/.
// Relative paths given to the file calls are taken inside the data folder; absolute paths as they are.
class DataFolder {
 public:
  // Created on first use.
  static const std::filesystem::path& Path();
  // --data-dir and tests; created on the next use.
  static void SetPath(std::filesystem::path path);

  // The whole file; nothing when it is absent or unreadable.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);

  // Temp file of a name of its own in the same folder, write, fsync, rename over the old one, fsync the
  // folder. On failure the error is logged, the temp removed, the old file left whole, and false returned.
  static bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

  // Renames file to file + suffix (".corrupt"), or, when that name is taken, to the first free of
  // file + suffix + ".1", ".2", ...: an earlier copy is never replaced. The name used, or nothing (logged).
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                        std::string_view suffix);
  // The same naming, for a copy of the file; the file itself stays.
  static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                                        std::string_view suffix);

  // $XDG_DATA_HOME/tumblestrike/ (when absolute), else ~/.local/share/tumblestrike/.
  static std::filesystem::path DefaultPath();

  // The data folder joined with a relative path; an absolute path stays as it is.
  static std::filesystem::path Resolve(const std::filesystem::path& file);
};

}  // namespace engine
