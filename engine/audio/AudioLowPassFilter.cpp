/*
 * Hands the component's current cutoff and resonance to the device's music filter settings.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioLowPassFilter::Apply(bool on) {
  AudioDevice::SetMusicLowPass(on, cutoffFrequency, lowpassResonanceQ);
}

}  // namespace engine
