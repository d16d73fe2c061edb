/*
 * Loads materials from JSON resources and hands out one object per path. A field read goes from
 * the path string to Shared, which looks in the table of the current engine context and only on a
 * miss reads the resource, parses it with FromJson and stores the result. Writing goes the other
 * way and needs nothing but the path kept in the object.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Look.h"

namespace engine {
namespace {

struct SharedMaterials {
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byPath;
};

}  // namespace

float Material::GetFloat(std::string_view key) const {
  auto it = floats.find(key);
  return it == floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view key, float value) {
  floats.insert_or_assign(std::string(key), value);
}

bool Material::HasFloat(std::string_view key) const {
  return floats.find(key) != floats.end();
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  // Without a path FieldCodec's Write stores null, so a copy is not saved as the asset it came
  // from.
  copy->path.clear();
  return copy;
}

std::optional<Material> Material::FromJson(const OrderedJson& j) {
  if (!j.is_object()) return std::nullopt;
  Material m;
  m.name = j.value("name", std::string());
  if (j.contains("color")) m.color = ParseColor(j["color"], Color::White());
  const auto floats = j.find("floats");
  // Entries that are not numbers are skipped; the rest of the material is still read.
  if (floats != j.end() && floats->is_object())
    for (auto it = floats->begin(); it != floats->end(); ++it)
      if (it->is_number()) m.floats[it.key()] = it->get<float>();
  return m;
}

std::shared_ptr<Material> Material::Shared(std::string_view path) {
  auto& byPath = EngineContext::Current().Table<SharedMaterials>().byPath;
  if (auto it = byPath.find(path); it != byPath.end()) return it->second;
  auto j = Resources::LoadJson(path);
  auto material = j ? FromJson(*j) : std::nullopt;
  if (!material) {
    Log::Warning("material \"" + std::string(path) + "\" not found");
    // The null entry answers later calls from the table, with no second read.
    byPath.emplace(std::string(path), nullptr);  // said once
    return nullptr;
  }
  material->path = std::string(path);
  auto shared = std::make_shared<Material>(std::move(*material));
  byPath.emplace(std::string(path), shared);
  return shared;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const OrderedJson& j, std::shared_ptr<Material>& v,
                                                 const ReadContext&) {
  if (field_detail::IsNull(j)) {
    v.reset();
    return true;
  }
  std::string path;
  // When the value cannot be read, v keeps what it held.
  if (!field_detail::ReadValue(j, path)) return false;
  v = path.empty() ? nullptr : Material::Shared(path);
  return true;
}

void FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v, OrderedJson& out) {
  if (v && !v->path.empty()) {
    field_detail::WriteValue(v->path, out);
  } else {
    field_detail::SetNull(out);
  }
}

}  // namespace engine
