/*
 * Advances the clocks once per frame; the delta is clamped before scaling, so a 3 s stall adds
 * only 0.1 s of unscaled time.
 */
#include "engine/platform/Time.h"

#include <algorithm>

#include "engine/EngineContext.h"

namespace engine {

Time::State& Time::S() {
  return EngineContext::Current().Table<State>();
}

void Time::BeginFrame(float unscaledDelta) {
  State& s = S();
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, MAX_DELTA);
  s.unscaledDeltaTime = unscaledDelta;
  s.unscaledTime += unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.time += s.deltaTime;
  ++s.frameCount;
}

}  // namespace engine
