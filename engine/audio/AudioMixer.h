#pragma once

#include <string>
#include <string_view>

namespace engine {

// Our mixer: named groups in a tree (Master > Music, Master > Effects > GREffects), each with a volume
// in decibels that an exposed parameter sets. A source's gain is its volume times its group's gain and
// every group's above it.
class AudioMixer {
 public:
  static constexpr float SILENT_DB = -80.0f;
  static constexpr const char* MASTER = "Master";
  static constexpr const char* MUSIC = "Music";
  static constexpr const char* EFFECTS = "Effects";
  static constexpr const char* LEVEL_EFFECTS = "GREffects";

  // 10^(dB/20); -80 dB and below is silence.
  static float DecibelToGain(float decibels);

  // "MusicVolume", "EffectsVolume", "GREffectsVolume"; false for any other name.
  static bool SetFloat(std::string_view parameter, float decibels);
  static bool GetFloat(std::string_view parameter, float& decibels);

  // An unknown group plays as the master group (and is logged once).
  static float GroupGain(std::string_view group);
};

}  // namespace engine
