#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/BuildSettings.h"

// A small text file in the data folder, stored as DES-encrypted Base64 under the progress key text.
class EncryptedFile {
 public:
  static constexpr std::string_view KEY = BuildSettings::PROGRESS_FILE_KEY;
  static constexpr std::string_view DEEP_PATH = "";

  static std::filesystem::path GetPath(std::string_view fileName);
  static bool FileExists(std::string_view fileName);
  // An empty text when the file is absent; nothing when it exists but cannot be read or decrypted.
  static std::optional<std::string> ReadFile(std::string_view fileName);
  // False (and an error in the log) when the file could not be written; the old file then stays whole.
  static bool WriteFile(std::string_view fileName, std::string_view content);
};
