#include "core/audio/VibrationController.h"

#include "core/save/UserPreferences.h"

bool VibrationController::VibrationOn() {
  const UserPreferences* preferences = UserPreferences::Instance();
  return preferences && preferences->playerData.vibration;
}

void VibrationController::Haptic(engine::HapticType type) {
  // No plain vibration in its place on devices without haptics.
  if (VibrationOn()) engine::Haptics::Pulse(type);
}

void VibrationController::Vibrate() {
  if (!VibrationOn()) return;
  // The desktop has neither a motor nor a stand-in for a plain vibration; nothing in the game calls this.
}
