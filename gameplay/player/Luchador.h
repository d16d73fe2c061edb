#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimInput.h"
#include "gameplay/player/IThrowIndicator.h"

// The player's character root: its aim input, its throw preview, and the rule that a character thrown
// out of view is gone.
class Luchador : public engine::Component {
 public:
  engine::Ref<IAimInput> input;
  engine::Ref<IThrowIndicator> throwIndicator;
  engine::Ref<engine::Camera> mainCamera;

  IAimInput* Input() const { return input.Get(); }
  IThrowIndicator* ThrowIndicator() const { return throwIndicator.Get(); }

  void OnCreate() override;
  void OnFirstFrame() override { mainCamera = engine::Camera::Main(); }
  void Tick() override;
};
