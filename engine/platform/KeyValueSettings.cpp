#include "engine/platform/KeyValueSettings.h"

#include <mutex>
#include <string>

#include "engine/EngineContext.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct SettingsState {
  std::mutex mutex;
  OrderedJson values = OrderedJson::object();
  bool loaded = false;
};

SettingsState& State() {
  return EngineContext::Current().Table<SettingsState>();
}

// Entries that are not integers are dropped; the rest of the file still counts.
OrderedJson IntegersOf(const OrderedJson& parsed) {
  OrderedJson values = OrderedJson::object();
  for (const auto& [key, value] : parsed.items()) {
    if (json_detail::IntegerFits<int>(value)) values[key] = value.get<int>();
  }
  return values;
}

void Load(SettingsState& s) {
  s.values = OrderedJson::object();
  s.loaded = true;
  auto text = DataFolder::ReadFile(KeyValueSettings::FILE_NAME);
  if (!text) return;
  auto parsed = ParseJson(*text);
  if (!parsed || !parsed->is_object()) {
    Log::Error(std::string("settings file is damaged, starting with empty settings: ") +
               KeyValueSettings::FILE_NAME);
    DataFolder::MoveAside(KeyValueSettings::FILE_NAME, ".corrupt");
    return;
  }
  s.values = IntegersOf(*parsed);
}

SettingsState& Loaded() {
  SettingsState& s = State();
  if (!s.loaded) Load(s);
  return s;
}

void Save(const SettingsState& s) {
  DataFolder::WriteFileAtomic(KeyValueSettings::FILE_NAME, s.values.dump());
}

}  // namespace

int KeyValueSettings::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(State().mutex);
  const SettingsState& s = Loaded();
  auto it = s.values.find(key);
  return it == s.values.end() ? defaultValue : it->get<int>();
}

void KeyValueSettings::SetInt(std::string_view key, int value) {
  std::lock_guard lock(State().mutex);
  SettingsState& s = Loaded();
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
  if (it == s.values.end()) return;
  s.values.erase(it);
  Save(s);
}

void KeyValueSettings::Reload() {
  std::lock_guard lock(State().mutex);
  Load(State());
}

}  // namespace engine
