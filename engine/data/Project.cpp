/*
 * Answers questions about layers, tags, sorting layers and gravity from one table held by the
 * current engine context. Queries reach it through Loaded, which parses the JSON file on first
 * need; Load first sets defaults and then lets each key present in the file replace its part.
 * SetCollides edits the matrix in memory only, and Reload discards such edits by reading the file
 * again. The version number ties these together, moving on with each load and each real matrix
 * change.
 */
#include "engine/data/Project.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* FILE_NAME = "Project.json";

struct Table {
  std::array<std::string, Project::LAYER_COUNT> layers;
  std::array<std::uint32_t, Project::LAYER_COUNT> collides;  // bit b of row a: a collides with b
  std::uint64_t version = 0;
  std::vector<std::string> tags{"Untagged"};
  std::vector<std::string> sortingLayers{"Default"};
  Vec2 gravity{0.0f, -9.81f};
  bool loaded = false;
};

Table& T() {
  return EngineContext::Current().Table<Table>();
}

bool InRange(int i) {
  return i >= 0 && i < Project::LAYER_COUNT;
}

// Anything but an array keeps the names already in `out`, while an array replaces them all, even
// when empty. Non-strings are skipped and later names move up: ["A", 3, "B"] puts "B" at index 1.
void ReadNames(const OrderedJson& j, std::vector<std::string>& out) {
  if (!j.is_array()) return;
  out.clear();
  for (auto& name : j)
    if (name.is_string()) out.push_back(name.get<std::string>());
}

// "ignoredCollisions": [["Bullet", "Bullet"], ...]: every other pair collides.
void ReadIgnored(const OrderedJson& j, Table& t) {
  if (!j.is_array()) return;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const OrderedJson& pair = j[i];
    int a = -1, b = -1;
    if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
      a = Project::LayerIndex(pair[0].get<std::string>());
      b = Project::LayerIndex(pair[1].get<std::string>());
    }
    if (a < 0 || b < 0) {
      Log::Error(std::string(FILE_NAME) + ": /ignoredCollisions/" + std::to_string(i) +
                 ": not a pair of layer names");
      continue;
    }
    // Both rows are cleared to keep the matrix symmetric. For layers 3 and 5, row 3 becomes
    // 0xffffffdf and row 5 becomes 0xfffffff7.
    t.collides[a] &= ~(1u << b);
    t.collides[b] &= ~(1u << a);
  }
}

void Load(Table& t) {
  // Saved across the reset so that the number keeps growing; a reload at version 4 gives 5 even if
  // the file is unchanged.
  const std::uint64_t version = t.version;
  t = Table{};
  t.version = version + 1;
  t.loaded = true;  // before the pairs below look layers up by name
  t.layers[0] = "Default";
  t.collides.fill(0xffffffffu);
  const std::filesystem::path file = Resources::DataRoot() / FILE_NAME;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto json = in ? ParseJson(text.str()) : std::nullopt;
  // The table already counts as loaded here, so a failed read is not repeated on each query;
  // Reload tries again.
  if (!json || !json->is_object()) {
    Log::Error(std::string(FILE_NAME) + ": missing or not valid JSON; only the layer \"Default\" exists");
    return;
  }
  // The position in the array is the layer's index. A non-string leaves its slot as it was, and
  // entries past the last slot are dropped.
  if (auto it = json->find("layers"); it != json->end() && it->is_array()) {
    for (std::size_t i = 0; i < it->size() && i < t.layers.size(); ++i)
      if ((*it)[i].is_string()) t.layers[i] = (*it)[i].get<std::string>();
  }
  if (auto it = json->find("ignoredCollisions"); it != json->end()) ReadIgnored(*it, t);
  if (auto it = json->find("tags"); it != json->end()) ReadNames(*it, t.tags);
  if (auto it = json->find("sortingLayers"); it != json->end()) ReadNames(*it, t.sortingLayers);
  if (auto it = json->find("gravity"); it != json->end()) ReadVec2(*it, t.gravity);
}

Table& Loaded() {
  Table& t = T();
  if (!t.loaded) Load(t);
  return t;
}

}  // namespace

int Project::LayerIndex(std::string_view name) {
  if (name.empty()) return -1;
  const Table& t = Loaded();
  for (int i = 0; i < LAYER_COUNT; ++i)
    if (t.layers[i] == name) return i;
  return -1;
}

const std::string& Project::LayerName(int index) {
  static const std::string none;
  return InRange(index) ? Loaded().layers[index] : none;
}

bool Project::Collides(int a, int b) {
  if (!InRange(a) || !InRange(b)) return false;
  return (Loaded().collides[a] >> b) & 1u;
}

// Returning early when the pair already has this value keeps the version still, so a repeated call
// looks like no change.
void Project::SetCollides(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b) || Collides(a, b) == collide) return;
  Table& t = Loaded();
  if (collide) {
    t.collides[a] |= 1u << b;
    t.collides[b] |= 1u << a;
  } else {
    t.collides[a] &= ~(1u << b);
    t.collides[b] &= ~(1u << a);
  }
  ++t.version;
}

std::uint64_t Project::CollisionMatrixVersion() {
  return Loaded().version;
}

const std::vector<std::string>& Project::Tags() {
  return Loaded().tags;
}

bool Project::HasTag(std::string_view tag) {
  const auto& tags = Tags();
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

int Project::SortingLayerIndex(std::string_view name) {
  const auto& layers = SortingLayers();
  auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& Project::SortingLayers() {
  return Loaded().sortingLayers;
}

Vec2 Project::Gravity() {
  return Loaded().gravity;
}

// Calls Load directly because Loaded would skip a table that was already read.
void Project::Reload() {
  Load(T());
}

}  // namespace engine
