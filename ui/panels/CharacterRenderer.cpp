#include "ui/panels/CharacterRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int MIN_TEXTURE_SIDE = 16;

}  // namespace

void CharacterRenderer::OnCreate() {
  engine::RawImage* image = view.Get();
  engine::Camera* eye = camera.Get();
  if (!image || !eye) return;
  const engine::Vec2 size = image->Object().GetComponent<engine::RectTransform>()
                                ? image->Object().GetComponent<engine::RectTransform>()->sizeDelta
                                : engine::Vec2{256.0f, 256.0f};
  texture = std::make_shared<engine::RenderTexture>(std::max(MIN_TEXTURE_SIDE, static_cast<int>(size.x)),
                                                    std::max(MIN_TEXTURE_SIDE, static_cast<int>(size.y)));
  eye->targetTexture = texture;
}

void CharacterRenderer::OnFirstFrame() {
  // The camera draws into a texture of fixed canvas size, so the figure keeps its share of the view on
  // every screen without rescaling the camera.
  if (!AwakeAnimationName.empty()) AnimateCharacter(AwakeAnimationName);
  for (const engine::ObjectRef& ref : refreshObjects) {
    if (engine::GameObject* object = ref.Get()) {
      object->SetActive(false);
      object->SetActive(true);
    }
  }
}

void CharacterRenderer::LateTick() {
  // The texture is made on whichever renderer draws, so it is asked for each frame.
  if (engine::RawImage* image = view.Get()) image->texture = texture ? texture->Texture() : nullptr;
}

void CharacterRenderer::AnimateCharacter(std::string AnimationName) {
  if (engine::Animator* animator = CharacterAnimator.Get()) animator->Play(AnimationName);
}
