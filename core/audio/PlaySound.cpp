/*
 * Hands the source to the one-shot player; an empty handle plays nothing.
 */
#include "core/audio/PlaySound.h"

#include "core/audio/AudioIndividualPlayer.h"

void PlaySound::Play() {
  if (const engine::AudioSource* source = audioSource.Get())
    AudioIndividualPlayer::CreateIndividualPlayer(source);
}
