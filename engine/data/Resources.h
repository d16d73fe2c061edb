#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Built-in resources by path under data/Resources/, with the extension left off ("GameModes/Gun").
class Resources {
 public:
  // The designer data folder ("data/"); tests and tools may point it elsewhere.
  static const std::filesystem::path& DataRoot();
  static void SetDataRoot(std::filesystem::path root);

  // The file behind a resource path, trying the known extensions; nothing when absent.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  // The text of a resource (json, ini, txt); nothing when absent or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
