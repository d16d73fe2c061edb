/*
 * Turns the argument list into a LaunchOptions in one pass from left to right, skipping argv[0].
 * Parse stops at the first bad argument and leaves a message in error; what earlier arguments set
 * stays in the options, so they are meant for use only when it returns true. The --play text is
 * stored unchecked and --config is only searched for an '='; ParseLevelChoice splits the --play
 * text in a separate call.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>
#include <cstring>

namespace engine {
namespace {

// Accepts the text only when from_chars consumes all of it: "12" passes, while "12x", " 12", "+12"
// and an empty text fail, as does a number too large for T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<LaunchOptions::LevelChoice> LaunchOptions::ParseLevelChoice(std::string_view text) {
  const size_t first = text.find(':');
  // A missing first colon is passed on as npos, since npos + 1 wraps to 0 and would search from
  // the start. In "Gun:1:3" the colons are at 3 and 5, which gives "Gun", "1" and "3"; in
  // "Gun:1:3:4" the level text is "3:4" and is refused.
  const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  LevelChoice choice;
  choice.mode = std::string(text.substr(0, first));
  if (choice.mode.empty() || !ParseNumber(text.substr(first + 1, second - first - 1), choice.world) ||
      !ParseNumber(text.substr(second + 1), choice.level) || choice.world < 1 || choice.level < 1)
    return std::nullopt;
  return choice;
}

const char* LaunchOptions::Usage() {
  return "usage: tumblestrike [options]\n"
         "  --headless               no window: dummy video and audio, fixed 1/60 s frames\n"
         "  --frames N               stop after N frames\n"
         "  --screenshot FILE        write a PNG of the frame given by --screenshot-at (default: the last)\n"
         "  --screenshot-at FRAME    frame of the screenshot, counted from 0\n"
         "  --input-script FILE      timed pointer and key events (FRAME down|move|up X Y, FRAME back)\n"
         "  --data-dir DIR           the persistent data folder\n"
         "  --offline                no internet connection\n"
         "  --seed N                 seed of the random generator\n"
         "  --play MODE:WORLD:LEVEL  start that level in the game room (e.g. Gun:1:3)\n"
         "  --config KEY=VALUE       override a run setting (repeatable)\n"
         "  --lang CODE              language instead of the locale's (e.g. pl-PL)\n"
         "  --safe-top N             top inset in pixels standing in for a notch\n"
         "  --screen WxH             window or headless size in pixels (default 540x960)\n";
}

bool LaunchOptions::Parse(int argc, const char* const* argv, LaunchOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the value, whatever it looks like, and advances i so that the
    // loop does not read it again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames" || arg == "--screenshot-at") {
      // Signed, so "-1" parses and is then refused by the range test; 0 is allowed.
      long long n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 0) {
        error = arg + " needs a whole number, not \"" + v + "\"";
        return false;
      }
      (arg == "--frames" ? o.frames : o.screenshotAt) = n;
    } else if (arg == "--seed") {
      // from_chars takes no minus sign for an unsigned type, so a negative seed fails without a
      // test of its own.
      unsigned n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n)) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return false;
      }
      o.seed = n;
    } else if (arg == "--safe-top") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.safeTop) || o.safeTop < 0) {
        error = "--safe-top needs a whole number of pixels, not \"" + v + "\"";
        return false;
      }
    } else if (arg == "--screen") {
      if (!value(v)) return false;
      // "540x960" splits at 3 into 540 and 960; a second x stays in the height text and fails
      // there.
      auto x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.screenWidth) ||
          !ParseNumber(v.substr(x + 1), o.screenHeight) || o.screenWidth < 16 || o.screenHeight < 16) {
        error = "--screen needs WIDTHxHEIGHT, not \"" + v + "\"";
        return false;
      }
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (arg == "--input-script") {
      if (!value(o.inputScript)) return false;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return false;
      // An empty folder name would quietly mean the player's own data folder.
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, not an empty name";
        return false;
      }
    } else if (arg == "--play") {
      if (!value(v)) return false;
      o.play = v;
    } else if (arg == "--lang") {
      if (!value(o.language)) return false;
    } else if (arg == "--config") {
      if (!value(v)) return false;
      if (v.find('=') == std::string::npos) {
        error = "--config needs KEY=VALUE, not \"" + v + "\"";
        return false;
      }
      // Repeats add up here, while for the other options with a value the last one wins.
      o.config.push_back(v);
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace engine
