#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The low-pass on the music channel: on while this component is enabled and active, at its cutoff.
class AudioLowPassFilter : public Component {
 public:
  float cutoffFrequency = 5000.0f;
  float lowpassResonanceQ = 1.0f;

  void OnActivate() override { Apply(true); }
  void OnDeactivate() override { Apply(false); }
  void Tick() override { Apply(true); }
  void SetCutoff(float hz) {
    cutoffFrequency = hz;
    Apply(IsActiveAndEnabled());
  }

 private:
  void Apply(bool on);
};

}  // namespace engine
