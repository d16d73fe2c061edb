#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Gives a group of renderers one private copy of a material: a value set through any of them shows on
// all of them and on nothing else that draws with the original.
class MakeMaterialCopy : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Renderer>> targetRenderers;
  std::shared_ptr<engine::Material> materialInstance;
  std::shared_ptr<engine::Material> shaderMaterialCopy;

  MakeMaterialCopy() { targetRenderers.clear(); }

  void OnFirstFrame() override;

  const std::shared_ptr<engine::Material>& MaterialInstance() const { return shaderMaterialCopy; }
};
