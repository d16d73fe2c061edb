#pragma once

// Time scale helpers. Nothing refers to them yet, so their scene-change reset is not hooked up.
class TimeManager {
 public:
  static constexpr float DEFAULT_TIME_SCALE = 1.0f;
  static constexpr float FIXED_TIME_SCALE_MULTIPLER = 0.02f;

  // The engine's fixed step stays 0.02 s of scaled time, which is the same as scaling the step.
  static void SetTimeScale(float scale);
  static void ResetTimeScale() { SetTimeScale(DEFAULT_TIME_SCALE); }
};
