#include "engine/platform/RunConfig.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/EngineContext.h"
#include "engine/platform/Ini.h"

namespace engine {
namespace {

using Layer = std::map<std::string, std::string, std::less<>>;

struct ConfigState {
  std::mutex mutex;
  Layer defaults;
  Layer file;
  Layer set;
};

ConfigState& State() {
  return EngineContext::Current().Table<ConfigState>();
}

std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

const std::string* Lookup(const ConfigState& s, const std::string& key) {
  for (const Layer* layer : {&s.set, &s.file, &s.defaults}) {
    auto it = layer->find(key);
    if (it != layer->end()) return &it->second;
  }
  return nullptr;
}

Layer LayerOf(const IniFile& ini) {
  Layer layer;
  for (const std::string& section : ini.Sections()) {
    const std::string prefix = section.empty() ? "" : Lower(section) + ".";
    for (const std::string& name : ini.Names(section))
      layer[prefix + Lower(name)] = ini.Get(section, name, "");
  }
  return layer;
}

}  // namespace

std::string RunConfig::Get(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(State().mutex);
  const std::string* value = Lookup(State(), Lower(key));
  return value ? *value : std::string(defaultValue);
}

bool RunConfig::Has(std::string_view key) {
  std::lock_guard lock(State().mutex);
  return Lookup(State(), Lower(key)) != nullptr;
}

float RunConfig::GetFloat(std::string_view key, float defaultValue) {
  const std::string text(Trim(Get(key)));
  if (text.empty()) return defaultValue;
  // from_chars ignores the C locale, which may want a decimal comma.
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return defaultValue;
  return value;
}

bool RunConfig::GetBool(std::string_view key, bool defaultValue) {
  const std::string text = Lower(Trim(Get(key)));
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  return defaultValue;
}

void RunConfig::RegisterDefault(std::string_view key, std::string_view value) {
  std::lock_guard lock(State().mutex);
  State().defaults[Lower(key)] = std::string(value);
}

void RunConfig::Set(std::string_view key, std::string_view value) {
  std::lock_guard lock(State().mutex);
  State().set[Lower(key)] = std::string(value);
}

bool RunConfig::SetFromArgument(std::string_view keyEqualsValue) {
  const size_t split = keyEqualsValue.find('=');
  if (split == std::string_view::npos) return false;
  const std::string_view key = Trim(keyEqualsValue.substr(0, split));
  if (key.empty()) return false;
  Set(key, Trim(keyEqualsValue.substr(split + 1)));
  return true;
}

void RunConfig::LoadFile(const std::filesystem::path& file) {
  auto ini = IniFile::Load(file);
  Layer layer = ini ? LayerOf(*ini) : Layer();
  std::lock_guard lock(State().mutex);
  State().file = std::move(layer);
}

}  // namespace engine
