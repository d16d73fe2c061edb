/*
 * Sends each log line, under one mutex, to standard error, the log file and the sink, whichever
 * are in use. The functions that change these targets take the same mutex, so none changes halfway
 * through a line.
 */
#include "engine/platform/Log.h"
#include "engine/EngineContext.h"

#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool quiet = false;
  Log::Sink sink = nullptr;
  void* sinkContext = nullptr;
};

LogState& State() {
  return EngineContext::Current().Table<LogState>();
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const char* prefix = Prefix(level);
  // A string_view need not end in a zero, so its length is passed as the precision.
  if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    // Flushed per line so that a crash does not lose the last ones.
    std::fflush(s.file);
  }
  // Runs with the mutex held, and std::mutex is not recursive: a sink must not call Log.
  if (s.sink) s.sink(level, line, s.sinkContext);
}

void Log::OpenFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // On failure file is null and Write skips it.
  s.file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(State().mutex);
  State().quiet = quiet;
}

void Log::SetSink(Sink sink, void* context) {
  std::lock_guard lock(State().mutex);
  State().sink = sink;
  State().sinkContext = context;
}

}  // namespace engine
