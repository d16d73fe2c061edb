#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class RenderTexture;
}

namespace QuorvelAdsManager {

// Gives its element's raw image a texture of the element's own size for something else to draw into.
class RenderTextureGUI : public engine::Component {
 public:
  std::shared_ptr<engine::RenderTexture> renderTexture;

  void OnCreate() override;
  void LateTick() override;
  std::shared_ptr<engine::RenderTexture> GetRenderTexture() const { return renderTexture; }
};

}  // namespace QuorvelAdsManager
