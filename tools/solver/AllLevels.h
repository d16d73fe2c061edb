#pragma once

#include <filesystem>

namespace solver {

// Every level the catalogues name, each in a process of its own, `jobs` at a time; prints the table and
// holds every result to the rules.
int RunAll(const std::filesystem::path& out, int jobs, bool checkOnly);
// One scripted win of each mode, played twice by fresh runs: both must win.
int ReplayScripts(const std::filesystem::path& scripts, const std::filesystem::path& out);

}  // namespace solver
