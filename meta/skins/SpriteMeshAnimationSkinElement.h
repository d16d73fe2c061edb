#pragma once

#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteMeshAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "meta/skins/ISkinSetter.h"

namespace Skins {

// Dresses an animated part: every frame of the animation takes the atlas mesh of its name, then the
// renderer its shown meshes, as the instance element does. A frame takes the look alone: pieces worn
// with it would stay behind when the animator moves on to the next frame.
class SpriteMeshAnimationSkinElement : public engine::Component, public ISkinSetter {
 public:
  engine::Ref<engine::SpriteMeshAnimation> spriteMeshAnimation;
  engine::Ref<engine::SpriteMesh> spriteMeshInstance;

  void OnCreate() override;
  void Set(const SkinAtlas& atlas) override;
};

}  // namespace Skins
