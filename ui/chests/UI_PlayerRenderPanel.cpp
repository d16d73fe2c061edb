/*
 * Makes one render texture on creation and shares it between the camera and whoever asks for
 * Picture.
 */
#include "ui/chests/UI_PlayerRenderPanel.h"

#include <algorithm>

namespace SkinsShop {

void UI_PlayerRenderPanel::OnCreate() {
  // A width or height of zero or less becomes one pixel.
  picture_ = std::make_shared<engine::RenderTexture>(std::max(1, textureWidth), std::max(1, textureHeight));
  if (engine::Camera* camera = renderCamera.Get()) camera->targetTexture = picture_;
}

}  // namespace SkinsShop
