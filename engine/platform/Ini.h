#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// INI text read and written with SimpleIni: "[section]", "name = value" split at the first '=' with both
// sides trimmed, ';' and '#' open comments only at the start of a line, other lines ignored, lines of any
// length. Section and name compare without regard to ASCII case; a name given twice keeps its first place
// and its last value.
class IniFile {
 public:
  IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;
  ~IniFile();

  static IniFile Parse(std::string_view text);
  // Nothing when the file is absent or unreadable. A relative path is taken inside the data folder.
  static std::optional<IniFile> Load(const std::filesystem::path& file);

  std::string Get(std::string_view section, std::string_view name, std::string_view defaultValue) const;
  bool Has(std::string_view section, std::string_view name) const;
  // As first written in the file, each once.
  std::vector<std::string> Sections() const;
  // The names of a section in file order.
  std::vector<std::string> Names(std::string_view section) const;

  // Sets one key and rewrites the file atomically. The value is stripped of control characters and
  // brackets. False (and an error in the log) when the write fails or the section or name could not be
  // read back.
  static bool SetValue(const std::filesystem::path& file, std::string_view section, std::string_view name,
                       std::string_view value);

  // What SetValue stores of a value.
  static std::string CleanValue(std::string_view value);
  // The file text with one key set; what SetValue writes.
  static std::string WithValue(std::string_view text, std::string_view section, std::string_view name,
                               std::string_view value);

 private:
  class Store;
  std::unique_ptr<Store> store_;
};

}  // namespace engine
