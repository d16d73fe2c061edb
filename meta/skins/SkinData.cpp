/*
 * Lookups over a skin atlas and the skins list, all linear except access by index. The returned
 * pointers point into the vectors, so they hold only until those change. Nothing found gives null.
 */
#include "meta/skins/SkinData.h"

#include <nlohmann/json.hpp>

#include "meta/skins/SkinMesh.h"

namespace Skins {

std::string_view SkinMesh::AssetName(std::string_view path) {
  // The result is a view into the caller's characters; a path without a slash, such as "Head",
  // comes back whole.
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const std::string* SkinAtlas::Find(const std::string& name) const {
  for (const std::string& mesh : meshes)
    if (SkinMesh::AssetName(mesh) == name) return &mesh;
  return nullptr;
}

SkinData* SkinsList::Item(int id) {
  // With 3 skins the valid ids are 0 to 2; -1 and 3 give null.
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
