#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PlatformKind { Android, IPhone, Editor, Other };

// What the game asks of the device it runs on. Desktop stand-ins: the platform is Other, the language
// comes from the locale, reachability is a run setting ("net.reachable").
class Device {
 public:
  static engine::PlatformKind PlatformKind() { return engine::PlatformKind::Other; }

  // "pl-PL" from LC_ALL, LC_MESSAGES or LANG ("pl_PL.UTF-8"); "en-US" for "C", "POSIX" or nothing.
  static std::string Language();
  // --lang and tests; nothing goes back to the locale.
  static void SetLanguageOverride(std::optional<std::string> language);
  // A locale name as the environment gives it to a language tag.
  static std::string LanguageFromLocale(std::string_view locale);

  // Reachable unless "net.reachable" is false (--offline, tests).
  static bool IsInternetReachable();
  static void SetInternetReachable(bool reachable);

  // Opens non-empty http and https links (no spaces or control characters) only, through SDL, never a shell.
  // In record-only mode (headless runs, tests; the default when SDL's video driver is "dummy") the link is
  // recorded instead. False when the link is refused or could not be opened.
  static bool OpenUrl(std::string_view url);
  static void SetRecordUrlsOnly(bool recordOnly);
  static std::vector<std::string> RecordedUrls();
  static bool IsOpenableUrl(std::string_view url);
};

}  // namespace engine
