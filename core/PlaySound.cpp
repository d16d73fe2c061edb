/*
 * Hands its audio source to AudioIndividualPlayer, or does nothing when the reference is empty.
 */
#include "core/PlaySound.h"

#include "core/AudioIndividualPlayer.h"

void PlaySound::Play() {
  if (const engine::AudioSource* source = audioSource.Get())
    AudioIndividualPlayer::CreateIndividualPlayer(source);
}
