#pragma once

#include "engine/audio/Haptics.h"

// Haptic pulses, sent only while the player has vibration switched on.
class VibrationController {
 public:
  static void Haptic(engine::HapticType type);
  static void Vibrate();

 private:
  static bool VibrationOn();
};
