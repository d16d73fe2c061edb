/*
 * Stores the cache state of one advertisement in an INI file; the object itself holds just the
 * path. Reads load the file anew and setters write straight through, so no flush or save call is
 * needed. Numbers and colours travel as text and are parsed on the way out, with a fallback where
 * parsing fails.
 */
#include "services/houseads/AdsCachingStatus.h"

#include <charconv>
#include <filesystem>

#include "engine/data/HtmlColor.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Ini.h"

namespace QuorvelAdsManager {

// An existing file is left as found, so the recorded state survives a restart.
AdsCachingStatus::AdsCachingStatus(const std::string& folder) : path(folder + "/status.ini") {
  if (!Exists()) CreateAndInitializeStatusFile();
}

void AdsCachingStatus::CreateAndInitializeStatusFile() {
  const std::string text = std::string("[") + section + "]\n" + isTmpReadyKey + "=0\n" + isAdCachedKey +
                           "=0\n" + cachedAdTypeKey + "=0\n" + adUrlKey + "=\n" + buttonTextKey + "=\n" +
                           adNameKey + "=\n";
  engine::DataFolder::WriteFileAtomic(path, text);
}

bool AdsCachingStatus::Exists() const {
  // With an error_code the check answers false on a file system error instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The whole text must be one int: "12" gives 12, while "12a" stops before the end and gives 0, as
// does a number too large for int.
int AdsCachingStatus::ReadKey(const std::string& key) const {
  const std::string text = ReadStringKey(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string AdsCachingStatus::ReadStringKey(const std::string& key) const {
  auto file = engine::IniFile::Load(path);
  return file ? file->Get(section, key, "") : std::string();
}

void AdsCachingStatus::WriteKey(const std::string& key, int value) {
  engine::IniFile::SetValue(path, section, key, std::to_string(value));
}

void AdsCachingStatus::WriteKey(const std::string& key, const std::string& value) {
  engine::IniFile::SetValue(path, section, key, value);
}

engine::Color AdsCachingStatus::ButtonColor() const {
  return engine::ParseHtmlColor(ReadStringKey(buttonColorKey)).value_or(engine::Color{0, 0, 0, 0});
}

void AdsCachingStatus::SetButtonColor(const engine::Color& color) {
  WriteKey(buttonColorKey, engine::ToHtmlRgb(color));
}

}  // namespace QuorvelAdsManager
