/*
 * Gives static access to one set of frame clocks held by the current EngineContext. Apart from the
 * time scale, the clocks change only through private methods, which the friends FrameLoop and
 * SceneManager can call.
 */
#pragma once

#include <cstdint>

namespace engine {

class FrameLoop;
class SceneManager;

// Frame time, sampled once per frame by the frame loop. Scaled time stops while the time scale is 0.
class Time {
 public:
  static constexpr float FIXED_DELTA = 0.02f;
  // At time scale 1, five steps of 0.02 s cover the longest frame, MAX_DELTA.
  static constexpr int MAX_STEPS_PER_FRAME = 5;
  static constexpr float MAX_DELTA = 0.1f;

  // Inside a fixed step callers get the step length, so the same code works in both kinds of
  // update.
  static float DeltaTime() { return S().inFixedStep ? FIXED_DELTA : S().deltaTime; }
  static float UnscaledDeltaTime() { return S().unscaledDeltaTime; }
  static double Now() { return S().time; }  // scaled time since start
  static double UnscaledNow() { return S().unscaledTime; }
  static double TimeSinceSceneLoad() { return S().time - S().sceneLoadTime; }
  static float TimeScale() { return S().timeScale; }
  // A negative scale becomes 0, so it cannot run scaled time backwards.
  static void SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
  static float FixedDeltaTime() { return FIXED_DELTA; }
  static std::int64_t FrameCount() { return S().frameCount; }

 private:
  friend class FrameLoop;
  friend class SceneManager;

  static void BeginFrame(float unscaledDelta);
  static void SetInFixedStep(bool value) { S().inFixedStep = value; }
  static void MarkSceneLoaded() { S().sceneLoadTime = S().time; }

  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double sceneLoadTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State& S();
};

}  // namespace engine
