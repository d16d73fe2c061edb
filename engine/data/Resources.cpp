/*
 * Turns extensionless resource paths into files, text, JSON and templates, and keeps loaded assets
 * in a cache keyed by type and path. Find does the path lookup for the loading functions, LoadJson
 * builds on LoadText, and LoadTemplate adds the cache on top. Root folder, cache and loaders live
 * together in the current engine context. Hold counts only mark entries as wanted; entries leave
 * the cache in UnloadUnused or when the data root changes.
 */
#include "engine/data/Resources.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/Template.h"
#include "engine/platform/Log.h"

#ifndef TS_DATA_DIR
#define TS_DATA_DIR "data"
#endif

namespace engine {
namespace {

// Order is priority: with both Gun.json and Gun.txt present, "Gun" finds the JSON file.
constexpr std::array<std::string_view, 6> EXTENSIONS = {".json", ".ini", ".txt", ".png", ".wav", ".ogg"};

struct CacheEntry {
  std::shared_ptr<const void> asset;
  int holds = 0;
};

using CacheKey = std::pair<std::type_index, std::string>;

struct ResourceState {
  // The environment variable wins over the folder compiled in, and is read when the state is
  // created.
  std::filesystem::path root = [] {
    if (const char* env = std::getenv("TUMBLESTRIKE_DATA")) return std::filesystem::path(env);
    return std::filesystem::path(TS_DATA_DIR);
  }();
  std::map<CacheKey, CacheEntry> cache;
  std::map<std::type_index, std::function<std::shared_ptr<const void>(std::string_view)>> loaders;
};

ResourceState& S() {
  return EngineContext::Current().Table<ResourceState>();
}

std::filesystem::path& Root() {
  return S().root;
}

std::map<CacheKey, CacheEntry>& Cache() {
  return S().cache;
}

std::map<std::type_index, std::function<std::shared_ptr<const void>(std::string_view)>>& Loaders() {
  return S().loaders;
}

// A resource path must stay inside data/Resources: no parent steps, no absolute paths.
bool IsSafeResourcePath(std::string_view path) {
  // Two dots are refused anywhere in the path, even inside a name such as "a..b".
  if (path.empty() || path.find("..") != std::string_view::npos) return false;
  return path.front() != '/' && path.front() != '\\';
}

}  // namespace

const std::filesystem::path& Resources::DataRoot() {
  return Root();
}

// Hold counts go with the cache entries, while the loaders stay set.
void Resources::SetDataRoot(std::filesystem::path root) {
  Root() = std::move(root);
  Cache().clear();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  const std::filesystem::path base = Root() / "Resources" / std::filesystem::path(path);
  std::error_code ec;
  for (std::string_view ext : EXTENSIONS) {
    std::filesystem::path candidate = base;
    // Appended rather than replacing an extension, so "Gun.v2" becomes "Gun.v2.json".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  // Tried last, so a path that already carries its extension still resolves.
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

bool Resources::ReadJson(std::string_view path,
                         const std::function<bool(const OrderedJson&, const std::string& file)>& read) {
  std::string file;
  const auto json = LoadJson(path, &file);
  return json && read(*json, file);
}

// `file` is filled as soon as the file is found, so it is set even when the text then fails to
// parse. An absent file returns nothing without logging.
std::optional<OrderedJson> Resources::LoadJson(std::string_view path, std::string* file) {
  auto found = Find(path);
  if (!found) return std::nullopt;
  std::string name = found->lexically_relative(Root() / "Resources").generic_string();
  if (file) *file = name;
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  auto json = ParseJson(*text);
  if (!json) Log::Error(name + ": not valid JSON");
  return json;
}

// Failures are not cached, so a later call looks for the file again.
std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
  const std::type_index type(typeid(Template));
  if (auto hit = Cached(type, path)) return std::static_pointer_cast<const Template>(hit);
  std::string file;
  auto json = LoadJson(path, &file);
  if (!json) return nullptr;
  // The name is the part after the last slash: in "GameModes/Gun" the slash is at 9, so the name
  // starts at 10 and is "Gun". Without a slash it is the whole path.
  std::string_view name =
      path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
  auto loaded = std::make_shared<const Template>(std::string(name), file, std::move(*json));
  Store(type, path, loaded);
  return loaded;
}

void Resources::SetAnyLoader(std::type_index type, AnyLoader loader) {
  Loaders()[type] = std::move(loader);
}

const Resources::AnyLoader* Resources::FindLoader(std::type_index type) {
  auto it = Loaders().find(type);
  return it == Loaders().end() ? nullptr : &it->second;
}

std::shared_ptr<const void> Resources::Cached(std::type_index type, std::string_view path) {
  auto it = Cache().find({type, std::string(path)});
  return it == Cache().end() ? nullptr : it->second.asset;
}

// Replaces only the asset; an existing entry keeps its hold count.
void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<const void> asset) {
  Cache()[{type, std::string(path)}].asset = std::move(asset);
}

// An asset already cached stays, and the one passed in is then ignored, though the hold still
// counts.
void Resources::Hold(std::type_index type, const std::string& path, std::shared_ptr<const void> asset) {
  CacheEntry& entry = Cache()[{type, path}];
  if (!entry.asset) entry.asset = std::move(asset);
  ++entry.holds;
}

// Tolerates a missing entry, since SetDataRoot may have dropped it in the meantime. Reaching zero
// does not free the asset; that waits for UnloadUnused.
void Resources::Release(std::type_index type, const std::string& path) {
  auto it = Cache().find({type, path});
  if (it != Cache().end() && it->second.holds > 0) --it->second.holds;
}

int Resources::HoldCount(std::type_index type, std::string_view path) {
  auto it = Cache().find({type, std::string(path)});
  return it == Cache().end() ? 0 : it->second.holds;
}

// Only the cache's own reference is dropped, so an asset lives on while another shared pointer to
// it exists.
void Resources::UnloadUnused() {
  std::erase_if(Cache(), [](const auto& item) { return item.second.holds <= 0; });
}

std::size_t Resources::CachedCount() {
  return Cache().size();
}

}  // namespace engine
