#include "meta/skins/SkinData.h"

#include <nlohmann/json.hpp>

namespace Skins {

const std::string* SkinAtlas::Find(const std::string& name) const {
  for (const std::string& mesh : meshes)
    if (mesh == name) return &mesh;
  return nullptr;
}

SkinData* SkinsList::Item(int id) {
  if (id < 0 || id >= Count()) return nullptr;
  return &skinsData[static_cast<std::size_t>(id)];
}

SkinData* SkinsList::Find(const std::string& skinId) {
  for (SkinData& skin : skinsData)
    if (skin.id == skinId) return &skin;
  return nullptr;
}

SkinData* SkinsList::GetDefault() {
  for (SkinData& skin : skinsData)
    if (skin.isDefault) return &skin;
  return nullptr;
}

std::vector<SkinData*> SkinsList::GetLockedSkins() {
  std::vector<SkinData*> locked;
  for (SkinData& skin : skinsData)
    if (!skin.isUnlocked) locked.push_back(&skin);
  return locked;
}

void FromJson(const engine::OrderedJson& j, SkinAtlas& atlas) {
  const auto meshes = j.find("meshes");
  if (meshes == j.end() || !meshes->is_array()) return;
  for (const auto& mesh : *meshes)
    if (mesh.is_string()) atlas.meshes.push_back(mesh.get<std::string>());
}

void FromJson(const engine::OrderedJson& j, SkinData& skin) {
  engine::ReadField(j, "name", skin.name);
  engine::ReadField(j, "id", skin.id);
  engine::ReadField(j, "unlockedIcon", skin.unlockedIcon);
  engine::ReadField(j, "shadowIcon", skin.shadowIcon);
  engine::ReadField(j, "skinAtlas", skin.skinAtlas);
  engine::ReadField(j, "price", skin.price);
  engine::ReadField(j, "isDefault", skin.isDefault);
}

void FromJson(const engine::OrderedJson& j, SkinsList& list) {
  const auto skins = j.find("skinsData");
  if (skins == j.end() || !skins->is_array()) return;
  for (const auto& entry : *skins) {
    if (!entry.is_object()) continue;
    SkinData skin;
    FromJson(entry, skin);
    list.skinsData.push_back(std::move(skin));
  }
}

}  // namespace Skins
