#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

// The scene's one player of impact noise: a random clip of its pool on its own source, then a cooldown,
// so a pile of bodies landing at once makes one sound rather than a roar.
class HitAudioReciever : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audioPool;
  float playDelay = 0.5f;
  bool canPlaySound = true;

  void OnFirstFrame() override { audioSource = GetComponent<engine::AudioSource>(); }
  void TryToPlaySound();

 private:
  engine::Routine PlayThenCoolDown();

  engine::Ref<engine::AudioSource> audioSource;
};
