/*
 * Finds the data folder and reads, replaces and sets aside files in it. The chosen folder is
 * shared state in the current EngineContext, guarded by a mutex; relative names go through
 * Resolve, which creates the folder on the way. Writes fill a temp file, flush it and rename it
 * over the target, in that order, so a reader sees either the old bytes or the new ones. Setting
 * aside tries numbered names until one is free. The low-level helpers report failure through
 * errno, so they save it across cleanup calls.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Choosing and creating are tracked apart, so a new path can be set without touching the disk
// until it is used.
struct FolderState {
  std::mutex mutex;
  fs::path path;
  bool chosen = false;
  bool created = false;
};

FolderState& State() {
  return EngineContext::Current().Table<FolderState>();
}

// Copies kept aside are numbered after the first: "<name>.corrupt", "<name>.corrupt.1", ...
constexpr int MAX_ASIDE_COPIES = 10000;

// Appends to the file name itself instead of adding a path component: "save.dat" with ".corrupt"
// and number 2 becomes "save.dat.corrupt.2", and number 0 adds no number.
fs::path AsideName(const fs::path& file, std::string_view suffix, int number) {
  fs::path target = file;
  target += std::string(suffix);
  if (number > 0) target += "." + std::to_string(number);
  return target;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  // XDG says a relative $XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tumblestrike";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; joined, it would give a path relative to the working directory.
  if (home && *home) return fs::path(home) / ".local" / "share" / "tumblestrike";
  return fs::current_path() / "tumblestrike-data";
}

namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

void LogFailure(const char* what, const fs::path& file, int error) {
  Log::Error(std::string(what) + " " + file.string() + ": " + ErrnoText(error));
}

// One write call may take only part of the bytes, so the loop drops what was taken and goes on. A
// call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Some file systems cannot flush a folder; that is no reason to report a lost write.
bool SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  // Closing may change errno, and the caller logs the reason of the flush.
  int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// Writes and flushes the temp file; closes it in every case.
bool FillTemp(int fd, std::string_view bytes, const fs::path& temp) {
  bool ok = WriteAll(fd, bytes);
  if (!ok) LogFailure("cannot write", temp, errno);
  // Must happen before the caller renames the file; otherwise a power loss could leave the final
  // name pointing at missing data.
  if (ok && ::fsync(fd) != 0) {
    LogFailure("cannot flush", temp, errno);
    ok = false;
  }
  // The descriptor is closed whatever happened before, but a close error is logged only when
  // nothing failed earlier.
  if (::close(fd) != 0 && ok) {
    LogFailure("cannot close", temp, errno);
    ok = false;
  }
  return ok;
}

}  // namespace

// Creation is tried once for each chosen path. A failure is logged and the path is still returned,
// so errors then show up in the file calls.
const fs::path& DataFolder::Path() {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.chosen) {
    s.path = DefaultPath();
    s.chosen = true;
  }
  if (!s.created) {
    std::error_code ec;
    fs::create_directories(s.path, ec);
    if (ec) Log::Error("cannot create the data folder " + s.path.string() + ": " + ec.message());
    s.created = true;
  }
  return s.path;
}

void DataFolder::SetPath(fs::path path) {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  // Files are named by joining onto this path; a relative one would be joined onto itself again.
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  // When no absolute form can be found, the path is kept as given.
  s.path = ec ? std::move(path) : std::move(absolute);
  s.chosen = true;
  s.created = false;
}

// An absolute path returns early and so never creates the data folder. CopyAside can therefore
// pass its resolved path to ReadFile, which resolves again.
fs::path DataFolder::Resolve(const fs::path& file) {
  if (file.is_absolute()) return file;
  return Path() / file;
}

namespace {

// A temp file of a name no other write uses, so a stray entry left by a crash never blocks a save.
int CreateUniqueTemp(const fs::path& path, fs::path& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path;
    // The process id separates processes and the atomic counter separates threads and successive
    // writes.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name is worth another try; other errors go back to the caller with errno set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Renames without replacing: false with EEXIST when the target is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two codes mean that the flag or the call is not supported; other errors are real
  // answers.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: look first; one process writes the data folder.
  std::error_code ec;
  // Looks at the entry itself without following links, so a link to a missing file also counts as
  // taken.
  if (fs::exists(fs::symlink_status(to, ec))) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Takes over the descriptor and closes it on each path. The caller has just created the target
// exclusively, so removing it after a failure deletes only the partial copy.
bool CopyBytesTo(const fs::path& target, std::string_view bytes, int fd) {
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(target.c_str());
    errno = error;
  }
  return ok;
}

}  // namespace

// A file that cannot be opened gives nothing without a log entry, while an error during reading is
// logged. An empty file gives an empty string, not nothing.
std::optional<std::string> DataFolder::ReadFile(const fs::path& file) {
  const fs::path path = Resolve(file);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      LogFailure("cannot read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

bool DataFolder::WriteFileAtomic(const fs::path& file, std::string_view bytes) {
  const fs::path path = Resolve(file);
  const fs::path folder = path.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error("cannot create the folder " + folder.string() + ": " + ec.message());
    return false;
  }
  fs::path temp;
  int fd = CreateUniqueTemp(path, temp);
  if (fd < 0) {
    LogFailure("cannot create", temp, errno);
    return false;
  }
  if (!FillTemp(fd, bytes, temp)) {
    ::unlink(temp.c_str());
    return false;
  }
  // Both names are in the same folder, hence on one file system, which is what lets rename swap
  // them in a single step.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    LogFailure("cannot replace", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The new name is recorded in the folder, not in the file, so it needs a flush of its own to
  // survive a power loss.
  if (!SyncFolder(folder)) {
    LogFailure("cannot flush the folder of", path, errno);
    return false;
  }
  return true;
}

std::optional<fs::path> DataFolder::MoveAside(const fs::path& file, std::string_view suffix) {
  const fs::path path = Resolve(file);
  for (int number = 0; number < MAX_ASIDE_COPIES; ++number) {
    const fs::path target = AsideName(path, suffix, number);
    if (RenameNoReplace(path, target)) {
      SyncFolder(path.parent_path());
      return target;
    }
    // A taken name moves on to the next number. Anything else, such as a missing source file,
    // would fail again under each name, so the loop ends.
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  LogFailure("cannot move aside", path, errno);
  return std::nullopt;
}

std::optional<fs::path> DataFolder::CopyAside(const fs::path& file, std::string_view suffix) {
  const fs::path path = Resolve(file);
  // Read in full before a target is created, so an unreadable source leaves no empty copy behind.
  const auto bytes = ReadFile(path);
  if (!bytes) {
    LogFailure("cannot copy aside", path, errno);
    return std::nullopt;
  }
  for (int number = 0; number < MAX_ASIDE_COPIES; ++number) {
    const fs::path target = AsideName(path, suffix, number);
    // Exclusive creation tests and claims the name in one step, with no gap between looking and
    // writing.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || !CopyBytesTo(target, *bytes, fd)) break;
    SyncFolder(path.parent_path());
    return target;
  }
  LogFailure("cannot copy aside", path, errno);
  return std::nullopt;
}

}  // namespace engine
