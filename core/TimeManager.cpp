/*
 * Passes the scale straight to the engine's clock, without clamping it or keeping a copy.
 */
#include "core/TimeManager.h"

#include "engine/platform/Time.h"

void TimeManager::SetTimeScale(float scale) {
  engine::Time::SetTimeScale(scale);
}
