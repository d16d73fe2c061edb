/*
 * Advances a scene by one frame, with a loop of equal physics steps inside a frame of varying
 * length. Time not yet simulated stays in accumulator_ from one frame to the next.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Time.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void FrameLoop::RunFrame(float unscaledDelta) {
  // Comes first because the fixed steps read Time::DeltaTime and delayed calls compare against
  // Time::Now.
  Time::BeginFrame(unscaledDelta);
  if (sampleInput) sampleInput();
  MainThreadQueue::Drain();
  scene_.RunPendingStarts();
  RunFixedSteps();
  // Objects spawned during contact dispatch start this frame.
  scene_.RunPendingStarts();
  scene_.TickAll();
  scene_.Routines().RunFramePhase();
  scene_.Invokes().Run();
  scene_.ForEachSystem([](SceneSystem& s) { s.AfterRoutines(); });
  scene_.LateTickAll();
  scene_.FlushDestroyed();
  SceneManager::ProcessPending(scene_);
}

void FrameLoop::RunFixedSteps() {
  accumulator_ += Time::DeltaTime();
  stepsLastFrame_ = 0;
  Time::SetInFixedStep(true);
  while (accumulator_ >= Time::FIXED_DELTA && stepsLastFrame_ < Time::MAX_STEPS_PER_FRAME) {
    scene_.PhysicsTickAll();
    scene_.ForEachSystem([](SceneSystem& s) { s.FixedStep(Time::FIXED_DELTA); });
    scene_.Routines().RunPhysicsPhase();
    // With 2.5 steps of time stored, two steps run and the half carries over to the next frame.
    accumulator_ -= Time::FIXED_DELTA;
    ++stepsLastFrame_;
  }
  Time::SetInFixedStep(false);
  // A stall drops the steps it could not run rather than spiralling.
  if (accumulator_ >= Time::FIXED_DELTA) accumulator_ = 0.0f;
}

}  // namespace engine
