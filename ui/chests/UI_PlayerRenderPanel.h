#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace SkinsShop {

// A character standing away from the play field, filmed by its own camera into a picture that an
// interface element shows.
class UI_PlayerRenderPanel : public engine::Component {
 public:
  engine::Ref<engine::Camera> renderCamera;
  int textureWidth = 512;
  int textureHeight = 512;

  void OnCreate() override;
  const std::shared_ptr<engine::RenderTexture>& Picture() const { return picture_; }

 private:
  std::shared_ptr<engine::RenderTexture> picture_;
};

}  // namespace SkinsShop
