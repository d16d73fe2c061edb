#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's one log: standard error ("info: ", "warning: ", "error: ") and log.txt in the data folder.
// Lines are written verbatim; callers format them.
class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Opens (appends to) the log file; until then lines go to standard error only.
  static void OpenFile(const std::string& path);
  static void CloseFile();
  static void SetQuiet(bool quiet);  // tests silence standard error

  // Tests read what was logged through this hook.
  using Sink = void (*)(LogLevel, std::string_view, void* context);
  static void SetSink(Sink sink, void* context);
};

}  // namespace engine
