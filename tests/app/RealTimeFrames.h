#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"

// Frames until `done` holds. The ad worker and the HTTP threads answer in real time, so each frame
// first lets the worker finish and now and then yields to the network.
inline bool FramesUntilInRealTime(enginetest::SceneFixture& world, const std::function<bool()>& done,
                                  int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine::AdMediationService::WaitIdle();
    world.Frames(1);
    if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}
