#include "core/audio/HitAudioReciever.h"

#include "core/EngineExtensions.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

void HitAudioReciever::TryToPlaySound() {
  if (canPlaySound) StartRoutine(PlayThenCoolDown());
}

engine::Routine HitAudioReciever::PlayThenCoolDown() {
  canPlaySound = false;
  engine::AudioSource* source = audioSource.Get();
  const auto clip = ListExtension::GetRandom(audioPool);
  if (source && clip) {
    source->clip = clip;
    source->Play();
  } else {
    // Still cools down, so wrong data is reported once per delay rather than once per contact.
    engine::Log::Error("impact sounds on \"" + Object().Name() +
                       "\" need an audio source and a clip in the pool");
  }
  co_await engine::WaitSeconds(playDelay);
  canPlaySound = true;
}
