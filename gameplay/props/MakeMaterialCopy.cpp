/*
 * Copies a material on the first frame and hands that single copy to the target renderers; before
 * then MaterialInstance() returns null.
 */
#include "gameplay/props/MakeMaterialCopy.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

void MakeMaterialCopy::OnFirstFrame() {
  if (!materialInstance) {
    engine::Log::Error("MakeMaterialCopy on \"" + Object().Name() + "\" has no material to copy");
    return;
  }
  shaderMaterialCopy = materialInstance->Copy();
  // Empty entries in the list are skipped.
  for (const auto& target : targetRenderers)
    if (engine::Renderer* renderer = target.Get()) renderer->sharedMaterial = shaderMaterialCopy;
}
