/*
 * Dresses an animated part in two passes: first the animation's own frames, then the parts the
 * sprite mesh is showing. Either reference may be missing, and the other is still dressed.
 */
#include "meta/skins/SpriteMeshAnimationSkinElement.h"

#include "engine/scene/GameObject.h"
#include "meta/skins/SkinMesh.h"
#include "meta/skins/SpriteMeshInstanceSkinElement.h"

namespace Skins {

void SpriteMeshAnimationSkinElement::OnCreate() {
  // A reference set beforehand wins; the component on the same object is only a fallback.
  if (!spriteMeshAnimation.Get()) spriteMeshAnimation = GetComponent<engine::SpriteMeshAnimation>();
  if (!spriteMeshInstance.Get()) spriteMeshInstance = GetComponent<engine::SpriteMesh>();
}

void SpriteMeshAnimationSkinElement::Set(const SkinAtlas& atlas) {
  engine::SpriteMeshAnimation* animation = spriteMeshAnimation.Get();
  if (animation)
    for (engine::SpriteMeshPart& frame : animation->frames)
      if (auto skinMesh = SpriteMeshInstanceSkinElement::FindMesh(atlas, frame.name))
        frame.look = skinMesh->look;
  engine::SpriteMesh* mesh = spriteMeshInstance.Get();
  if (!mesh) return;
  // The test is true for parts that are also animation frames, which then take the look without
  // worn pieces. With no animation it is false for every part, so all are dressed in full.
  SpriteMeshInstanceSkinElement::DressParts(
      *mesh, atlas, [animation](std::string_view part) { return animation && animation->HasFrame(part); });
}

}  // namespace Skins
