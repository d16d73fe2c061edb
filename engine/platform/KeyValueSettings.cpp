/*
 * Keeps integer settings in memory as one JSON object and mirrors them to a file. Each public call
 * locks the mutex, and the first one loads the file; a change rewrites the whole file at once. A
 * file that cannot be used in full is first moved or copied aside. If that fails, changes stay in
 * memory and the file is left alone.
 */
#include "engine/platform/KeyValueSettings.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The helpers below expect the caller to hold the mutex. It is not recursive, so they must not
// lock it again.
struct SettingsState {
  std::mutex mutex;
  OrderedJson values = OrderedJson::object();
  bool loaded = false;
  // False when a file that could not be read could not be kept aside either: it is never written over.
  bool writable = true;
};

SettingsState& State() {
  return EngineContext::Current().Table<SettingsState>();
}

const char* const CORRUPT = ".corrupt";

// Entries that are not integers are left out and named in `unreadable`.
OrderedJson IntegersOf(const OrderedJson& parsed, std::vector<std::string>& unreadable) {
  OrderedJson values = OrderedJson::object();
  // Whole floats such as 250.0 are stored as 250; 1.5, true and "x" are left out. The result holds
  // nothing but ints, which GetInt relies on.
  for (const auto& [key, value] : parsed.items()) {
    int number = 0;
    if (ReadJsonValue(value, number))
      values[key] = number;
    else
      unreadable.push_back(key);
  }
  return values;
}

bool FileExists() {
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link counts as an existing file
  // that cannot be read.
  return std::filesystem::exists(
      std::filesystem::symlink_status(DataFolder::Resolve(KeyValueSettings::FILE_NAME), ec));
}

// A file the settings cannot use is moved aside before anything writes the settings.
void SetAside(SettingsState& s, const std::string& why) {
  const auto kept = DataFolder::MoveAside(KeyValueSettings::FILE_NAME, CORRUPT);
  s.writable = kept.has_value();
  Log::Error(std::string("settings file ") + KeyValueSettings::FILE_NAME + " " + why +
             ", starting with empty settings; " +
             (kept ? "moved aside to " + kept->filename().string()
                   : std::string("not moved aside, so it is not written")));
}

void Load(SettingsState& s) {
  // Reset first, so that each early return below leaves empty, loaded settings. A failed load also
  // counts as loaded and is not repeated until Reload.
  s.values = OrderedJson::object();
  s.loaded = true;
  s.writable = true;
  auto text = DataFolder::ReadFile(KeyValueSettings::FILE_NAME);
  if (!text) {
    // An absent file is the normal first start and is not reported.
    if (FileExists()) SetAside(s, "cannot be read");
    return;
  }
  auto parsed = ParseJson(*text);
  if (!parsed || !parsed->is_object()) return SetAside(s, "is damaged");
  std::vector<std::string> unreadable;
  s.values = IntegersOf(*parsed, unreadable);
  if (unreadable.empty()) return;
  // Copied, not moved, because the good entries remain in use. With {"a":1,"b":"x"} the next save
  // writes only a, and b survives in the copy.
  const auto copy = DataFolder::CopyAside(KeyValueSettings::FILE_NAME, CORRUPT);
  s.writable = copy.has_value();
  Log::Warning(std::string("settings file ") + KeyValueSettings::FILE_NAME +
               ": entries that are not integers are left out: " + JoinFieldNames(unreadable) + "; " +
               (copy ? "the file was copied to " + copy->filename().string()
                     : std::string("not copied, so it is not written")));
}

SettingsState& Loaded() {
  SettingsState& s = State();
  if (!s.loaded) Load(s);
  return s;
}

void Save(const SettingsState& s) {
  // The changed value stays readable in memory although it is not stored.
  if (!s.writable) {
    Log::Error(std::string("settings not saved: ") + KeyValueSettings::FILE_NAME +
               " could not be kept aside");
    return;
  }
  DataFolder::WriteFileAtomic(KeyValueSettings::FILE_NAME, s.values.dump());
}

}  // namespace

int KeyValueSettings::GetInt(std::string_view key, int defaultValue) {
  // Reads lock too, because the first one may load the file and fill the values.
  std::lock_guard lock(State().mutex);
  const SettingsState& s = Loaded();
  auto it = s.values.find(key);
  return it == s.values.end() ? defaultValue : it->get<int>();
}

void KeyValueSettings::SetInt(std::string_view key, int value) {
  std::lock_guard lock(State().mutex);
  SettingsState& s = Loaded();
  // An unchanged value is written out again as well.
  s.values[std::string(key)] = value;
  Save(s);
}

bool KeyValueSettings::HasKey(std::string_view key) {
  std::lock_guard lock(State().mutex);
  return Loaded().values.contains(key);
}

void KeyValueSettings::DeleteKey(std::string_view key) {
  std::lock_guard lock(State().mutex);
  SettingsState& s = Loaded();
  auto it = s.values.find(key);
  // Deleting an absent key leaves the file untouched.
  if (it == s.values.end()) return;
  s.values.erase(it);
  Save(s);
}

void KeyValueSettings::Reload() {
  std::lock_guard lock(State().mutex);
  // Replaces the values in memory, including changes that could not be saved, and decides anew
  // whether the file may be written.
  Load(State());
}

}  // namespace engine
