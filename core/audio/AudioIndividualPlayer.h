#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

// Plays a sound to its end on a kept object of its own, so the sound outlives whatever started it.
// The starter's source is only read: its clip, volume and mixer group are copied onto the player's
// own source, and the starter is never moved or destroyed.
class AudioIndividualPlayer : public engine::Component {
 public:
  static constexpr std::string_view OBJECT_NAME_PREFIX = "IndividualAudioSource_";

  engine::Ref<engine::AudioSource> itsAudioSource;

  // Nothing when no source, or a source without a clip, is given.
  static AudioIndividualPlayer* CreateIndividualPlayer(const engine::AudioSource* audioSource);

 private:
  engine::Routine DestroyAfter(float seconds);
};
