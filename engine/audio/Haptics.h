#pragma once

namespace engine {

enum class HapticType {
  Selection = 0,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None,
};

// A desktop has no vibration motor: pulses are logged and counted by type for tests.
class Haptics {
 public:
  static constexpr int TYPE_COUNT = 8;

  static void Pulse(HapticType type);
  // Numbers outside 0-7 are an error and pulse nothing.
  static void Pulse(int type);
  static int Count(HapticType type);
  static int Total();
  static const char* Name(HapticType type);
};

}  // namespace engine
