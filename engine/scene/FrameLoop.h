#pragma once

#include <functional>

namespace engine {

class Scene;

// Runs one frame of a scene in the engine's one frame order:
//   input -> main-thread queue -> pending starts -> 0..5 fixed steps (PhysicsTick, then each scene
//   system's FixedStep: effectors, world step, joint breaks, pose sync, contact dispatch; then routines
//   waiting for a physics step) -> pending starts -> Tick -> routines and delayed calls -> tweens
//   (systems' AfterRoutines) -> LateTick -> destruction -> scene change. Rendering follows, outside.
class FrameLoop {
 public:
  explicit FrameLoop(Scene& scene) : scene_(scene) {}

  // Sampled at the very start of a frame (pointer and keys).
  std::function<void()> sampleInput;

  void RunFrame(float unscaledDelta);
  int StepsLastFrame() const { return stepsLastFrame_; }

 private:
  void RunFixedSteps();

  Scene& scene_;
  float accumulator_ = 0.0f;
  int stepsLastFrame_ = 0;
};

}  // namespace engine
