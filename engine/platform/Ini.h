#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// INI text read with inih: "[section]", "name = value" split at the first '=' and trimmed, other lines
// ignored. Section and name compare without regard to case, as inih's INIReader does; a name given twice
// joins its values with '\n', also as INIReader does. inih reads at most about 200 bytes of a line.
class IniFile {
 public:
  static IniFile Parse(std::string_view text);
  // Nothing when the file is absent or unreadable. A relative path is taken inside the data folder.
  static std::optional<IniFile> Load(const std::filesystem::path& file);

  std::string Get(std::string_view section, std::string_view name, std::string_view defaultValue) const;
  bool Has(std::string_view section, std::string_view name) const;
  // As first written in the file, each once.
  std::vector<std::string> Sections() const;
  // The names of a section in file order.
  std::vector<std::string> Names(std::string_view section) const;

  // Sets one key and rewrites the file atomically, keeping every other line as it was. The value is
  // stripped of control characters and brackets. False (and an error in the log) when the write fails
  // or the section or name could not be read back.
  static bool SetValue(const std::filesystem::path& file, std::string_view section, std::string_view name,
                       std::string_view value);

  // What SetValue stores of a value.
  static std::string CleanValue(std::string_view value);
  // The file text with one key set; what SetValue writes.
  static std::string WithValue(std::string_view text, std::string_view section, std::string_view name,
                               std::string_view value);

 private:
  struct Entry {
    std::string name;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  const Entry* Find(std::string_view section, std::string_view name) const;
  void Add(std::string_view section, std::string_view name, std::string_view value);
  static int Handler(void* user, const char* section, const char* name, const char* value);

  std::vector<Section> sections;
};

}  // namespace engine
