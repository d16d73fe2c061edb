/*
 * Sets the loader for audio clips and describes the two audio components by the field and
 * operation names that data uses. Fields are written out in the order they are registered here.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& r) {
  Resources::SetLoader<AudioClip>(
      [](std::string_view path) -> std::shared_ptr<const AudioClip> { return AudioClip::Load(path); });
  r.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("outputGroup", &AudioSource::outputGroup)
      .Operation("Play", &AudioSource::Play)
      .Operation("PlayDelayed", &AudioSource::PlayDelayed)
      .Operation("Stop", &AudioSource::Stop);
  // Reading the cutoffFrequency field only stores the number, while the SetCutoff operation also
  // passes it to the device at once.
  r.Register<AudioLowPassFilter>("AudioLowPassFilter")
      .Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency)
      .Field("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ)
      .Operation("SetCutoff", &AudioLowPassFilter::SetCutoff);
}

}  // namespace engine
