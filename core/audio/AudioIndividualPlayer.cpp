/*
 * Builds a new object with its own source and a timer, starts the sound and destroys the object
 * once the clip's length has passed. The timer routine runs on the new player, so the clean-up
 * does not depend on the starter.
 */
#include "core/audio/AudioIndividualPlayer.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

AudioIndividualPlayer* AudioIndividualPlayer::CreateIndividualPlayer(const engine::AudioSource* audioSource) {
  if (!audioSource) return nullptr;
  const auto& clip = audioSource->clip;
  if (!clip) {
    // Without a clip there is neither a name for the player nor a length to time it by.
    engine::Log::Error("one-shot sound on \"" + audioSource->Object().Name() + "\" has no clip");
    return nullptr;
  }

  engine::Scene& scene = audioSource->GetScene();
  engine::GameObject* object = scene.CreateObject(std::string(OBJECT_NAME_PREFIX) + clip->Name());
  // Without this, a sound started just before a scene change would be cut off with the old scene.
  scene.DontDestroyOnLoad(object);
  auto* player = object->AddComponent<AudioIndividualPlayer>();
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->volume = audioSource->volume;
  source->outputGroup = audioSource->outputGroup;
  player->itsAudioSource = source;

  source->Play();
  // The clip's own length sets the object's lifetime: a 2.5 s clip keeps it for 2.5 s.
  player->StartRoutine(player->DestroyAfter(clip->Length()));
  return player;
}

engine::Routine AudioIndividualPlayer::DestroyAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  GetScene().Destroy(&Object());
}
