#pragma once

#include <cstdint>

namespace engine {

// The SDL_mixer output. Opens on first use; when no device opens, falls back to SDL's dummy driver and
// says so once. Channel 0 is kept for music so that playing state, groups and the music filter apply to
// it like to any effect.
class AudioDevice {
 public:
  static constexpr int MUSIC_CHANNEL = 0;
  static constexpr int CHANNEL_COUNT = 32;

  static bool Open();
  static bool IsOpen();
  static void Close();
  static int Frequency();
  static int OutputChannels();

  // Claims a free effects channel (or the music channel) for a new play; -1 when all are busy.
  static int Claim(bool music, std::uint64_t playId);
  // True while that play still holds its channel and sounds.
  static bool IsPlaying(int channel, std::uint64_t playId);
  static bool Owns(int channel, std::uint64_t playId);
  static std::uint64_t NextPlayId();

  // The music low-pass: settings read by the audio thread.
  static void SetMusicLowPass(bool enabled, float cutoffHz, float q);
  static bool MusicLowPassEnabled();
  static float MusicLowPassCutoff();
  // Hooks the filter onto the music channel; SDL_mixer drops effects when a channel ends, so every new
  // music play calls this.
  static void AttachMusicEffect();
};

}  // namespace engine
