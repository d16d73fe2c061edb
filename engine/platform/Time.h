#pragma once

#include <cstdint>

namespace engine {

// Frame time, sampled once per frame by the frame loop. Scaled time stops while the time scale is 0.
class Time {
 public:
  static constexpr float FIXED_DELTA = 0.02f;
  static constexpr int MAX_STEPS_PER_FRAME = 5;
  static constexpr float MAX_DELTA = 0.1f;

  static float DeltaTime() { return inFixedStep ? FIXED_DELTA : deltaTime; }
  static float UnscaledDeltaTime() { return unscaledDeltaTime; }
  static double Now() { return time; }  // scaled time since start
  static double UnscaledNow() { return unscaledTime; }
  static double TimeSinceSceneLoad() { return time - sceneLoadTime; }
  static float TimeScale() { return timeScale; }
  static void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
  static float FixedDeltaTime() { return FIXED_DELTA; }
  static std::int64_t FrameCount() { return frameCount; }
  static bool InFixedStep() { return inFixedStep; }

  // Frame loop side.
  static void BeginFrame(float unscaledDelta);
  static void SetInFixedStep(bool value) { inFixedStep = value; }
  static void MarkSceneLoaded() { sceneLoadTime = time; }
  static void Reset();  // tests start from zero

 private:
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline double sceneLoadTime = 0.0;
  static inline float timeScale = 1.0f;
  static inline std::int64_t frameCount = 0;
  static inline bool inFixedStep = false;
};

}  // namespace engine
