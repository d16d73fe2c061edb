#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Settings of the build or the run, by key "section.name" (lower case): a default registered by code,
// overridden by config.ini in the data folder ("[section]" "name=value"), overridden by --config KEY=VALUE.
// Keys compare without regard to case. Safe to read from any thread. A key the game reads is listed with
// the kind of its value in RunConfig.cpp: the file and the command line are checked against that list.
class RunConfig {
 public:
  static constexpr const char* FILE_NAME = "config.ini";

  // Set wins over the file, the file over a registered default, a registered default over defaultValue.
  static std::string Get(std::string_view key, std::string_view defaultValue = "");
  // defaultValue also when the text is not a number.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  // A number from low to high; a text that is not one (negative where low is 0, NaN, huge) gives a warning
  // naming the key and defaultValue. An absent key gives defaultValue quietly.
  static float GetFloatInRange(std::string_view key, float defaultValue, float low, float high);
  // "true"/"false", "1"/"0", "yes"/"no", "on"/"off"; defaultValue for anything else.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static bool Has(std::string_view key);

  static void RegisterDefault(std::string_view key, std::string_view value);
  // The command line and tests.
  static void Set(std::string_view key, std::string_view value);
  // "KEY=VALUE" of --config; false when there is no '=' or no key. An unknown key is kept with a warning;
  // a value of the wrong kind is dropped with a warning.
  static bool SetFromArgument(std::string_view keyEqualsValue);
  // Replaces what an earlier file gave; an absent file gives nothing, an unreadable one an error in the
  // log. Keys and values are checked as for SetFromArgument. A relative path is taken inside the data
  // folder.
  static void LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
