#pragma once

#include <functional>
#include <vector>

#include "engine/render/SpriteMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Fades the sprite meshes of its object's direct children out or in, then calls back once.
class BodyFader : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void OnFirstFrame() override;
  void Tick() override;

  void FadeOut(float time, Callback completionCallback);
  void FadeIn(float time, Callback completionCallback);

  float AlphaFadeValue() const { return _alphaFadeValue; }
  bool Fading() const { return _fadeOut || _fadeIn; }

 private:
  void Start(float time, Callback completionCallback, float opacity);
  void WriteAlpha();
  // Opacity at the current time; a fade of no time ends at once.
  float Progress() const;

  std::vector<engine::Ref<engine::SpriteMesh>> _sprites;
  bool _fadeOut = false;
  bool _fadeIn = false;
  float _alphaFadeValue = 1.0f;
  float _currTime = 0.0f;
  float _targetTime = 0.0f;
  Callback _completionCallback;
};
