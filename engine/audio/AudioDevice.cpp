/*
 * Opens the mixer on first need, hands out its channels and runs a low-pass filter on the music
 * channel. A player takes a number from NextPlayId, claims a channel with it and later asks by
 * both, so it cannot mistake another sound on that channel for its own. Filter settings cross to
 * the mixer's thread through atomics, while the filter itself is touched only there.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/EngineContext.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct MusicFilter {
  std::atomic<bool> enabled{false};
  std::atomic<float> cutoff{5000.0f};
  std::atomic<float> q{1.0f};
  std::atomic<bool> resetPending{false};
  // Audio thread only.
  LowPassFilter filter;
  // Negative so that they differ from the default settings and the first filtered buffer
  // configures the filter.
  float appliedCutoff = -1.0f, appliedQ = -1.0f;
};

void CloseDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct DeviceState {
  // The mixer's thread reads this table: the device closes before the table goes.
  ~DeviceState() {
    if (open) CloseDevice();
  }
  bool open = false;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  std::array<std::uint64_t, AudioDevice::CHANNEL_COUNT> owner{};
  // Starts at 1 because 0 in owner means that no play holds the channel.
  std::uint64_t nextPlay = 1;
  MusicFilter music;
};

DeviceState& S() {
  return EngineContext::Current().Table<DeviceState>();
}

bool TryOpen() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the start above, so a second attempt can start the subsystem with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Called by the mixer for each buffer of the music channel. It gets the state as an argument and
// so needs no table lookup on the audio thread.
void MusicEffect(int, void* stream, int length, void* table) {
  DeviceState& s = *static_cast<DeviceState*>(table);
  MusicFilter& m = s.music;
  if (m.resetPending.exchange(false)) m.filter.Reset();
  if (!m.enabled.load()) return;
  const float cutoff = m.cutoff.load(), q = m.q.load();
  if (cutoff != m.appliedCutoff || q != m.appliedQ) {
    m.filter.Configure(static_cast<float>(s.frequency), cutoff, q);
    m.appliedCutoff = cutoff;
    m.appliedQ = q;
  }
  const int channels = s.channels > 0 ? s.channels : 2;
  if (s.format == AUDIO_S16SYS) {
    // Process takes frames, not bytes: 4096 bytes of 16-bit stereo are 1024 frames. Formats other
    // than these two pass through unfiltered.
    m.filter.Process(static_cast<std::int16_t*>(stream), length / (2 * channels), channels);
  } else if (s.format == AUDIO_F32SYS) {
    m.filter.Process(static_cast<float*>(stream), length / (4 * channels), channels);
  }
}

}  // namespace

bool AudioDevice::Open() {
  DeviceState& s = S();
  if (s.open) return true;
  bool ok = TryOpen();
  if (!ok) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") {
      Log::Warning(std::string("no audio device opened (") + Mix_GetError() +
                   "); falling back to the dummy audio driver");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      ok = TryOpen();
    }
  }
  if (!ok) {
    // Static, so repeated attempts to play do not flood the log.
    static bool told = false;
    if (!told) Log::Error(std::string("audio could not start: ") + Mix_GetError());
    told = true;
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(CHANNEL_COUNT);
  // Keeps channel 0 out of SDL_mixer's own choice of a free channel; Claim likewise searches for
  // effects from 1.
  Mix_ReserveChannels(1);
  // Read back because the opened format can differ from the requested one; clip lengths and the
  // filter depend on the real values.
  Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
  s.owner.fill(0);
  s.open = true;
  return true;
}

bool AudioDevice::IsOpen() {
  return S().open;
}

void AudioDevice::Close() {
  DeviceState& s = S();
  if (!s.open) return;
  CloseDevice();
  s.open = false;
}

int AudioDevice::Frequency() {
  return S().frequency;
}
int AudioDevice::OutputChannels() {
  return S().channels;
}

std::uint64_t AudioDevice::NextPlayId() {
  return S().nextPlay++;
}

int AudioDevice::Claim(bool music, std::uint64_t playId) {
  if (!Open()) return -1;
  int channel = MUSIC_CHANNEL;
  if (!music) {
    channel = -1;
    for (int c = 1; c < CHANNEL_COUNT; ++c)
      if (!Mix_Playing(c)) {
        channel = c;
        break;
      }
    // With all effect channels busy the new sound is refused; nothing already playing is cut off
    // for it.
    if (channel < 0) return -1;
  }
  // For music this stops the track still playing, since the music channel is taken without
  // checking that it is idle.
  Mix_HaltChannel(channel);
  S().owner[static_cast<std::size_t>(channel)] = playId;
  return channel;
}

// If play 5 claimed channel 3 and play 9 claims it later, Owns(3, 5) turns false.
bool AudioDevice::Owns(int channel, std::uint64_t playId) {
  return channel >= 0 && channel < CHANNEL_COUNT && S().open &&
         S().owner[static_cast<std::size_t>(channel)] == playId;
}

bool AudioDevice::IsPlaying(int channel, std::uint64_t playId) {
  return Owns(channel, playId) && Mix_Playing(channel) != 0;
}

void AudioDevice::SetMusicLowPass(bool enabled, float cutoffHz, float q) {
  S().music.cutoff.store(cutoffHz);
  S().music.q.store(q);
  // Stored last, so when the filter is switched on the audio thread already sees the new cutoff
  // and q.
  S().music.enabled.store(enabled);
}

bool AudioDevice::MusicLowPassEnabled() {
  return S().music.enabled.load();
}
float AudioDevice::MusicLowPassCutoff() {
  return S().music.cutoff.load();
}

void AudioDevice::AttachMusicEffect() {
  if (!S().open) return;
  // Only requested here, because the audio thread may be using the filter.
  S().music.resetPending.store(true);
  // Removed first so that the effect is not registered twice and applied twice to the same buffer.
  Mix_UnregisterEffect(MUSIC_CHANNEL, MusicEffect);
  Mix_RegisterEffect(MUSIC_CHANNEL, MusicEffect, nullptr, &S());
}

}  // namespace engine
