#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Plays its source through the one-shot player, so the sound survives this object.
class PlaySound : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  bool playOnEnable = false;

  void OnActivate() override {
    if (playOnEnable) Play();
  }
  void Play();
};
