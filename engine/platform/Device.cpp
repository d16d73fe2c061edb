/*
 * Answers what the game asks about its device: language, reachability and opening links. Language
 * and link recording keep their overrides in the current EngineContext behind a mutex, and fall
 * back to environment variables while no override is set. Reachability is held in RunConfig
 * instead. A link is checked first, then either recorded or handed to SDL.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunConfig.h"

namespace engine {
namespace {

constexpr const char* DEFAULT_LANGUAGE = "en-US";
constexpr const char* REACHABLE_KEY = "net.reachable";

struct DeviceState {
  std::mutex mutex;
  std::optional<std::string> language;
  // Unset means the video driver decides at each call; SetRecordUrlsOnly fixes the answer.
  std::optional<bool> recordUrlsOnly;
  std::vector<std::string> recordedUrls;
};

DeviceState& State() {
  return EngineContext::Current().Table<DeviceState>();
}

bool RecordOnlyByDefault() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string_view(driver) == "dummy";
}

// The first variable that is set and not empty wins, in the order in which POSIX ranks them for
// messages.
std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

// True for empty text, so callers check the length themselves. The cast matters because isalpha is
// undefined for negative char values.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// "pl_PL.UTF-8" is cut to "pl_PL", split into "pl" and "PL", and joined as "pl-PL". A bare "de"
// stays "de". "C" is too short and "POSIX" too long for a language, so both give the default, as
// does "en_" with its empty region.
std::string Device::LanguageFromLocale(std::string_view locale) {
  // "ll_RR.codeset@modifier"
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t split = locale.find_first_of("_-");
  std::string_view language = locale.substr(0, split);
  std::string_view region = split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
  if (language.size() < 2 || language.size() > 3 || !AllLetters(language) || !AllLetters(region) ||
      region.size() > 3 || (split != std::string_view::npos && region.empty())) {
    return DEFAULT_LANGUAGE;
  }
  std::string tag;
  for (char c : language) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!region.empty()) tag += '-';
  for (char c : region) tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tag;
}

// An override is returned exactly as it was set, without the clean-up that locale names get.
std::string Device::Language() {
  {
    std::lock_guard lock(State().mutex);
    if (State().language) return *State().language;
  }
  return LanguageFromLocale(LocaleFromEnvironment());
}

void Device::SetLanguageOverride(std::optional<std::string> language) {
  std::lock_guard lock(State().mutex);
  State().language = std::move(language);
}

bool Device::IsInternetReachable() {
  return RunConfig::GetBool(REACHABLE_KEY, true);
}

void Device::SetInternetReachable(bool reachable) {
  RunConfig::Set(REACHABLE_KEY, reachable ? "true" : "false");
}

bool Device::IsOpenableUrl(std::string_view url) {
  const bool http = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  const size_t scheme = StartsWithNoCase(url, "https://") ? 8 : 7;
  // Compared as unsigned, so UTF-8 bytes above 0x7f pass instead of looking like negative control
  // characters.
  const bool clean = std::none_of(url.begin(), url.end(),
                                  [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
  return http && clean && url.size() > scheme;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("not opening a link that is not http or https");
    return false;
  }
  {
    // The lock covers only the decision and the recording; it is released before SDL is called,
    // which may take a while.
    std::lock_guard lock(State().mutex);
    if (State().recordUrlsOnly.value_or(RecordOnlyByDefault())) {
      State().recordedUrls.emplace_back(url);
      return true;
    }
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string terminated(url);
  if (SDL_OpenURL(terminated.c_str()) != 0) {
    Log::Error(std::string("cannot open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

void Device::SetRecordUrlsOnly(bool recordOnly) {
  std::lock_guard lock(State().mutex);
  State().recordUrlsOnly = recordOnly;
}

std::vector<std::string> Device::RecordedUrls() {
  std::lock_guard lock(State().mutex);
  // Returns a copy, so the caller can read it without holding the lock.
  return State().recordedUrls;
}

}  // namespace engine
