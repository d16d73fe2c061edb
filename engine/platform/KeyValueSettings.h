#pragma once

#include <string_view>

namespace engine {

// Integer settings kept in "settings.json" in the data folder, written atomically on every change.
// Read on first use; a file that cannot be read or is damaged is moved aside to "settings.json.corrupt"
// (numbered when taken) and the settings start empty. Entries that are not integers are left out, with
// a warning and a copy of the file kept aside the same way.
class KeyValueSettings {
 public:
  static constexpr const char* FILE_NAME = "settings.json";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Reads the file again from the current data folder (tests switch folders).
  static void Reload();
};

}  // namespace engine
