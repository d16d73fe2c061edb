#include "ui/houseads/RenderTextureGUI.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace QuorvelAdsManager {

void RenderTextureGUI::OnCreate() {
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{1.0f, 1.0f};
  renderTexture = std::make_shared<engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
  LateTick();
}

void RenderTextureGUI::LateTick() {
  // The texture belongs to whichever renderer is up, so it is handed over again each frame.
  if (auto* image = GetComponent<engine::RawImage>()) image->texture = renderTexture->Texture();
}

}  // namespace QuorvelAdsManager
