#include "engine/platform/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, MAX_DELTA);
  unscaledDeltaTime = unscaledDelta;
  unscaledTime += unscaledDelta;
  deltaTime = unscaledDelta * timeScale;
  time += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  time = unscaledTime = sceneLoadTime = 0.0;
  timeScale = 1.0f;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace engine
