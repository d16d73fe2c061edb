#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Plays a clip through a mixer group. A source in the "Music" group plays on the reserved music
// channel (one music source sounds at a time; a new one takes the channel). Delays run in real time:
// the time scale never affects sound. Disabling or destroying the source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  std::string outputGroup;  // a mixer group name; empty is the master group

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  bool IsPlaying() const;
  // Plays a clip beside whatever the source plays, with no way to stop it but the source's end.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

  // The gain the mixer gives this source now: volume times the group chain.
  float EffectiveGain(float volumeScale = 1.0f) const;

  void Tick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  struct Voice {
    int channel = -1;
    std::uint64_t playId = 0;
    float volumeScale = 1.0f;
  };
  bool IsMusic() const;
  bool Start(const std::shared_ptr<AudioClip>& what, bool loops, Voice& voice, float volumeScale);
  void ApplyVolume(const Voice& voice) const;
  void Halt(Voice& voice);

  Voice main_;
  std::vector<Voice> oneShots_;
  bool delayed_ = false;
  double playAt_ = 0.0;
};

}  // namespace engine
