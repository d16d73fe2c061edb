/*
 * Plays one main voice and a list of one-shots on channels claimed from AudioDevice. Each voice
 * remembers its channel with the id of its play, and that pair is checked before the channel is
 * touched, since another play may have taken it since. Tick starts a delayed play when its time
 * comes and refreshes the volume of the voices.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Time.h"

namespace engine {

bool AudioSource::IsMusic() const {
  return outputGroup == AudioMixer::MUSIC;
}

float AudioSource::EffectiveGain(float volumeScale) const {
  // Only the source's own part is clamped. Volume 0.5 in a group at -20 dB gives 0.05, which
  // ApplyVolume rounds from 6.4 to 6 of 128.
  return std::clamp(volume * volumeScale, 0.0f, 1.0f) * AudioMixer::GroupGain(outputGroup);
}

void AudioSource::ApplyVolume(const Voice& voice) const {
  if (!AudioDevice::Owns(voice.channel, voice.playId)) return;
  Mix_Volume(voice.channel, static_cast<int>(std::lround(EffectiveGain(voice.volumeScale) * MIX_MAX_VOLUME)));
}

bool AudioSource::Start(const std::shared_ptr<AudioClip>& what, bool loops, Voice& voice, float volumeScale) {
  if (!what || !what->Chunk()) return false;
  // One-shots of a music source take an effects channel, so they don't cut off the music.
  const bool music = IsMusic() && &voice == &main_;
  voice.playId = AudioDevice::NextPlayId();
  voice.volumeScale = volumeScale;
  voice.channel = AudioDevice::Claim(music, voice.playId);
  if (voice.channel < 0) return false;
  // Set before the sound starts, because a mixer channel keeps the volume of its previous play.
  ApplyVolume(voice);
  if (Mix_PlayChannel(voice.channel, what->Chunk(), loops ? -1 : 0) < 0) {
    voice.channel = -1;
    return false;
  }
  // Comes after the play call, as starting on a busy channel ends the old sound and drops its
  // effects.
  if (music) AudioDevice::AttachMusicEffect();
  return true;
}

void AudioSource::Halt(Voice& voice) {
  if (AudioDevice::Owns(voice.channel, voice.playId)) Mix_HaltChannel(voice.channel);
  voice.channel = -1;
}

void AudioSource::Play() {
  // Clears a pending delay, or Tick would start the clip again.
  delayed_ = false;
  Halt(main_);
  Start(clip, loop, main_, 1.0f);
}

void AudioSource::PlayDelayed(float seconds) {
  Halt(main_);
  delayed_ = true;
  playAt_ = Time::UnscaledNow() + std::max(0.0f, seconds);
}

void AudioSource::Stop() {
  delayed_ = false;
  Halt(main_);
}

bool AudioSource::IsPlaying() const {
  // A play still waiting for its delay counts as playing.
  return delayed_ || AudioDevice::IsPlaying(main_.channel, main_.playId);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  // Finished one-shots are dropped only here and on deactivation.
  std::erase_if(oneShots_, [](const Voice& v) { return !AudioDevice::IsPlaying(v.channel, v.playId); });
  Voice voice;
  if (Start(oneShot, false, voice, volumeScale)) oneShots_.push_back(voice);
}

void AudioSource::Tick() {
  if (delayed_ && Time::UnscaledNow() >= playAt_) Play();
  // Mixer volumes may have changed since the play began.
  ApplyVolume(main_);
  for (const Voice& v : oneShots_) ApplyVolume(v);
}

void AudioSource::OnDeactivate() {
  Stop();
  for (Voice& v : oneShots_) Halt(v);
  oneShots_.clear();
}

void AudioSource::OnDestroyed() {
  OnDeactivate();
}

}  // namespace engine
