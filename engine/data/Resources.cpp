#include "engine/data/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

#ifndef TS_DATA_DIR
#define TS_DATA_DIR "data"
#endif

namespace engine {
namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("TUMBLESTRIKE_DATA")) return std::filesystem::path(env);
    return std::filesystem::path(TS_DATA_DIR);
  }();
  return root;
}

constexpr std::array<std::string_view, 6> EXTENSIONS = {".json", ".ini", ".txt", ".png", ".wav", ".ogg"};

}  // namespace

const std::filesystem::path& Resources::DataRoot() { return Root(); }

void Resources::SetDataRoot(std::filesystem::path root) { Root() = std::move(root); }

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
  if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  const std::filesystem::path base = Root() / "Resources" / std::filesystem::path(path);
  std::error_code ec;
  for (std::string_view ext : EXTENSIONS) {
    std::filesystem::path candidate = base;
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  if (std::filesystem::is_regular_file(base, ec)) return base;
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
