/*
 * Runs other programs through posix_spawn and reads back what they leave in files. A Child from
 * Spawn is handed to Wait once, which reaps it and gives its exit code.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace solver {

Child Spawn(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // The list must end in null; its other pointers borrow from `args`, which outlives the call.
  argv.push_back(nullptr);
  Child child;
  child.outputFile = outFile;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int Wait(const Child& child) {
  // waitpid takes -1 to mean any child, so without this check a failed spawn would reap some other
  // process.
  if (child.pid < 0) return -1;
  int status = 0;
  if (waitpid(child.pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path SelfPath() {
  return fs::read_symlink("/proc/self/exe");
}

}  // namespace solver
