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

}  // namespace Skins
