/*
 * Gives the platform tests scoped control over global state: the data folder, the log output and
 * environment variables. Each helper makes its change in the constructor and undoes or cleans up
 * in the destructor, so a test that leaves early through a failed assertion still tidies up. Two
 * small functions read and write files directly, which lets tests check the disk without going
 * through the code under test.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine::test {

// A fresh data folder for one test, removed afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    // The process id keeps parallel test programs apart, and the counter separates folders within
    // one program.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("ts-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder of the same name may be left from a run that was cut
    // short.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    DataFolder::SetPath(path);
  }
  ~TempDataFolder() {
    // The overload with an error code doesn't throw on file system errors, which would end the
    // program if it happened in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  std::filesystem::path path;
};

// Collects log lines and keeps them off standard error.
class LogCapture {
 public:
  LogCapture() {
    Log::SetQuiet(true);
    // The sink holds this object's address, which is why copying is disabled.
    Log::SetSink(&LogCapture::Collect, this);
  }
  ~LogCapture() {
    // Clears the sink instead of restoring an earlier one, so two captures must not overlap.
    Log::SetSink(nullptr, nullptr);
    Log::SetQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Errors() const {
    int count = 0;
    for (const auto& [level, line] : lines) count += level == LogLevel::Error;
    return count;
  }
  bool Mentions(std::string_view text) const { return Count(text) > 0; }
  // Counts the lines that contain the text; a line with it twice still counts once.
  int Count(std::string_view text) const {
    int count = 0;
    for (const auto& entry : lines) count += entry.second.find(text) != std::string::npos;
    return count;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  static void Collect(LogLevel level, std::string_view line, void* self) {
    // The line arrives as a view, so its text is copied to outlast the call.
    static_cast<LogCapture*>(self)->lines.emplace_back(level, std::string(line));
  }
};

// An environment variable set for one scope and put back when it ends, even when an assertion fails.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may become invalid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) previous_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  // A null value removes the variable, which is different from setting it to an empty string.
  void Apply(const char* value) {
    value ? setenv(name_, value, 1) : unsetenv(name_);
    // The C library picks up a changed TZ reliably only after tzset.
    if (std::string_view(name_) == "TZ") tzset();
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

// A file that can't be opened gives an empty string, so comparing with the expected text also
// catches a missing file.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary that closes at the end of the statement, so the text can be read
  // right after. Existing contents are replaced; the parent folder must already exist.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace engine::test
