/*
 * Keeps three maps of text by lower-case key and searches them in order of priority; numbers and
 * switches are parsed from the text at each read. RegisterDefault, LoadFile and Set each write
 * their own map, so the order of these calls does not decide which source wins. The file and
 * --config pass through CheckSetting first, while RegisterDefault and Set store what they are
 * given. One non-recursive mutex guards the maps, so the typed readers and SetFromArgument take it
 * only through Get and Set.
 */
#include "engine/platform/RunConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

#include "engine/EngineContext.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Ini.h"
#include "engine/platform/Log.h"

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
  // tolower is undefined for negative values other than EOF, and char may be signed.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

enum class Kind { Text, Number, Switch };

struct KnownKey {
  std::string_view key;
  Kind kind;
};

// Every setting the game reads. Outside input naming another key, or a value the reader could not use,
// is reported: a typing error in a setting otherwise goes unnoticed.
constexpr KnownKey KNOWN_KEYS[] = {
    {"consent.geoip_url", Kind::Text},
    {"houseads.server_url", Kind::Text},
    {"houseads.analytics_url", Kind::Text},
    {"houseads.sample_video_url", Kind::Text},
    {"promo.server_url", Kind::Text},
    {"ads.fill", Kind::Number},
    {"ads.fail_display", Kind::Number},
    {"ads.delay_s", Kind::Number},
    {"ui.safe_top", Kind::Number},
    {"net.reachable", Kind::Switch},
    {"gym.enabled", Kind::Switch},
    {"render.every_frame", Kind::Switch},
    {"links.privacy_policy", Kind::Text},
    {"links.terms", Kind::Text},
    {"links.our_games_android", Kind::Text},
    {"links.our_games_ios", Kind::Text},
    {"links.rate_app_android", Kind::Text},
    {"links.rate_app_ios", Kind::Text},
    {"links.fanpage", Kind::Text},
    {"links.fanpage_app", Kind::Text},
};

std::optional<float> NumberOf(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // from_chars ignores the C locale, which may want a decimal comma.
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A stop before the end means trailing text, as in "0,5" or "3s". from_chars also accepts "inf"
  // and "nan", which isfinite rejects.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> SwitchOf(std::string_view text) {
  const std::string lower = Lower(Trim(text));
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
  return std::nullopt;
}

// False when the value is of the wrong kind and is to be dropped; an unknown key is kept.
bool CheckSetting(std::string_view source, const std::string& key, std::string_view value) {
  // The key is compared as it stands, so callers pass it already in lower case.
  const auto known = std::find_if(std::begin(KNOWN_KEYS), std::end(KNOWN_KEYS),
                                  [&](const KnownKey& k) { return k.key == key; });
  const std::string where = std::string(source) + ": ";
  if (known == std::end(KNOWN_KEYS)) {
    Log::Warning(where + "unknown setting \"" + key + "\"");
    return true;
  }
  // Empty stands for the reader's own default.
  if (Trim(value).empty()) return true;
  const char* needs = nullptr;
  if (known->kind == Kind::Number && !NumberOf(value)) needs = "a number";
  if (known->kind == Kind::Switch && !SwitchOf(value)) needs = "true or false";
  if (!needs) return true;
  Log::Warning(where + "setting \"" + key + "\" needs " + needs + ", not \"" + std::string(value) +
               "\"; the value is ignored");
  return false;
}

// The pointer leads into a map, so it may be used only while the mutex is held; Get copies the
// text before letting go. An entry with empty text still counts as found: "--config ads.delay_s="
// hides a value from the file, and GetFloat then gives its defaultValue.
const std::string* Lookup(const ConfigState& s, const std::string& key) {
  for (const Layer* layer : {&s.set, &s.file, &s.defaults}) {
    auto it = layer->find(key);
    if (it != layer->end()) return &it->second;
  }
  return nullptr;
}

// Builds the file's map: section "Ads" with name "Delay_S" becomes "ads.delay_s", and an empty
// section adds no dot. Names that differ only in case share one key, where the later accepted
// value replaces the earlier. A value CheckSetting refuses makes no entry, so a registered default
// still shows through.
Layer LayerOf(const IniFile& ini, const std::string& source) {
  Layer layer;
  for (const std::string& section : ini.Sections()) {
    const std::string prefix = section.empty() ? "" : Lower(section) + ".";
    for (const std::string& name : ini.Names(section)) {
      const std::string key = prefix + Lower(name);
      std::string value = ini.Get(section, name, "");
      if (CheckSetting(source, key, value)) layer[key] = std::move(value);
    }
  }
  return layer;
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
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
  // An absent key reads as empty text, which NumberOf refuses, so both cases end in defaultValue.
  return NumberOf(Get(key)).value_or(defaultValue);
}

float RunConfig::GetFloatInRange(std::string_view key, float defaultValue, float low, float high) {
  // Trimmed first so that a value of only spaces counts as absent and gives no warning.
  const std::string text(Trim(Get(key)));
  if (text.empty()) return defaultValue;
  const std::optional<float> value = NumberOf(text);
  // Both ends are included: with low 0 and high 1, "1" is returned, while "1.5" and "abc" go on to
  // the warning.
  if (value && *value >= low && *value <= high) return *value;
  Log::Warning("Run setting " + Lower(key) + "=" + text + " is not a number from " + Number(low) + " to " +
               Number(high) + "; using " + Number(defaultValue));
  return defaultValue;
}

bool RunConfig::GetBool(std::string_view key, bool defaultValue) {
  return SwitchOf(Get(key)).value_or(defaultValue);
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
  // Only the first '=' splits, so a value may hold more: "links.terms=a=b" gives "a=b".
  const size_t split = keyEqualsValue.find('=');
  if (split == std::string_view::npos) return false;
  const std::string_view key = Trim(keyEqualsValue.substr(0, split));
  if (key.empty()) return false;
  const std::string_view value = Trim(keyEqualsValue.substr(split + 1));
  if (CheckSetting("--config", Lower(key), value)) Set(key, value);
  // True even when the value was dropped: false is kept for a text without '=' or without a key.
  return true;
}

void RunConfig::LoadFile(const std::filesystem::path& file) {
  const std::filesystem::path path = DataFolder::Resolve(file);
  auto ini = IniFile::Load(file);
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone is reported instead of
  // passing for an absent file.
  if (!ini && std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
    Log::Error(path.string() + " is there but could not be read: its settings are not used");
  Layer layer = ini ? LayerOf(*ini, path.string()) : Layer();
  // Locked only now, so other threads can go on reading settings while the file is read and
  // checked.
  std::lock_guard lock(State().mutex);
  State().file = std::move(layer);
}

}  // namespace engine
