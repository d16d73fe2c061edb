#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "meta/skins/ISkinSetter.h"

namespace Skins {

struct SkinMesh;

// Swaps the parts of a bone's sprite mesh for the atlas meshes of the same names; a part the atlas
// does not name keeps its look.
class SpriteMeshInstanceSkinElement : public engine::Component, public ISkinSetter {
 public:
  engine::Ref<engine::SpriteMesh> spriteMesh;

  void OnCreate() override;
  void Set(const SkinAtlas& atlas) override;

  // Pieces a skin added to a part are named "<part>/<piece>", so the next skin can take them off.
  static constexpr char WORN_SEPARATOR = '/';

  // Every part `mesh` shows takes the atlas mesh of its name; the parts `lookOnly` picks take its look
  // without the pieces worn with it.
  static void DressParts(engine::SpriteMesh& mesh, const SkinAtlas& atlas,
                         const std::function<bool(std::string_view part)>& lookOnly = {});
  // The atlas mesh of that name; nothing when the atlas has none, or (logged) when its file is missing.
  static std::shared_ptr<const SkinMesh> FindMesh(const SkinAtlas& atlas, const std::string& name);

 private:
  static void Dress(engine::SpriteMesh& mesh, const std::string& part, const SkinMesh& skinMesh);
};

}  // namespace Skins
