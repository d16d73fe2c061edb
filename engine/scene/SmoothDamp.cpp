/*
 * Moves a value one damped step toward a target, keeping its speed in the caller's variable.
 */
#include "engine/scene/SmoothDamp.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  if (!(dt > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // At maxSpeed 10 and smoothTime 0.5 the distance acted on is capped at 5.
  const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = goal + (change + temp) * e;
  // Going from 0 to 10, an output of 10.2 makes both sides true and snaps to 10.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace engine
