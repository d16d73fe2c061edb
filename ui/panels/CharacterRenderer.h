#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

// A character shown inside an interface panel: a second camera draws a small figure kept far from the
// level into a texture that a raw image in the panel shows.
class CharacterRenderer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Animator> CharacterAnimator;
  std::string AwakeAnimationName;
  std::vector<engine::ObjectRef> refreshObjects;
  // The image that shows what the camera draws; the texture takes the image's size in canvas pixels.
  engine::Ref<engine::RawImage> view;

  void OnCreate() override;
  void OnFirstFrame() override;
  void LateTick() override;

  void AnimateCharacter(std::string AnimationName);

 private:
  std::shared_ptr<engine::RenderTexture> texture;
};
