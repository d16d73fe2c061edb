#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace solver {

struct Child {
  pid_t pid = -1;
  std::string outputFile;
};

// Runs `args` with its standard output and error in files; the arguments never pass through a shell.
Child Spawn(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile);
// The child's exit code, or -1 when it did not exit by itself.
int Wait(const Child& child);
std::string ReadText(const std::filesystem::path& file);
std::filesystem::path SelfPath();

}  // namespace solver
