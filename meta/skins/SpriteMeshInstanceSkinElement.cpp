/*
 * Swaps the looks of a sprite mesh's parts for the atlas meshes of the same names. Worn pieces are
 * added to the same part list under names made of the part, a separator and the piece. That naming
 * lets a later dressing tell them from real parts and remove them before adding new ones.
 */
#include "meta/skins/SpriteMeshInstanceSkinElement.h"

#include <algorithm>

#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinMesh.h"

namespace Skins {
namespace {

// Relies on real part names not containing the separator.
bool IsWornPiece(const engine::SpriteMeshPart& p) {
  return p.name.find(SpriteMeshInstanceSkinElement::WORN_SEPARATOR) != std::string::npos;
}

// Takes the pieces by value, so the renaming never touches the SkinMesh they come from.
std::vector<engine::SpriteMeshPart> Named(std::vector<engine::SpriteMeshPart> pieces,
                                          const std::string& part) {
  for (auto& piece : pieces) piece.name = part + SpriteMeshInstanceSkinElement::WORN_SEPARATOR + piece.name;
  return pieces;
}

}  // namespace

void SpriteMeshInstanceSkinElement::OnCreate() {
  if (!spriteMesh.Get()) spriteMesh = GetComponent<engine::SpriteMesh>();
}

void SpriteMeshInstanceSkinElement::Set(const SkinAtlas& atlas) {
  if (engine::SpriteMesh* mesh = spriteMesh.Get()) DressParts(*mesh, atlas);
}

std::shared_ptr<const SkinMesh> SpriteMeshInstanceSkinElement::FindMesh(const SkinAtlas& atlas,
                                                                        const std::string& name) {
  const std::string* path = atlas.Find(name);
  // A name the atlas lacks is normal and passes quietly; only a listed mesh that fails to load is
  // logged.
  if (!path) return nullptr;
  auto skinMesh = engine::Resources::Load<SkinMesh>(*path);
  if (!skinMesh) engine::Log::Error("no sprite mesh \"" + *path + "\" for the part \"" + name + "\"");
  return skinMesh;
}

void SpriteMeshInstanceSkinElement::DressParts(engine::SpriteMesh& mesh, const SkinAtlas& atlas,
                                               const std::function<bool(std::string_view part)>& lookOnly) {
  // The names are copied first because Dress inserts into and erases from mesh.parts, which would
  // break a loop over it. Worn pieces are left out so they aren't dressed as parts.
  std::vector<std::string> shown;
  for (const auto& p : mesh.parts)
    if (!IsWornPiece(p)) shown.push_back(p.name);
  for (const std::string& part : shown) {
    auto skinMesh = FindMesh(atlas, part);
    if (!skinMesh) continue;
    if (lookOnly && lookOnly(part)) {
      // Empty piece lists still clear whatever the part wore before.
      Dress(mesh, part, SkinMesh{skinMesh->look, {}, {}});
    } else {
      Dress(mesh, part, *skinMesh);
    }
  }
}

void SpriteMeshInstanceSkinElement::Dress(engine::SpriteMesh& mesh, const std::string& part,
                                          const SkinMesh& skinMesh) {
  // The separator belongs to the prefix, so dressing "Arm" doesn't strip the pieces of a part
  // called "ArmLower".
  const std::string prefix = part + WORN_SEPARATOR;
  // Erasing comes before the search, since it would invalidate the iterator found below.
  std::erase_if(mesh.parts, [&](const engine::SpriteMeshPart& p) { return p.name.starts_with(prefix); });
  auto it = std::find_if(mesh.parts.begin(), mesh.parts.end(),
                         [&](const engine::SpriteMeshPart& p) { return p.name == part; });
  if (it == mesh.parts.end()) return;
  it->look = skinMesh.look;
  const auto over = Named(skinMesh.over, part);
  // Inserting can move the whole vector, so the iterator is taken anew: insert returns the first
  // new piece, or the following position if there are none, and one back is the part. With Torso,
  // Head, Arm and a hat over the head, the list becomes Torso, Head, hat, Arm and the iterator is
  // on Head again.
  it = mesh.parts.insert(it + 1, over.begin(), over.end()) - 1;
  const auto under = Named(skinMesh.under, part);
  // Pieces inserted at the part's position land in front of it, so a scarf under the head gives
  // Torso, scarf, Head, hat, Arm.
  mesh.parts.insert(it, under.begin(), under.end());
}

}  // namespace Skins
